/*
 * Decides which blocks of a level can be played, removes the others and words the warnings about
 * them. DropBrokenRecords is the step the loaders use: it takes the list from FindBrokenRecords,
 * erases those blocks and adds one line for each to leftOut. ValidateLevelFiles runs the loaders'
 * own reading code over both files and counts the lines, so its result matches what loading would
 * leave out.
 */
#include "data/LevelFileValidator.h"

#include <exception>
#include <set>

#include <nlohmann/json.hpp>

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
        // The chain stops at the first failure, giving one reason per block. The two number checks
        // must stay first, since the grid checks below dereference the same optionals.
        if (!block.TryGetX())
            reason = eng::Format("posX no es un número: '{0}'", block.posX);
        else if (!block.TryGetY())
            reason = eng::Format("posY no es un número: '{0}'", block.posY);
        else if (!IsKnownCellType(block.blockType))
            reason = eng::Format("blockType desconocido: {0}", static_cast<int>(block.blockType));
        else if (!GridCell::IsXOnGrid(*block.TryGetX()))
            reason = eng::Format("posX fuera de la rejilla de 15 x 13: '{0}'", block.posX);
        else if (!GridCell::IsYOnGrid(*block.TryGetY()))
            reason = eng::Format("posY fuera de la rejilla de 15 x 13: '{0}'", block.posY);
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

std::string LevelFileValidator::DescribeUnreadable(std::string_view record, std::string_view name,
                                                   const std::exception& error) {
    return eng::Format("{0} descartado en {1}: {2}", record, name, error.what());
}

int LevelFileValidator::DropBrokenRecords(StateLevel& level, std::string_view levelName,
                                          std::vector<std::string>& leftOut) {
    const std::vector<BrokenRecord> broken = FindBrokenRecords(level);
    // Erases from the back so that the remaining indexes stay valid: with 1 and 3 broken, erasing
    // 1 first would move block 3 to position 2. This relies on FindBrokenRecords returning
    // ascending indexes.
    for (auto it = broken.rbegin(); it != broken.rend(); ++it)
        level.blockData.erase(level.blockData.begin() + static_cast<std::ptrdiff_t>(it->index));
    for (const BrokenRecord& record : broken) leftOut.push_back(Describe(levelName, record));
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
    // Takes the reader as a parameter because the two return different types; the records
    // themselves are discarded and just the lines count.
    auto check = [&problems](const char* path, auto read) {
        std::vector<std::string> leftOut;
        try {
            read(LevelFileLoader::ReadLevelFile(path), leftOut);
        } catch (const std::exception& e) {
            // An unreadable file adds one problem, and the other file is still checked.
            leftOut.push_back(eng::Format("No se puede leer el archivo de niveles {0}: {1}", path, e.what()));
        }
        for (const std::string& line : leftOut) eng::LogWarning(line);
        problems += static_cast<int>(leftOut.size());
    };
    check(LevelFileLoader::ENDLESS_LEVELS_PATH, LevelFileLoader::ReadEndlessLevels);
    check(LevelFileLoader::NORMAL_EPISODES_PATH, LevelFileLoader::ReadNormalEpisodes);
    return problems;
}

}  // namespace sv
