#pragma once
// The end-of-turn praise table (resources/config/feedback.json): which message a turn earns by the
// number of blocks it destroyed.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sv {

struct FeedMsgData {
    /// Localization key of the message ("feedback_good").
    std::string idLocMessage;
    /// Smallest combo count (blocks destroyed in one turn) for which the message may be chosen.
    int comboCountAppear = 0;
};

struct FeedbackMessageConfigSO {
    /// The messages, in any order.
    std::vector<FeedMsgData> listFeedbackData;
    /// The file the table is read from, named in the warnings about its messages.
    std::string source;

    /// The message with the largest threshold not above comboCount (equal thresholds: the first
    /// listed); nothing when no message qualifies.
    std::optional<FeedMsgData> GetFeedbackData(int comboCount) const;

    /// Reads the asset; a missing or broken file gives a warning and an empty table (no praise).
    static FeedbackMessageConfigSO Load(const std::string& resource = "config/feedback");
};

void from_json(const nlohmann::json& j, FeedMsgData& data);
void from_json(const nlohmann::json& j, FeedbackMessageConfigSO& config);

}  // namespace sv
