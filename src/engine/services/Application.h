#pragma once
// The application around the game: its data folder, the system language, opening addresses and
// quitting. The program sets it up at start; tests may set the values directly.
#include <string>

namespace eng {

enum class SystemLanguage { Unknown, English, Spanish, French, German, Italian, Portuguese, Other };

class Application {
  public:
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    /// A language the player named (the command line's --lang); Unknown when none was.
    static SystemLanguage chosenLanguage();
    static void SetChosenLanguage(SystemLanguage language);
    /// Maps a language code ("es", "es_ES", "pt-BR") to a language.
    static SystemLanguage LanguageFromCode(const std::string& code);
    /// The operating system's first preferred language (SDL), or Unknown.
    static SystemLanguage DetectSystemLanguage();
    /// The folder of the running program's binary (SDL), or "" when the system does not tell.
    static std::string ProgramFolder();
    /// The user's data folder for the game (SDL's pref path), or "" when there is none.
    static std::string DefaultDataPath();
    /// Opens an http(s) address in the system browser; anything else is refused.
    static bool OpenURL(const std::string& url);
    /// Opens a local file (a page shipped with the game) in the system's viewer for it, as a
    /// file:// address (in the browser build, a resource's page as served beside the game's page);
    /// false, with a warning, when the file is missing or cannot be opened.
    static bool OpenFile(const std::string& path);
    /// The file OpenFile would open if the finger lifted now ("" for none): the browser build's
    /// page opens it from the tap itself.
    static void OfferFile(const std::string& path);
    static const std::string& lastOpenedURL();
    /// Asks the main loop to stop after this frame.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
    static bool isHeadless();
    static void SetHeadless(bool headless);
    static bool isDebug();
    static void SetDebug(bool debug);
    /// Whether the data folder is only read: the save file and the preferences are never written
    /// (another copy of the game holds the folder, or the player asked for it).
    static bool isDataReadOnly();
    static void SetDataReadOnly(bool readOnly);
    /// Keeps big buffers (pictures, level files) out of the heap: each is mapped on its own and given
    /// back when freed. Otherwise the allocator raises its own limit after the first big free, and the
    /// pictures of a long session, drawn between scene reloads, spread the heap ever wider.
    static void KeepBigBuffersOffTheHeap();

  private:
    /// Hands an address to the system (in a headless run only remembers it).
    static bool Open(const std::string& url);
};

}  // namespace eng
