/*
 * Gives the game's texts by code from one table, held with the language code in a single state
 * object that the functions here share. The first GetText finds the table empty and calls
 * LoadLocale, which settles the language through GetPlayerLanguage, reads that language's JSON
 * resource and falls back to the default language when there is none. Later lookups use the table
 * as it stands, and Reset returns everything to the start.
 */
#include "data/Localization.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "data/JsonField.h"
#include "engine/core/Format.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"

namespace sv {
namespace {

// An empty dicLocale doubles as the sign that nothing is loaded yet; GetText tries a load each
// time it finds it so.
struct LocaleState {
    std::string currentCodeLoc{Localization::defaultCodeLoc};
    bool playerLanguageReady = false;
    std::unordered_map<std::string, std::string> dicLocale;
};

LocaleState& S() {
    static LocaleState state;
    return state;
}

bool IsBlank(const std::string& text) {
    // The unsigned char parameter matters: isspace is undefined for negative values, which UTF-8
    // bytes above 127 become in a signed char. An empty text counts as blank.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

/// The texts for a language. Italian is shown only to a player who asked for it by name: the
/// system's Italian gets English.
LocalizationCode CodeForLanguage(eng::SystemLanguage language, bool chosen) {
    switch (language) {
        case eng::SystemLanguage::French:
            return LocalizationCode::frFR;
        case eng::SystemLanguage::German:
            return LocalizationCode::deDE;
        case eng::SystemLanguage::Portuguese:
            return LocalizationCode::ptBR;
        case eng::SystemLanguage::Spanish:
            return LocalizationCode::esES;
        case eng::SystemLanguage::Italian:
            return chosen ? LocalizationCode::itIT : LocalizationCode::enUS;
        default:
            return LocalizationCode::enUS;
    }
}

/// Adds the pairs of a language file in order; pairs read before a broken one stay.
void ReadLocaleData(const std::string& text, std::unordered_map<std::string, std::string>& table) {
    const nlohmann::json root = eng::jsontext::Parse(text);
    if (!root.is_object()) throw std::runtime_error("the language file is not a JSON object");
    auto data = root.find("data");
    if (data == root.end() || data->is_null()) return;
    if (!data->is_array()) throw std::runtime_error("\"data\" is not a list");
    for (size_t i = 0; i < data->size(); ++i) {
        const nlohmann::json& pair = (*data)[i];
        std::string code, value;
        try {
            RequireObject(pair, "text");
            ReadField(pair, "code", code);
            ReadField(pair, "value", value);
        } catch (const FieldError& e) {
            throw e.Within("data[" + std::to_string(i) + "]");
        }
        // A code that occurs twice keeps its last value.
        table[code] = value;
    }
}

}  // namespace

std::string Localization::KeyMarker(std::string_view code) {
    return "## " + std::string(code) + " ##";
}

// Changes the code only: a filled table keeps its texts, and the first GetPlayerLanguage
// overwrites a code set before it.
void Localization::SetLoc(LocalizationCode code) {
    S().currentCodeLoc = LocalizationCodeName(code);
}

void Localization::GetPlayerLanguage() {
    if (S().playerLanguageReady) return;
    S().playerLanguageReady = true;
    const eng::SystemLanguage chosen = eng::Application::chosenLanguage();
    if (chosen != eng::SystemLanguage::Unknown && chosen != eng::SystemLanguage::Other) {
        SetLoc(CodeForLanguage(chosen, true));
    } else {
        SetLoc(CodeForLanguage(eng::Application::systemLanguage(), false));
    }
}

void Localization::LoadLocale() {
    LocaleState& s = S();
    GetPlayerLanguage();
    std::string path = std::string(LOCALE_PATH) + s.currentCodeLoc;
    std::optional<std::string> text = eng::Resources::TryLoadText(path);
    // Runs at most once, since the body makes the code equal to the default and so ends the loop;
    // the state keeps the default from then on.
    while (!text && s.currentCodeLoc != defaultCodeLoc) {
        s.currentCodeLoc = defaultCodeLoc;
        path = std::string(LOCALE_PATH) + s.currentCodeLoc;
        text = eng::Resources::TryLoadText(path);
    }
    if (!text) return;
    try {
        // Fills the shared table in place: with data[2] broken, the pairs of data[0] and data[1]
        // stay, and GetText, no longer seeing an empty table, does not load again.
        ReadLocaleData(*text, s.dicLocale);
    } catch (const std::exception& e) {
        eng::LogError(eng::Format("[LoadLocale] Error: {0},   [<b>{1}</b>]", e.what(), path));
    }
}

std::string Localization::GetText(const std::string& code) {
    LocaleState& s = S();
    if (s.dicLocale.empty()) LoadLocale();
    auto it = s.dicLocale.find(code);
    if (it != s.dicLocale.end()) return it->second;
    eng::LogWarning(eng::Format("[Localization] no se encuentra localizacion en [{0}] con codigo: [{1}]",
                                s.currentCodeLoc, code));
    return {};
}

std::string Localization::GetTextOrMarker(const std::string& code) {
    std::string text = GetText(code);
    // A text stored blank gets the marker just like a missing one: the code abc then shows as "##
    // abc ##".
    return IsBlank(text) ? KeyMarker(code) : text;
}

std::string Localization::GetConstelationName(TypeConstelation type) {
    return GetTextOrMarker(eng::Format(NAME_CONST_CODE, TypeConstelationName(type)));
}

std::string Localization::GetConstelationSubtitle(TypeConstelation type) {
    return GetTextOrMarker(eng::Format(SUB_CONST_CODE, TypeConstelationName(type)));
}

const std::string& Localization::CurrentCodeLoc() {
    return S().currentCodeLoc;
}
bool Localization::PlayerLanguageReady() {
    return S().playerLanguageReady;
}
size_t Localization::TextCount() {
    return S().dicLocale.size();
}

void Localization::Reset() {
    // Clears playerLanguageReady too, so the next GetText chooses the language again before it
    // loads.
    S() = LocaleState{};
}

}  // namespace sv
