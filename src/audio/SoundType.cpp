/*
 * Converts SoundType values to and from their names through one table, so that logs and JSON share
 * the same spelling.
 */
#include "audio/SoundType.h"

#include "audio/EnumTable.h"

namespace sv {
namespace {
// Rows follow the enumeration's numeric order, BLOCK_HIT being row 1; a new value needs its row at
// the same position.
constexpr EnumTable<SoundType, kSoundTypeCount> kTable{{
    "NINGUNO",
    "BLOCK_HIT",
    "BLOCK_DESTROY",
    "BALL_BOUNCE",
    "START_LEVEL",
    "COMPLETE_LEVEL",
    "STAR_SHOOT",
    "STAR_FREE",
    "BALL_BUFF",
    "PRESS_BUTTON",
    "PRESS_BUTTON_PLAY",
    "OBSTACLE_HIT",
    "PU_ACTIVE_ADD_BALLS",
    "PU_ACTIVE_DESTROY_ROW",
    "PU_ACTIVE_BUFF_BALL",
    "PU_ACTIVE_DESTROY_OBSTACLES",
    "STAR_GAIN_LEVEL",
    "UNLOCK_TIER_REWARD",
    "DESTROY_OBSTACLE",
    "ROCKET_BOMB",
}};
}  // namespace

std::string ToString(SoundType type) {
    return kTable.Name(type);
}
void from_json(const nlohmann::json& j, SoundType& type) {
    type = kTable.Read(j);
}

}  // namespace sv
