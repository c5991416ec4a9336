/*
 * Serves constellation art from a list of records, which is filled from the episodes at creation
 * if it is empty. Artwork comes from a file if there is one and is otherwise drawn from a level;
 * thumbnails are drawn from a level and cached in their record. The level chosen for each
 * constellation is kept in levelOfType, which both kinds of drawing read.
 */
#include "menus/LoadArtConstelationManager.h"

#include <algorithm>

#include "data/BlockData.h"
#include "data/GameSettingManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace sv {
namespace {
int StarCount(const StateLevel& level) {
    return static_cast<int>(
        std::count_if(level.blockData.begin(), level.blockData.end(),
                      [](const BlockData& b) { return b.blockType == CellType::BlockStart; }));
}
}  // namespace

void LoadArtConstelationManager::OnAwake() {
    // Records configured beforehand are left as they are; levelOfType then stays empty, so nothing
    // is drawn from levels.
    if (pathArtConfig.listPathRef.empty()) MakeRecordsFromEpisodes();
}

void LoadArtConstelationManager::MakeRecordsFromEpisodes() {
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings) return;
    for (const EpisodeNormalMode& episode : settings->CollectionEpisodes())
        for (const LevelNormalMode& level : episode.levelsData) {
            auto [it, added] = levelOfType.try_emplace(episode.typeConstelation, level.stateLevel);
            // Only a strictly higher star count replaces the level held: with counts 3, 5 and 5
            // the second level stays.
            if (!added && StarCount(level.stateLevel) > StarCount(it->second)) it->second = level.stateLevel;
        }
    for (const auto& [type, level] : levelOfType) {
        PathArtConstelationSO::PathRef record;
        record.type = type;
        record.artPath = pathArtConfig.folderResource + "/" + TypeConstelationName(type);
        record.name = eng::Format("[{0}]: {1}", TypeConstelationName(type), record.artPath);
        pathArtConfig.listPathRef.push_back(std::move(record));
    }
}

eng::SpriteRef LoadArtConstelationManager::MakeArtwork(const PathArtConstelationSO::PathRef& path) const {
    if (!path.artPath.empty() &&
        !eng::Resources::Locate(path.artPath + "." + pathArtConfig.extension).empty())
        return eng::LoadSprite(path.artPath + "." + pathArtConfig.extension);
    auto level = levelOfType.find(path.type);
    // Without a known level or a drawing function the constellation has no artwork, and the caller
    // gets none.
    if (level == levelOfType.end() || !drawArtwork) return nullptr;
    return drawArtwork(level->second);
}

eng::SpriteRef LoadArtConstelationManager::LoadArtConstelation(TypeConstelation type) {
    // Before the first load the type is NINGUNO and artLoad is empty, so asking for NINGUNO then
    // returns none at once.
    if (type == currentLoadType) return artLoad;
    std::optional<PathArtConstelationSO::PathRef> path = pathArtConfig.GetArtPath(type);
    // Let go of the artwork held before making the next one.
    artLoad.reset();
    // Reset together with the artwork, so that a type without a record does not leave the previous
    // type marked as loaded.
    currentLoadType = TypeConstelation::NINGUNO;
    if (path) {
        artLoad = MakeArtwork(*path);
        ++loadCount;
        eng::Log(eng::Format("Cargando Arte Path de {0} es : {1}", TypeConstelationName(type), path->name));
        // Remembered even if no artwork came out, so a repeated request returns the same empty
        // result without another attempt.
        currentLoadType = type;
    }
    return artLoad;
}

eng::SpriteRef LoadArtConstelationManager::GetThumbConstelation(TypeConstelation type) {
    for (PathArtConstelationSO::PathRef& record : pathArtConfig.listPathRef) {
        if (record.type != type) continue;
        // The loop takes records by reference, so the drawn thumbnail is stored and reused. If
        // drawing gives none, the next request tries again.
        if (!record.sprThumbRef && drawConstelation)
            if (auto level = levelOfType.find(type); level != levelOfType.end())
                record.sprThumbRef = drawConstelation(level->second, thumbPixels);
        return record.sprThumbRef;
    }
    return nullptr;
}

}  // namespace sv
