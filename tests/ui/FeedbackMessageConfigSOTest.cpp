// The praise table: which message a combo earns, and the shipped asset.
#include <gtest/gtest.h>

#include "content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "ui/FeedbackMessageConfigSO.h"

namespace {

using sv::FeedbackMessageConfigSO;

// Checks the praise lookup on a small table built here, then the shipped table against six
// language files, then the parsing of a list with bad records. Each test works on its own config,
// and the lookup cases read the table from this helper. Its thresholds are out of order and 6
// appears twice, so the lookup can't pass by relying on sorted records, and of two equal
// thresholds the earlier record, "six", has to win.
FeedbackMessageConfigSO Table() {
    FeedbackMessageConfigSO config;
    config.listFeedbackData = {{"ten", 10}, {"three", 3}, {"six", 6}, {"six_later", 6}};
    return config;
}

TEST(FeedbackMessageConfigSO, TheLargestThresholdNotAboveTheComboWins) {
    const struct {
        int combo;
        const char* message;  // nullptr: no praise
    } cases[] = {{0, nullptr}, {2, nullptr}, {3, "three"}, {5, "three"},
                 {6, "six"},   {9, "six"},   {10, "ten"},  {40, "ten"}};
    const FeedbackMessageConfigSO config = Table();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        const std::optional<sv::FeedMsgData> got = config.GetFeedbackData(c.combo);
        // Stops the test on a mismatch, so the message below is compared only when the case names
        // one and nullptr never reaches the comparison.
        ASSERT_EQ(got.has_value(), c.message != nullptr);
        if (got) {
            EXPECT_EQ(got->idLocMessage, c.message);
        }
    }
    EXPECT_FALSE(FeedbackMessageConfigSO{}.GetFeedbackData(100).has_value());
}

TEST(FeedbackMessageConfigSO, ShippedTableHasAtLeastThreeMessagesWithTextsInEveryLanguage) {
    const std::string old = eng::Resources::Root();
    eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
    const FeedbackMessageConfigSO config = FeedbackMessageConfigSO::Load();
    // The root is put back before the first assertion, since a failed ASSERT leaves the test at
    // once and later tests would keep this root.
    eng::Resources::SetRoot(old);
    // An empty table would let the loops below pass without checking a single text.
    ASSERT_GE(config.listFeedbackData.size(), 3u);
    for (const char* code : {"enUS", "esES", "frFR", "deDE", "itIT", "ptBR"}) {
        const nlohmann::json lang = content::LoadJson(std::string("Localization/") + code + ".json");
        for (const sv::FeedMsgData& entry : config.listFeedbackData) {
            bool found = false;
            // A missing code and an empty text fail alike, because only a non-empty value counts
            // as found.
            for (const auto& pair : lang["data"])
                if (pair["code"] == entry.idLocMessage && !pair["value"].get<std::string>().empty())
                    found = true;
            EXPECT_TRUE(found) << entry.idLocMessage << " in " << code;
        }
    }
}

TEST(FeedbackMessageConfigSO, ABrokenRecordLosesOnlyItsMessage) {
    const nlohmann::json j = nlohmann::json::parse(
        R"({"listFeedbackData": [{"idLocMessage": "feedback_good", "comboCountAppear": 3},
                                 {"idLocMessage": "feedback_great"},
                                 {"idLocMessage": "feedback_amazing", "comboCountAppear": "many"}]})");
    // Clearing first ties the warning checked at the end to this parse.
    eng::logcapture::Clear();
    const FeedbackMessageConfigSO config = j.get<FeedbackMessageConfigSO>();
    ASSERT_EQ(config.listFeedbackData.size(), 1u);
    EXPECT_EQ(config.listFeedbackData[0].idLocMessage, "feedback_good");
    EXPECT_TRUE(eng::logcapture::Contains("feedback: a message is left out", eng::LogLevel::Warning));
}

}  // namespace
