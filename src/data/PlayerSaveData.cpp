/*
 * Looks up, updates, merges and serialises the player's progress record. Lookups are linear
 * searches that stop at the first match, so they rely on one entry per power-up type and per
 * constellation; the update methods keep that rule and ReadRecord restores it when a file breaks
 * it. Reading runs from FromJsonText through ReadRecord, which folds repeated entries together.
 * CheckLevelNumbers is a separate pass over a filled record, because its limits come from the
 * episode list and not from the JSON. Merge builds on MergeLevel and AddPowerUps to combine three
 * copies of the record.
 */
#include "data/PlayerSaveData.h"

#include <algorithm>
#include <climits>

#include "data/EpisodeNormalMode.h"
#include "data/LoadSaveManagerJson.h"
#include "engine/core/JsonText.h"
#include "engine/core/Math.h"

namespace sv {

std::optional<EpisodeSaveData> PlayerSaveData::GetEpisode(TypeConstelation type) const {
    auto it = std::find_if(episodesData.begin(), episodesData.end(),
                           [type](const EpisodeSaveData& e) { return e.epi == type; });
    if (it == episodesData.end()) return std::nullopt;
    // Hands out a copy, so changing the result leaves the record as it was; MergeLevel searches
    // the list itself for that reason.
    return *it;
}

int PlayerSaveData::GetAllPlayerStars() const {
    int sum = 0;
    for (const EpisodeSaveData& episode : episodesData)
        sum = eng::mathf::AddSaturated(sum, episode.GetAllStarsCount());
    return sum;
}

int PlayerSaveData::PowerUpCount(PowerUpType type) const {
    for (const PowerUpStateData& entry : powerUpsRemaining)
        if (entry.type == type) return entry.count;
    return 0;
}

void PlayerSaveData::AddPowerUps(PowerUpType type, int delta) {
    auto it = std::find_if(powerUpsRemaining.begin(), powerUpsRemaining.end(),
                           [type](const PowerUpStateData& e) { return e.type == type; });
    // The iterator must be taken from insert, since growing the vector can invalidate the old one.
    // The new entry starts at 0, so a negative delta on a type without an entry leaves a stored
    // count of 0.
    if (it == powerUpsRemaining.end()) it = powerUpsRemaining.insert(it, PowerUpStateData{type, 0});
    it->count = PowerUpStateData::AddCount(it->count, delta);
}

bool PlayerSaveData::MergeLevel(TypeConstelation epi, const LevelSaveData& played, bool& changed) {
    // Set first to cover both early returns, where a new entry is itself a change; only the path
    // that finds an existing level works it out again.
    changed = true;
    auto episode = std::find_if(episodesData.begin(), episodesData.end(),
                                [epi](const EpisodeSaveData& e) { return e.epi == epi; });
    if (episode == episodesData.end()) {
        episodesData.push_back(EpisodeSaveData{epi, {played}});
        return true;
    }
    std::vector<LevelSaveData>& levels = episode->lvlComplete;
    auto entry = std::find_if(levels.begin(), levels.end(),
                              [&](const LevelSaveData& l) { return l.lvlNum == played.lvlNum; });
    if (entry == levels.end()) {
        levels.push_back(played);
        return true;
    }
    // Each field takes its own maximum, so the result may match no single play: 300 points with 1
    // star merged with 200 points and 3 stars gives 300 points and 3 stars.
    const LevelSaveData best{entry->lvlNum, std::max(entry->score, played.score),
                             std::max(entry->stars, played.stars),
                             std::max(entry->itemObsGet, played.itemObsGet)};
    // Must be compared before the entry is overwritten, or the two would always be equal.
    changed = !(best == *entry);
    *entry = best;
    return false;
}

bool PlayerSaveData::IsLevelUnlocked(int numberEpisode, TypeConstelation epi, int nivel) const {
    // With 2 episodes completed, number 3 passes and number 4 is refused.
    if (numberEpisode > episodesCompleted + 1) return false;
    const std::optional<EpisodeSaveData> episode = GetEpisode(epi);
    // An episode with nothing saved yet opens only its level 1.
    return episode ? episode->IsLevelAvailable(nivel) : nivel == 1;
}

PlayerSaveData PlayerSaveData::Merge(const PlayerSaveData& disk, const PlayerSaveData& base,
                                     const PlayerSaveData& mine) {
    PlayerSaveData merged = disk;
    bool changed = false;
    // Levels need no base, because a merge can only raise them. The flag is required by MergeLevel
    // and its value is not used here.
    for (const EpisodeSaveData& episode : mine.episodesData)
        for (const LevelSaveData& level : episode.lvlComplete) merged.MergeLevel(episode.epi, level, changed);
    // A score below the base can only mean this copy cleared it, and the clearing wins even over a
    // higher score on disk: base 500, mine 0, disk 800 gives 0.
    merged.highScoreEndless = mine.highScoreEndless < base.highScoreEndless
                                  ? mine.highScoreEndless
                                  : std::max(disk.highScoreEndless, mine.highScoreEndless);
    // Only the gain since the base is added to the disk's count: disk 4, base 2, mine 3 gives 5. A
    // count that fell adds 0, so it takes nothing from the disk.
    merged.episodesCompleted =
        std::clamp(disk.episodesCompleted + std::max(0, mine.episodesCompleted - base.episodesCompleted), 0,
                   kTypeConstelationCount - 1);
    // Types come from both lists, so one that is present in the base but absent from mine still
    // counts as a decrease.
    std::vector<PowerUpType> types;
    for (const auto* list : {&base.powerUpsRemaining, &mine.powerUpsRemaining})
        for (const PowerUpStateData& entry : *list)
            if (std::find(types.begin(), types.end(), entry.type) == types.end()) types.push_back(entry.type);
    // Applying the difference keeps what the disk gained or spent meanwhile: base 5, mine 3, disk
    // 7 gives 5. Skipping zero differences avoids adding empty entries.
    for (PowerUpType type : types)
        if (const int delta = mine.PowerUpCount(type) - base.PowerUpCount(type); delta != 0)
            merged.AddPowerUps(type, delta);
    return merged;
}

std::string PlayerSaveData::ToJsonText() const {
    return nlohmann::ordered_json(*this).dump();
}

PlayerSaveData PlayerSaveData::FromJsonText(const std::string& text) {
    const auto root = eng::jsontext::Parse<nlohmann::ordered_json>(text);
    if (!root.is_object()) throw std::runtime_error("the save file is not a JSON object");
    PlayerSaveData data;
    savejson::Reader reader;
    ReadRecord(reader, root, data);
    return data;
}

int PlayerSaveData::CheckLevelNumbers(const std::vector<EpisodeNormalMode>& episodes) {
    int changed = 0;
    const savejson::Reader reader;
    for (size_t e = 0; e < episodesData.size(); ++e) {
        EpisodeSaveData& saved = episodesData[e];
        auto known = std::find_if(episodes.begin(), episodes.end(), [&saved](const EpisodeNormalMode& ep) {
            return ep.typeConstelation == saved.epi;
        });
        // Without this check an episode with no listed levels would have a last level of 0, and
        // its saved entries numbered 1 and up would be dropped.
        if (known == episodes.end() || known->levelsData.empty()) continue;
        int last = 0;
        // Takes the highest number, not the list's size, so the levels may be in any order or have
        // gaps.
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
    // An empty episode list is ignored, as it would otherwise reset the count to 0. A count equal
    // to the list's size is valid: every episode is completed.
    if (episodeCount > 0 && episodesCompleted > episodeCount) {
        reader.Warn("episodesCompleted",
                    eng::Format("{0} fuera de 0..{1}; se usa {1}", episodesCompleted, episodeCount));
        episodesCompleted = episodeCount;
        ++changed;
    }
    return changed;
}

void to_json(nlohmann::ordered_json& j, const PlayerSaveData& v) {
    // An ordered_json object keeps insertion order, so the order of these assignments is the order
    // of keys in the file.
    j = nlohmann::ordered_json::object();
    j["highScoreEndless"] = v.highScoreEndless;
    j["powerUpsRemaining"] = v.powerUpsRemaining;
    j["episodesData"] = v.episodesData;
    j["episodesCompleted"] = v.episodesCompleted;
}

namespace {

/// Two entries of one power-up: their sum, as the inventory counts both, in the first.
void MergeRepeatedPowerUps(std::vector<PowerUpStateData>& list, const savejson::Reader& reader) {
    std::vector<PowerUpStateData> merged;
    for (const PowerUpStateData& entry : list) {
        auto first = std::find_if(merged.begin(), merged.end(),
                                  [&entry](const PowerUpStateData& e) { return e.type == entry.type; });
        if (first == merged.end()) {
            merged.push_back(entry);
            continue;
        }
        // The sum goes through the same limit as other changes, so 9990 and 20 give 9999; the
        // warning comes afterwards to show the final count.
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
            // Moving is fine because the old list is replaced at the end, and the branch leaves
            // before the moved-from episode is used again.
            merged.push_back(std::move(episode));
            continue;
        }
        reader.Warn("episodesData", eng::Format("el episodio {0} aparece dos veces; se juntan sus niveles",
                                                static_cast<int>(episode.epi)));
        first->lvlComplete.insert(first->lvlComplete.end(), episode.lvlComplete.begin(),
                                  episode.lvlComplete.end());
        // Needed after the append, since both entries may hold the same level number and
        // MergeLevel updates only the first it finds.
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
    MergeRepeatedEpisodes(v.episodesData, reader);
    // The limit is 49, as the 50 enumeration values include NINGUNO. CheckLevelNumbers can lower
    // it further to the number of episodes.
    reader.Number(j, "episodesCompleted", v.episodesCompleted, 0, kTypeConstelationCount - 1);
    // The root record is never dropped, which is why FromJsonText can ignore this result.
    return true;
}

}  // namespace sv
