#pragma once
// Run-time resources (levels, languages, configuration, art, sound) by path under the resources
// folder, like "levels/statesLevels" or "Localization/enUS". The extension may be left out.
#include <optional>
#include <string>

namespace eng {

class Resources {
  public:
    static void SetRoot(std::string folder);
    static const std::string& Root();
    /// The text of a resource, or nothing (with a warning) when it is missing.
    static std::optional<std::string> LoadText(const std::string& path);
    /// Like LoadText, silently.
    static std::optional<std::string> TryLoadText(const std::string& path);
    /// Full path of a resource file if it exists ("" otherwise), trying ".json", ".txt", ".png",
    /// ".wav", ".ogg" when the path has no extension.
    static std::string Locate(const std::string& path);
};

}  // namespace eng
