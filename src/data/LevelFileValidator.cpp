#include "data/LevelFileValidator.h"

#include <exception>
#include <set>

#include <nlohmann/json.hpp>

#include "data/CollectionEpisodes.h"
#include "data/CollectionLeves.h"
#include "data/GridCell.h"
#include "data/LevelFileLoader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace sv {

std::vector<LevelFileValidator::BrokenRecord> LevelFileValidator::FindBrokenRecords(const StateLevel& level) {
    std::vector<BrokenRecord> broken;
    std::set<std::string> usedCells;
    for (size_t i = 0; i < level.blockData.size(); ++i) {
        const BlockData& block = level.blockData[i];
        std::string reason;
        if (!block.TryGetX())
            reason = eng::Format("posX no es un número: '{0}'", block.posX);
        else if (!block.TryGetY())
            reason = eng::Format("posY no es un número: '{0}'", block.posY);
        else if (!IsKnownCellType(block.blockType))
            reason = eng::Format("blockType desconocido: {0}", static_cast<int>(block.blockType));
        else if (!GridCell::IsOnGrid(block.posCell))
            reason = "posCell fuera de la rejilla de 15 x 13";
        else if (!usedCells.insert(block.posCell).second)
            reason = "posCell repetida en el nivel";
        if (!reason.empty()) broken.push_back({i, block.posCell, std::move(reason)});
    }
    return broken;
}

std::string LevelFileValidator::Describe(std::string_view levelName, const BrokenRecord& record) {
    return eng::Format("Bloque descartado en {0}, celda '{1}': {2}", levelName, record.cell, record.reason);
}

int LevelFileValidator::DropBrokenRecords(StateLevel& level, std::string_view levelName) {
    const std::vector<BrokenRecord> broken = FindBrokenRecords(level);
    for (auto it = broken.rbegin(); it != broken.rend(); ++it)
        level.blockData.erase(level.blockData.begin() + static_cast<std::ptrdiff_t>(it->index));
    for (const BrokenRecord& record : broken) eng::LogWarning(Describe(levelName, record));
    return static_cast<int>(broken.size());
}

std::string LevelFileValidator::EndlessLevelName(size_t index, const StateLevel& level) {
    return eng::Format("statesLevels[{0}] {1}", static_cast<unsigned long>(index),
                       TypeConstelationName(level.typeConstelation));
}

std::string LevelFileValidator::NormalLevelName(const EpisodeNormalMode& episode,
                                                const LevelNormalMode& level) {
    return eng::Format("NormalModeEpisodes {0}[nivel {1}]", TypeConstelationName(episode.typeConstelation),
                       level.nivel);
}

int LevelFileValidator::ValidateLevelFiles() {
    int problems = 0;
    auto report = [&problems](const std::string& levelName, const StateLevel& level) {
        for (const BrokenRecord& record : FindBrokenRecords(level)) {
            eng::LogWarning(Describe(levelName, record));
            ++problems;
        }
    };
    auto unreadable = [&problems](const char* path, const std::exception& e) {
        eng::LogWarning(eng::Format("No se puede leer el archivo de niveles {0}: {1}", path, e.what()));
        ++problems;
    };

    try {
        auto endless =
            LevelFileLoader::ReadLevelFile(LevelFileLoader::ENDLESS_LEVELS_PATH).get<CollectionLeves>();
        for (size_t i = 0; i < endless.nivelData.size(); ++i)
            report(EndlessLevelName(i, endless.nivelData[i]), endless.nivelData[i]);
    } catch (const std::exception& e) {
        unreadable(LevelFileLoader::ENDLESS_LEVELS_PATH, e);
    }
    try {
        auto normal =
            LevelFileLoader::ReadLevelFile(LevelFileLoader::NORMAL_EPISODES_PATH).get<CollectionEpisodes>();
        for (const EpisodeNormalMode& episode : normal.episodesData)
            for (const LevelNormalMode& level : episode.levelsData)
                report(NormalLevelName(episode, level), level.stateLevel);
    } catch (const std::exception& e) {
        unreadable(LevelFileLoader::NORMAL_EPISODES_PATH, e);
    }
    return problems;
}

}  // namespace sv
