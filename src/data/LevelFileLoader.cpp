#include "data/LevelFileLoader.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/CollectionEpisodes.h"
#include "data/CollectionLeves.h"
#include "data/LevelFileValidator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace sv {
namespace {
void WarnUnreadable(const char* loader, const char* path, const std::exception& e) {
    eng::LogWarning(eng::Format("[{0}] Error: {1},   [<b>{2}</b>]", loader, e.what(), path));
    eng::LogWarning(eng::Format("No se encuentra archivo de niveles en path: {0}", path));
}
}  // namespace

nlohmann::json LevelFileLoader::ReadLevelFile(const char* path) {
    std::optional<std::string> text = eng::Resources::TryLoadText(path);
    if (!text) throw std::runtime_error("no existe el recurso");
    return nlohmann::json::parse(*text);
}

std::vector<StateLevel> LevelFileLoader::LoadEndlesLevels() {
    try {
        auto collection = ReadLevelFile(ENDLESS_LEVELS_PATH).get<CollectionLeves>();
        for (size_t i = 0; i < collection.nivelData.size(); ++i) {
            StateLevel& level = collection.nivelData[i];
            LevelFileValidator::DropBrokenRecords(level, LevelFileValidator::EndlessLevelName(i, level));
        }
        return std::move(collection.nivelData);
    } catch (const std::exception& e) {
        WarnUnreadable("LoadEndlesLevels", ENDLESS_LEVELS_PATH, e);
        return {};
    }
}

std::optional<std::vector<EpisodeNormalMode>> LevelFileLoader::LoadNormalEpisodes() {
    try {
        auto collection = ReadLevelFile(NORMAL_EPISODES_PATH).get<CollectionEpisodes>();
        for (EpisodeNormalMode& episode : collection.episodesData)
            for (LevelNormalMode& level : episode.levelsData)
                LevelFileValidator::DropBrokenRecords(level.stateLevel,
                                                      LevelFileValidator::NormalLevelName(episode, level));
        return std::move(collection.episodesData);
    } catch (const std::exception& e) {
        WarnUnreadable("LoadNormalEpisodes", NORMAL_EPISODES_PATH, e);
        return std::nullopt;
    }
}

}  // namespace sv
