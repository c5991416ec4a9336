#pragma once
// The game's sound effects, asked for by symbolic name; stored as int.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sv {

enum class SoundType {
    NINGUNO = 0,  ///< never played: in a sound field it means that no sound is wanted
    BLOCK_HIT = 1,
    BLOCK_DESTROY = 2,
    BALL_BOUNCE = 3,
    START_LEVEL = 4,
    COMPLETE_LEVEL = 5,
    STAR_SHOOT = 6,
    STAR_FREE = 7,
    BALL_BUFF = 8,
    PRESS_BUTTON = 9,
    PRESS_BUTTON_PLAY = 10,
    OBSTACLE_HIT = 11,
    PU_ACTIVE_ADD_BALLS = 12,
    PU_ACTIVE_DESTROY_ROW = 13,
    PU_ACTIVE_BUFF_BALL = 14,
    PU_ACTIVE_DESTROY_OBSTACLES = 15,
    STAR_GAIN_LEVEL = 16,
    UNLOCK_TIER_REWARD = 17,
    DESTROY_OBSTACLE = 18,
    ROCKET_BOMB = 19,
};
inline constexpr int kSoundTypeCount = 20;

/// The enumeration name ("BLOCK_HIT"), or the number for a value outside it.
std::string ToString(SoundType type);
/// Read from a name ("BLOCK_HIT") or a number (1); anything else throws json::type_error.
void from_json(const nlohmann::json& j, SoundType& type);

}  // namespace sv
