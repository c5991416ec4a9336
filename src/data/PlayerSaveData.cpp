/*
 * Turns the root save record into JSON text and back, and repairs what it reads. FromJsonText
 * parses the text and passes it to ReadRecord, which reads each list, merges repeated entries and
 * clamps the numbers. CheckLevelNumbers is a separate later step, because it needs the episodes of
 * the level file. Damaged fields lead to warnings and a usable record; only text that is not a
 * JSON object makes the read throw.
 */
#include "data/PlayerSaveData.h"

#include <algorithm>
#include <climits>

#include "data/EpisodeNormalMode.h"
#include "data/LoadSaveManagerJson.h"
#include "engine/core/Math.h"

namespace sv {

std::optional<EpisodeSaveData> PlayerSaveData::GetEpisode(TypeConstelation type) const {
    auto it = std::find_if(episodesData.begin(), episodesData.end(),
                           [type](const EpisodeSaveData& e) { return e.epi == type; });
    if (it == episodesData.end()) return std::nullopt;
    return *it;
}

int PlayerSaveData::GetAllPlayerStars() const {
    int sum = 0;
    for (const EpisodeSaveData& episode : episodesData)
        sum = eng::mathf::AddSaturated(sum, episode.GetAllStarsCount());
    return sum;
}

std::string PlayerSaveData::ToJsonText() const {
    // The ordered JSON type keeps the keys as to_json inserts them; the default type would sort
    // them by name.
    return nlohmann::ordered_json(*this).dump();
}

PlayerSaveData PlayerSaveData::FromJsonText(const std::string& text) {
    const auto root = nlohmann::ordered_json::parse(text);
    if (!root.is_object()) throw std::runtime_error("the save file is not a JSON object");
    PlayerSaveData data;
    savejson::Reader reader;
    // The result can be ignored: the root record is never dropped, and its ReadRecord returns true
    // whatever it had to repair.
    ReadRecord(reader, root, data);
    return data;
}

int PlayerSaveData::CheckLevelNumbers(const std::vector<EpisodeNormalMode>& episodes) {
    int changed = 0;
    // This reader is at the root path, so the warnings below have to spell out the full path of
    // the field themselves.
    const savejson::Reader reader;
    for (size_t e = 0; e < episodesData.size(); ++e) {
        EpisodeSaveData& saved = episodesData[e];
        auto known = std::find_if(episodes.begin(), episodes.end(), [&saved](const EpisodeNormalMode& ep) {
            return ep.typeConstelation == saved.epi;
        });
        // Without known levels `last` would stay 0 and every entry would be dropped, as stored
        // level numbers start at 1.
        if (known == episodes.end() || known->levelsData.empty()) continue;
        int last = 0;
        // The highest number counts, not the list's size or order: with levels 1, 3 and 2 the
        // limit is 3, so an entry for level 3 stays and one for level 4 goes.
        for (const LevelNormalMode& level : known->levelsData) last = std::max(last, level.nivel);
        std::erase_if(saved.lvlComplete, [&](const LevelSaveData& level) {
            if (level.lvlNum <= last) return false;
            reader.Warn(eng::Format("episodesData[{0}].lvlComplete", e),
                        eng::Format("el episodio no tiene nivel {0}; se descarta la entrada", level.lvlNum));
            ++changed;
            return true;
        });
    }
    const int episodeCount = static_cast<int>(episodes.size());
    // An empty episode list says nothing about the real limit, so it must not reduce the count to
    // 0. With 7 episodes a stored 9 becomes 7 and adds one to the returned total.
    if (episodeCount > 0 && episodesCompleted > episodeCount) {
        reader.Warn("episodesCompleted",
                    eng::Format("{0} fuera de 0..{1}; se usa {1}", episodesCompleted, episodeCount));
        episodesCompleted = episodeCount;
        ++changed;
    }
    return changed;
}

void to_json(nlohmann::ordered_json& j, const PlayerSaveData& v) {
    j = nlohmann::ordered_json::object();
    j["highScoreEndless"] = v.highScoreEndless;
    j["powerUpsRemaining"] = v.powerUpsRemaining;
    j["episodesData"] = v.episodesData;
    j["episodesCompleted"] = v.episodesCompleted;
}

namespace {

/// Two entries of one power-up: their sum, as the inventory counts both, in the first.
void MergeRepeatedPowerUps(std::vector<PowerUpStateData>& list, const savejson::Reader& reader) {
    // Building a second list keeps the order of first appearance: entries of types 1, 3 and 1 end
    // as one entry for type 1 followed by one for type 3.
    std::vector<PowerUpStateData> merged;
    for (const PowerUpStateData& entry : list) {
        auto first = std::find_if(merged.begin(), merged.end(),
                                  [&entry](const PowerUpStateData& e) { return e.type == entry.type; });
        if (first == merged.end()) {
            merged.push_back(entry);
            continue;
        }
        first->count = PowerUpStateData::AddCount(first->count, entry.count);
        reader.Warn("powerUpsRemaining", eng::Format("el power-up {0} aparece dos veces; se suman: {1}",
                                                     static_cast<int>(entry.type), first->count));
    }
    list = std::move(merged);
}

/// Two entries of one episode: the levels of both in the first.
void MergeRepeatedEpisodes(std::vector<EpisodeSaveData>& list, const savejson::Reader& reader) {
    std::vector<EpisodeSaveData> merged;
    for (EpisodeSaveData& episode : list) {
        auto first = std::find_if(merged.begin(), merged.end(),
                                  [&episode](const EpisodeSaveData& e) { return e.epi == episode.epi; });
        if (first == merged.end()) {
            // Moving empties the source element, which is harmless because `list` is replaced as a
            // whole at the end. The warning below reads only episodes that were not moved.
            merged.push_back(std::move(episode));
            continue;
        }
        reader.Warn("episodesData", eng::Format("el episodio {0} aparece dos veces; se juntan sus niveles",
                                                static_cast<int>(episode.epi)));
        first->lvlComplete.insert(first->lvlComplete.end(), episode.lvlComplete.begin(),
                                  episode.lvlComplete.end());
        // Joining the two lists can bring the same level number in twice, so repeats are merged
        // right after each join.
        first->MergeRepeatedLevels(reader);
    }
    list = std::move(merged);
}

}  // namespace

bool ReadRecord(savejson::Reader& reader, const nlohmann::ordered_json& j, PlayerSaveData& v) {
    reader.Number(j, "highScoreEndless", v.highScoreEndless, 0, INT_MAX);
    reader.List(j, "powerUpsRemaining", v.powerUpsRemaining);
    MergeRepeatedPowerUps(v.powerUpsRemaining, reader);
    reader.List(j, "episodesData", v.episodesData);
    // Other methods rely on one entry per constellation: GetEpisode would see only the first of
    // two, while GetAllPlayerStars would count both.
    MergeRepeatedEpisodes(v.episodesData, reader);
    // A fixed upper limit that needs no level file; CheckLevelNumbers later lowers the value to
    // the number of episodes actually loaded.
    reader.Number(j, "episodesCompleted", v.episodesCompleted, 0, kTypeConstelationCount - 1);
    return true;
}

}  // namespace sv
