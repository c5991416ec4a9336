#pragma once
// Turns text keys into the player's language. The language is chosen from the system language the
// first time a text is asked for, and its table is read once from "Localization/<code>" and kept for
// the run. A missing text is an empty string, or its key between "## " and " ##" where a label must
// show something.
#include <string>
#include <string_view>

#include "data/LocalizationCode.h"
#include "data/TypeConstelation.h"

namespace sv {

class Localization {
  public:
    static constexpr std::string_view LOCALE_PATH = "Localization/";
    static constexpr std::string_view NAME_CONST_CODE = "Name_{0}";
    static constexpr std::string_view SUB_CONST_CODE = "Sub_{0}";
    static constexpr std::string_view defaultCodeLoc = "enUS";

    /// The text of a key, or "" (with a warning when the key is unknown). Loads the table on first use.
    static std::string GetText(const std::string& code);
    /// The text of a key, or the key between "## " and " ##" when it has no text.
    static std::string GetTextOrMarker(const std::string& code);

    /// The name and subtitle of a constellation ("Name_Tauro", "Sub_Tauro"), or their marked keys.
    static std::string GetConstelationName(TypeConstelation type);
    static std::string GetConstelationSubtitle(TypeConstelation type);

    /// Fills the table from the language file, falling back to English when there is none.
    static void LoadLocale();
    /// Chooses the language once per run: the one the player named, else the system language's.
    static void GetPlayerLanguage();
    static void SetLoc(LocalizationCode code);

    static const std::string& CurrentCodeLoc();
    static bool PlayerLanguageReady();
    static size_t TextCount();
    /// Forgets the language choice and the table, as at the start of a run.
    static void Reset();

    /// "## " key " ##": what a label shows for a key without a text.
    static std::string KeyMarker(std::string_view code);
};

}  // namespace sv
