/*
 * Checks how Localization picks a language file, loads its table and answers lookups, down to the
 * exact log messages. A test copies fixtures into a temporary resource root, sets the system
 * language where it matters, and then looks up a key; that first lookup fixes the language and
 * reads the file, so files and languages must be in place before it. Results are judged by the
 * returned text, the language code in use and the captured log entries.
 */
#include "data/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadSaveManagerTempFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"

namespace {

using eng::SystemLanguage;
using sv::Localization;

// Localization, the resource root, the languages and the log are shared by the whole process, so
// each test starts from a reset state and puts back what it changed.
class LocalizationTest : public ::testing::Test {
  protected:
    // The old values are read before anything is overwritten, and the log is cleared last so that
    // entries from the setup steps are not counted.
    void SetUp() override {
        oldRoot = eng::Resources::Root();
        oldLanguage = eng::Application::systemLanguage();
        oldChosen = eng::Application::chosenLanguage();
        eng::Resources::SetRoot(resources.str());
        Localization::Reset();
        eng::logcapture::Clear();
    }
    // The reset drops the table read from the temporary folder, which would otherwise answer
    // lookups in the next test.
    void TearDown() override {
        Localization::Reset();
        eng::Resources::SetRoot(oldRoot);
        eng::Application::SetSystemLanguage(oldLanguage);
        eng::Application::SetChosenLanguage(oldChosen);
    }
    /// Ships a fixture as the language file of `code`.
    void Ship(const std::string& fixture, const std::string& code) {
        resources.CopyFixture("lang/" + fixture, "Localization/" + code + ".json");
    }
    // The level must match exactly, the text only as a substring. An empty text is found in every
    // entry, so Count(level, "") is the number of all entries at that level.
    static int Count(eng::LogLevel level, const std::string& text) {
        int n = 0;
        for (const auto& e : eng::logcapture::Entries())
            if (e.level == level && e.text.find(text) != std::string::npos) ++n;
        return n;
    }

    svtest::TempFolder resources;
    std::string oldRoot;
    SystemLanguage oldLanguage{}, oldChosen{};
};

// One row of the language table. Rows that leave out the last value get Unknown, meaning the
// player named no language and the system's decides.
struct FallbackCase {
    SystemLanguage system;
    std::vector<std::string> shipped;  // language files present
    std::string codeInUse;
    std::string playText;
    SystemLanguage chosen = SystemLanguage::Unknown;  // named by the player
};

TEST_F(LocalizationTest, LanguageChoiceAndEnglishFallback) {
    // The last row shows that a chosen language without a file goes straight to enUS: the system
    // is Spanish and esES is present, yet the text is "Play", not "Jugar".
    const std::vector<FallbackCase> cases = {
        {SystemLanguage::Spanish, {"enUS", "esES"}, "esES", "Jugar"},
        {SystemLanguage::Italian, {"enUS", "itIT"}, "enUS", "Play"},  // Italian is never chosen
        {SystemLanguage::French, {"enUS"}, "enUS", "Play"},           // no French file
        {SystemLanguage::Other, {"enUS", "esES"}, "enUS", "Play"},
        {SystemLanguage::Unknown, {"enUS"}, "enUS", "Play"},
        {SystemLanguage::Spanish, {}, "enUS", ""},  // nothing shipped at all
        // A language the player names wins over the system's, Italian included.
        {SystemLanguage::Spanish, {"enUS", "esES", "itIT"}, "itIT", "Gioca", SystemLanguage::Italian},
        {SystemLanguage::Italian, {"enUS", "esES", "itIT"}, "esES", "Jugar", SystemLanguage::Spanish},
        {SystemLanguage::Spanish, {"enUS", "esES"}, "enUS", "Play", SystemLanguage::Italian},  // none shipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codeInUse + " / " + c.playText);
        // All rows share one folder. Without this, the row that ships nothing would still find
        // esES from the first row and answer "Jugar".
        std::filesystem::remove_all(resources.path() / "Localization");
        for (const auto& code : c.shipped) Ship(code + ".json", code);
        // The language stays fixed after the first lookup, so without a reset every later row
        // would still report esES.
        Localization::Reset();
        eng::logcapture::Clear();
        eng::Application::SetSystemLanguage(c.system);
        // Set for every row, since Unknown also clears the choice left by the row before.
        eng::Application::SetChosenLanguage(c.chosen);

        EXPECT_EQ(Localization::GetText("menu_play"), c.playText);
        EXPECT_EQ(Localization::CurrentCodeLoc(), c.codeInUse);
        EXPECT_EQ(Count(eng::LogLevel::Error, ""), 0) << "a missing language file is not an error";
    }
}

// The system is French but only enUS is present, so the warning must name enUS, the table
// searched, and not the language asked for.
TEST_F(LocalizationTest, MissingKeyWarnsWithTheLanguageInUse) {
    Ship("enUS.json", "enUS");
    eng::Application::SetSystemLanguage(SystemLanguage::French);

    EXPECT_EQ(Localization::GetText("menu_unknown"), "");
    EXPECT_TRUE(eng::logcapture::Contains(
        "[Localization] no se encuentra localizacion en [enUS] con codigo: [menu_unknown]",
        eng::LogLevel::Warning));
    EXPECT_EQ(Localization::GetTextOrMarker("menu_unknown"), "## menu_unknown ##");
}

TEST_F(LocalizationTest, EmptyValueAndRepeatedKey) {
    // No language is set here: with enUS as the only file, the lookups end in English.
    Ship("enUS.json", "enUS");

    EXPECT_EQ(Localization::GetText("menu_empty"), "");
    // Has to come before the MENU_PLAY lookup below, which misses and so logs a warning of its
    // own.
    EXPECT_EQ(Count(eng::LogLevel::Warning, ""), 0) << "a key with an empty text is not missing";
    EXPECT_EQ(Localization::GetTextOrMarker("menu_empty"), "## menu_empty ##");
    EXPECT_EQ(Localization::GetTextOrMarker("menu_blank"), "## menu_blank ##");
    EXPECT_EQ(Localization::GetTextOrMarker("menu_play"), "Play");
    EXPECT_EQ(Localization::GetText("menu_twice"), "second") << "the last occurrence wins";
    EXPECT_EQ(Localization::GetText("MENU_PLAY"), "") << "keys compare exactly";
}

TEST_F(LocalizationTest, LanguageAndTableAreFixedForTheRun) {
    Ship("enUS.json", "enUS");
    Ship("esES.json", "esES");
    eng::Application::SetSystemLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Localization::GetText("menu_play"), "Jugar");

