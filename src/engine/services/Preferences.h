#pragma once
// Key-value preferences (switches such as sound on/off), kept as a JSON file in the data folder.
// Every change is written at once, atomically (never while the data folder is read-only). A broken
// file logs a warning and reads as empty.
#include <map>
#include <string>
#include <variant>

namespace eng {

class Preferences {
  public:
    /// Reads `path` (missing: empty store). Later changes are written back to it.
    void Open(const std::string& path);
    /// Forgets the file: later changes stay in memory only.
    void CloseFile() { path_.clear(); }
    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Writes the store now; false (with a warning) when it could not be written.
    bool Save() const;
    const std::string& path() const { return path_; }

    /// The preferences of the running game.
    static Preferences& Instance();

  private:
    std::map<std::string, std::variant<int, float>> values_;
    std::string path_;
};

/// Static view of the game's preferences, for components.
class PlayerPrefs {
  public:
    static bool HasKey(const std::string& key) { return Preferences::Instance().HasKey(key); }
    static int GetInt(const std::string& key, int d = 0) { return Preferences::Instance().GetInt(key, d); }
    static float GetFloat(const std::string& key, float d = 0) {
        return Preferences::Instance().GetFloat(key, d);
    }
    static void SetInt(const std::string& key, int v) { Preferences::Instance().SetInt(key, v); }
    static void SetFloat(const std::string& key, float v) { Preferences::Instance().SetFloat(key, v); }
    static void DeleteAll() { Preferences::Instance().DeleteAll(); }
};

}  // namespace eng
