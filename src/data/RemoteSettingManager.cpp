/*
 * Hands out the settings that must be at least 1, passing each through one shared check.
 */
#include "data/RemoteSettingManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace sv {
namespace {
int AtLeastOne(const char* key, int value) {
    if (value >= 1) return value;
    // Only the returned value is raised; the stored field keeps its number, so each read of a bad
    // setting warns again.
    eng::LogWarning(eng::Format("{0} = {1} bloquearía el juego: se usa 1", key, value));
    return 1;
}
}  // namespace

int RemoteSettingManager::Gameplay_balls_start() const {
    return AtLeastOne(GAMEPLAY_BALL_START_KEY, gameplay_balls_start);
}

int RemoteSettingManager::Gameplay_rows_destroy_continue() const {
    return AtLeastOne(GAMEPLAY_ROWS_DESTROY_CONTINUE_KEY, gameplay_rows_destroy_continue);
}

int RemoteSettingManager::Gameplay_level_point_start() const {
    return AtLeastOne(GAMEPLAY_LEVEL_POINT_START_KEY, gameplay_level_point_start);
}

}  // namespace sv