    eng::Application::SetSystemLanguage(SystemLanguage::English);
    // With the file gone, "Jugar" can only come from the table already in memory.
    std::filesystem::remove(resources.path() / "Localization" / "esES.json");
    EXPECT_EQ(Localization::GetText("menu_play"), "Jugar");
    EXPECT_EQ(Localization::CurrentCodeLoc(), "esES");
}

// The file's presence decides the language, not whether it parses. A failed load leaves the table
// empty, and an empty table is loaded again at the next lookup: two lookups give two errors and
// two warnings.
TEST_F(LocalizationTest, FileCutShortLogsTheErrorAndEveryLookupTriesAgain) {
    Ship("cut_short.json", "frFR");
    Ship("enUS.json", "enUS");
    eng::Application::SetSystemLanguage(SystemLanguage::French);

    EXPECT_EQ(Localization::GetText("menu_play"), "");
    EXPECT_EQ(Localization::CurrentCodeLoc(), "frFR") << "a broken file is no reason to switch language";
    EXPECT_EQ(Count(eng::LogLevel::Error, "[LoadLocale] Error: "), 1);
    EXPECT_EQ(Count(eng::LogLevel::Error, ",   [<b>Localization/frFR</b>]"), 1);
    EXPECT_EQ(Localization::GetTextOrMarker("menu_play"), "## menu_play ##");
    EXPECT_EQ(Count(eng::LogLevel::Error, "[LoadLocale] Error: "), 2);
    EXPECT_EQ(Count(eng::LogLevel::Warning, "con codigo: [menu_play]"), 2);
}

// Unlike the cut-short file, this one yields some pairs before the error. The table is then not
// empty, so the second lookup misses without another load and the error count stays at 1.
TEST_F(LocalizationTest, BrokenEntryKeepsThePairsReadBeforeIt) {
    Ship("broken_entry.json", "deDE");
    eng::Application::SetSystemLanguage(SystemLanguage::German);

    EXPECT_EQ(Localization::GetText("menu_play"), "Spielen");
    EXPECT_EQ(Count(eng::LogLevel::Error, "[LoadLocale] Error: "), 1);
    EXPECT_EQ(Localization::GetText("menu_more"), "");
    EXPECT_EQ(Count(eng::LogLevel::Error, "[LoadLocale] Error: "), 1) << "a non-empty table is kept";
}

TEST_F(LocalizationTest, TranslatedPatternsWithStrayBracesNeverThrow) {
    Ship("enUS.json", "enUS");

    EXPECT_EQ(eng::Format(Localization::GetText("point_format"), 25), "+25 pts {");
    EXPECT_EQ(eng::Format(Localization::GetText("gp_text_balls"), 3), "3 balls {1} {x} {}")
        << "a placeholder without an argument stays as written";
    // With a second argument {1} becomes "+", while {x} and {} stay as written in both calls.
    EXPECT_EQ(eng::Format(Localization::GetText("gp_text_balls"), 3, "+"), "3 balls + {x} {}");
}

// The key is a prefix plus the enumerator's name, such as Sub_Tauro or Name_Lyra, so renaming an
// enumerator breaks its texts. A missing text comes back as the marker, not as an empty string.
TEST_F(LocalizationTest, ConstelationTextsUseTheEnumerationNames) {
    Ship("enUS.json", "enUS");

    EXPECT_EQ(Localization::GetConstelationName(sv::TypeConstelation::Tauro), "Taurus");
    EXPECT_EQ(Count(eng::LogLevel::Warning, ""), 0);
    EXPECT_EQ(Localization::GetConstelationSubtitle(sv::TypeConstelation::Tauro), "## Sub_Tauro ##");
    EXPECT_EQ(Localization::GetConstelationName(sv::TypeConstelation::Lyra), "## Name_Lyra ##");
    EXPECT_EQ(Count(eng::LogLevel::Warning, "con codigo: [Name_Lyra]"), 1);
}

}  // namespace
