// The shipped language files: every language has every English key, keeps its placeholders and links,
// and has its own terms-of-use and privacy pages.

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentFiles.h"

namespace {

using nlohmann::json;

const char* const kLanguages[] = {"enUS", "esES", "frFR", "deDE", "itIT", "ptBR"};

struct LanguageFile {
    std::vector<std::string> keys;  // in file order
    std::map<std::string, std::string> texts;
};

LanguageFile Load(const std::string& code) {
    LanguageFile file;
    const json root = content::LoadJson("Localization/" + code + ".json");
    EXPECT_EQ(root.value("locCode", ""), code);
    if (!root.contains("data") || !root["data"].is_array()) {
        ADD_FAILURE() << code << ": no data array";
        return file;
    }
    for (const json& pair : root["data"]) {
        const std::string key = pair.value("code", "");
        file.keys.push_back(key);
        if (!file.texts.emplace(key, pair.value("value", "")).second)
            ADD_FAILURE() << code << ": key twice: " << key;
    }
    return file;
}

/// Placeholders such as {0} and link tags such as <link="linkTS">, in order of appearance.
std::vector<std::string> Markers(const std::string& text) {
    static const std::regex marker(R"(\{[0-9]+\}|<link="[^"]*">)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

TEST(LanguageFiles, EveryLanguageHasEveryEnglishKeyWithItsPlaceholders) {
    const LanguageFile english = Load("enUS");
    ASSERT_FALSE(english.texts.empty());
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        const LanguageFile lang = Load(code);
        // Sorted keys keep later additions to the six files in the same places.
        EXPECT_TRUE(std::is_sorted(lang.keys.begin(), lang.keys.end())) << "keys are not sorted";
        for (const auto& [key, text] : english.texts) {
            const auto found = lang.texts.find(key);
            if (found == lang.texts.end()) {
                ADD_FAILURE() << "missing key " << key;
                continue;
            }
            EXPECT_EQ(found->second.empty(), text.empty()) << key;
            EXPECT_EQ(Markers(found->second), Markers(text)) << key << ": placeholders or links differ";
        }
        for (const auto& [key, text] : lang.texts)
            EXPECT_TRUE(english.texts.count(key)) << "key unknown to enUS: " << key;
    }
}

TEST(LanguageFiles, EnglishHasTheKeysTheGameAsksFor) {
    const LanguageFile english = Load("enUS");
    std::vector<std::string> wanted = {"gp_stageCount_title", "gp_text_balls", "combohit_text",
                                       "point_format", "gp_powerup_claim_ads_button"};
    for (size_t i = 1; i < content::kConstellationNames.size(); ++i) {
        wanted.push_back(std::string("Name_") + content::kConstellationNames[i]);
        wanted.push_back(std::string("Sub_") + content::kConstellationNames[i]);
    }
    for (const std::string& key : wanted) {
        const auto found = english.texts.find(key);
        EXPECT_TRUE(found != english.texts.end() &&
                    found->second.find_first_not_of(" \t") != std::string::npos)
            << "enUS lacks a text for " << key;
    }
    EXPECT_EQ(Markers(english.texts.count("point_format") ? english.texts.at("point_format") : ""),
              std::vector<std::string>{"{0}"});
}

// The game is offline: the pages its terms panel opens ship with it, one of each in every language,
// each a whole page with a title, and nothing on them reaches out to the network.
TEST(LanguageFiles, EveryLanguageHasItsTermsAndPrivacyPages) {
    EXPECT_TRUE(std::ifstream(content::ResourcePath("legal/legal.css"))) << "the pages' stylesheet";
    for (const char* code : kLanguages)
        for (const char* page : {"legal/terms-of-use-", "legal/privacy-notice-"}) {
            const std::string relative = std::string(page) + code + ".html";
            SCOPED_TRACE(relative);
            std::ifstream in(content::ResourcePath(relative), std::ios::binary);
            ASSERT_TRUE(in) << "missing";
            std::stringstream text;
            text << in.rdbuf();
            const std::string html = text.str();
            EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
            EXPECT_NE(html.find("<title>Starvolley"), std::string::npos);
            EXPECT_NE(html.find("</html>"), std::string::npos);
            EXPECT_EQ(html.find("http"), std::string::npos) << "nothing fetched from the network";
            EXPECT_NE(html.find("href=\"legal.css\""), std::string::npos) << "the pages' shared look";
        }
}

}  // namespace
