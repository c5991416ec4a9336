/*
 * Turns the praise table's JSON into records and picks the one a turn's combo count earns. Load
 * parses the text, notes the resource name in source and passes the object to the config's
 * from_json, which converts the list record by record. Bad JSON or a bad record ends in an empty
 * or shorter table, for which the lookup returns nothing.
 */
#include "ui/FeedbackMessageConfigSO.h"

#include <nlohmann/json.hpp>

#include "data/JsonField.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace sv {

// Needs no sorted list: with thresholds 3, 8 and 5, a count of 6 takes 3, skips 8 and moves on to
// 5. The strict comparison between thresholds keeps the earlier of two equal ones.
std::optional<FeedMsgData> FeedbackMessageConfigSO::GetFeedbackData(int comboCount) const {
    const FeedMsgData* best = nullptr;
    for (const FeedMsgData& data : listFeedbackData)
        if (data.comboCountAppear <= comboCount && (!best || data.comboCountAppear > best->comboCountAppear))
            best = &data;
    if (!best) return std::nullopt;
    return *best;
}

void from_json(const nlohmann::json& j, FeedMsgData& data) {
    RequireObject(j, "FeedMsgData");
    for (const char* key : {"idLocMessage", "comboCountAppear"})
        if (!j.contains(key)) throw FieldError(key, "missing");
    ReadField(j, "idLocMessage", data.idLocMessage);
    ReadField(j, "comboCountAppear", data.comboCountAppear);
}

void from_json(const nlohmann::json& j, FeedbackMessageConfigSO& config) {
    config.listFeedbackData.clear();
    // An absent key counts as an empty list and passes without a warning; a present value of
    // another type, null included, gets the warning.
    const nlohmann::json list = j.value("listFeedbackData", nlohmann::json::array());
    if (!list.is_array()) {
        eng::LogWarning("feedback: listFeedbackData" + (config.source.empty() ? "" : " of " + config.source) +
                        " is not a list; turns show no praise");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        // A broken record loses its message only; the rest of the table stays.
        try {
            config.listFeedbackData.push_back(list[i].get<FeedMsgData>());
        } catch (const std::exception& e) {
            const std::string of = config.source.empty() ? std::string() : " of " + config.source;
            eng::LogWarning("feedback: a message is left out" + of + " (listFeedbackData[" +
                            std::to_string(i) + "]: " + e.what() + ")");
        }
    }
}

FeedbackMessageConfigSO FeedbackMessageConfigSO::Load(const std::string& resource) {
    auto text = eng::Resources::LoadText(resource);
    if (!text) return {};
    auto j = eng::jsontext::ParseOrDiscarded(*text);
    if (j.is_discarded() || !j.is_object()) {
        eng::LogWarning("feedback: " + resource + " is not a JSON object; turns show no praise");
        return {};
    }
    try {
        FeedbackMessageConfigSO config;
        // Set before from_json, which names the source in its warnings and leaves the field as it
        // is.
        config.source = resource;
        from_json(j, config);
        return config;
    } catch (const std::exception& e) {
        eng::LogWarning("feedback: " + resource + " cannot be read (" + e.what() + "); turns show no praise");
        return {};
    }
}

}  // namespace sv
