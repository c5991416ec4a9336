/*
 * Builds the endless levels and the normal-mode episodes from JSON resources, keeping the records
 * that can be read. Each Load call has ReadLevelFile parse the text, then a Read function walks
 * the list: an exception inside a record costs that record alone and adds a line to leftOut, which
 * the Load call logs afterwards. An exception outside the records, such as missing text or a root
 * of the wrong type, reaches the Load call, which warns and gives back no levels.
 */
#include "data/LevelFileLoader.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/JsonField.h"
#include "data/LevelFileValidator.h"
#include "engine/core/Format.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace sv {
namespace {
void WarnUnreadable(const char* loader, const char* path, const std::exception& e) {
    eng::LogWarning(eng::Format("[{0}] Error: {1},   [<b>{2}</b>]", loader, e.what(), path));
    eng::LogWarning(eng::Format("No se encuentra archivo de niveles en path: {0}", path));
}

/// The list under `key` of a file's root; a root that is no object or a list that is no list makes
/// the whole file unreadable.
const nlohmann::json* ListOf(const nlohmann::json& root, const char* key) {
    RequireObject(root, "level file");
    auto it = root.find(key);
    // A missing or null list is no error: the callers turn the null pointer into an empty result
    // without a warning, while a value of another type throws.
    if (it == root.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw FieldError(key, "expected a list, found " + jsonfield::Quote(*it));
    // Points into `root`, so it holds only as long as the caller's document lives.
    return &*it;
}

/// The level's number for its name in a warning, when that much of it can be read.
std::optional<int> NivelOf(const nlohmann::json& level) {
    // Without this test a level lacking the key could pass for the initial 0 and be named nivel 0
    // in the warning.
    if (!level.is_object() || !level.contains("nivel")) return std::nullopt;
    int nivel = 0;
    try {
        ReadField(level, "nivel", nivel);
    } catch (const FieldError&) {
        return std::nullopt;
    }
    return nivel;
}
}  // namespace

nlohmann::json LevelFileLoader::ReadLevelFile(const char* path) {
    std::optional<std::string> text = eng::Resources::TryLoadText(path);
    if (!text) throw std::runtime_error("no existe el recurso");
    return eng::jsontext::Parse(*text);
}

std::vector<StateLevel> LevelFileLoader::ReadEndlessLevels(const nlohmann::json& root,
                                                           std::vector<std::string>& leftOut) {
    std::vector<StateLevel> levels;
    const nlohmann::json* list = ListOf(root, "nivelData");
    if (!list) return levels;
    for (size_t i = 0; i < list->size(); ++i) {
        StateLevel level;
        try {
            (*list)[i].get_to(level);
        } catch (const std::exception& e) {
            // Named by its place in the file, not in the result: if record 1 is dropped, record 2
            // is still statesLevels[2] though it ends up at index 1.
            leftOut.push_back(
                LevelFileValidator::DescribeUnreadable("Nivel", eng::Format("statesLevels[{0}]", i), e));
            continue;
        }
        LevelFileValidator::DropBrokenRecords(level, LevelFileValidator::EndlessLevelName(i, level), leftOut);
        // Kept even when blocks were dropped from it: only unreadable fields of its own cost the
        // whole level.
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<EpisodeNormalMode> LevelFileLoader::ReadNormalEpisodes(const nlohmann::json& root,
                                                                   std::vector<std::string>& leftOut) {
    std::vector<EpisodeNormalMode> episodes;
    const nlohmann::json* list = ListOf(root, "episodesData");
    if (!list) return episodes;
    for (size_t e = 0; e < list->size(); ++e) {
        const nlohmann::json& record = (*list)[e];
        EpisodeNormalMode episode;
        // Stays null when levelsData is missing or null; the level loop then does not run and the
        // episode is still kept.
        const nlohmann::json* levels = nullptr;
        try {
            ReadEpisodeHead(record, episode);
            if (auto it = record.find("levelsData"); it != record.end() && !it->is_null()) {
                if (!it->is_array())
                    throw FieldError("levelsData", "expected a list, found " + jsonfield::Quote(*it));
                levels = &*it;
            }
        } catch (const std::exception& error) {
            leftOut.push_back(LevelFileValidator::DescribeUnreadable(
                "Episodio", eng::Format("NormalModeEpisodes[{0}]", e), error));
            continue;
        }
        for (size_t i = 0; levels && i < levels->size(); ++i) {
            LevelNormalMode level;
            try {
                (*levels)[i].get_to(level);
            } catch (const std::exception& error) {
                // The conversion may have failed before it reached the number, so it is read again
                // from the JSON. Without a readable number the list position serves: the third
                // level becomes levelsData[2].
                const std::optional<int> nivel = NivelOf((*levels)[i]);
                const std::string name =
                    nivel ? eng::Format("NormalModeEpisodes {0}[nivel {1}]",
                                        TypeConstelationName(episode.typeConstelation), *nivel)
                          : eng::Format("NormalModeEpisodes {0} levelsData[{1}]",
                                        TypeConstelationName(episode.typeConstelation), i);
                leftOut.push_back(LevelFileValidator::DescribeUnreadable("Nivel", name, error));
                continue;
            }
            LevelFileValidator::DropBrokenRecords(
                level.stateLevel, LevelFileValidator::NormalLevelName(episode, level), leftOut);
            episode.levelsData.push_back(std::move(level));
        }
        episodes.push_back(std::move(episode));
    }
    return episodes;
}

std::vector<StateLevel> LevelFileLoader::LoadEndlesLevels() {
    try {
        std::vector<std::string> leftOut;
        // The parsed document is a temporary that lives until this whole statement ends, so the
        // pointer ReadEndlessLevels takes into it stays valid.
        std::vector<StateLevel> levels = ReadEndlessLevels(ReadLevelFile(ENDLESS_LEVELS_PATH), leftOut);
        for (const std::string& line : leftOut) eng::LogWarning(line);
        return levels;
    } catch (const std::exception& e) {
        WarnUnreadable("LoadEndlesLevels", ENDLESS_LEVELS_PATH, e);
        return {};
    }
}

std::optional<std::vector<EpisodeNormalMode>> LevelFileLoader::LoadNormalEpisodes() {
    try {
        std::vector<std::string> leftOut;
        std::vector<EpisodeNormalMode> episodes =
            ReadNormalEpisodes(ReadLevelFile(NORMAL_EPISODES_PATH), leftOut);
        for (const std::string& line : leftOut) eng::LogWarning(line);
        return episodes;
    } catch (const std::exception& e) {
        WarnUnreadable("LoadNormalEpisodes", NORMAL_EPISODES_PATH, e);
        // Unlike an empty vector, which a readable file without episodes gives, this tells the
        // caller that the file itself failed.
        return std::nullopt;
    }
}

}  // namespace sv
