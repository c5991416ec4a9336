#include "ui/FeedbackMessageConfigSO.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace sv {

std::optional<FeedMsgData> FeedbackMessageConfigSO::GetFeedbackData(int comboCount) const {
    const FeedMsgData* best = nullptr;
    for (const FeedMsgData& data : listFeedbackData)
        if (data.comboCountAppear <= comboCount && (!best || data.comboCountAppear > best->comboCountAppear))
            best = &data;
    if (!best) return std::nullopt;
    return *best;
}

void from_json(const nlohmann::json& j, FeedMsgData& data) {
    data.idLocMessage = j.at("idLocMessage").get<std::string>();
    data.comboCountAppear = j.at("comboCountAppear").get<int>();
}

void from_json(const nlohmann::json& j, FeedbackMessageConfigSO& config) {
    config.listFeedbackData.clear();
    const nlohmann::json list = j.value("listFeedbackData", nlohmann::json::array());
    if (!list.is_array()) {
        eng::LogWarning("feedback: listFeedbackData is not a list; turns show no praise");
        return;
    }
    for (const nlohmann::json& entry : list) {
        // A broken record loses its message only; the rest of the table stays.
        try {
            config.listFeedbackData.push_back(entry.get<FeedMsgData>());
        } catch (const std::exception& e) {
            eng::LogWarning(std::string("feedback: a message is left out (") + e.what() + ")");
        }
    }
}

FeedbackMessageConfigSO FeedbackMessageConfigSO::Load(const std::string& resource) {
    auto text = eng::Resources::LoadText(resource);
    if (!text) return {};
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::LogWarning("feedback: " + resource + " is not a JSON object; turns show no praise");
        return {};
    }
    try {
        return j.get<FeedbackMessageConfigSO>();
    } catch (const std::exception& e) {
        eng::LogWarning("feedback: " + resource + " cannot be read (" + e.what() + "); turns show no praise");
        return {};
    }
}

}  // namespace sv
