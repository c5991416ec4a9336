#pragma once
// The game's balance numbers, under the key names a remote configuration service would deliver them
// by. They are fixed: the constructor's defaults, possibly changed by the scene; nothing fetches
// them. Readers take their copy when they are created or start.
#include "core/Singleton.h"

namespace sv {

class RemoteSettingManager : public Singleton<RemoteSettingManager> {
  public:
    static constexpr const char* GAMEPLAY_BALL_START_KEY = "gameplay_balls_start";
    static constexpr const char* GAMEPLAY_ROWS_START_KEY = "gameplay_rows_start";
    static constexpr const char* GAMEPLAY_ROWS_DESTROY_CONTINUE_KEY = "gameplay_rows_destroy_continue";
    static constexpr const char* GAMEPLAY_CONTINUE_LIMIT_KEY = "gameplay_continue_limit";
    static constexpr const char* GAMEPLAY_LEVEL_POINT_START_KEY = "gameplay_level_point_start";
    static constexpr const char* GAMEPLAY_LEVEL_POINT_PLUS_KEY = "gameplay_level_point_plus";
    static constexpr const char* INTERSTITIAL_SHOW_VALUE = "Interstitial_show_value";

    /// Balls the launcher makes (count).
    int gameplay_balls_start = 4;
    /// Rows placed when a level starts (count).
    int gameplay_rows_start = 6;
    /// Rows cleared when the player continues after a game over (count).
    int gameplay_rows_destroy_continue = 2;
    /// Continues allowed per level (count).
    int gameplay_continue_limit = 1;
    /// Initial Endless strength level, which scales block hit points.
    int gameplay_level_point_start = 1;
    /// Added to the strength level on each completed Endless level.
    int gameplay_level_point_plus = 1;
    /// Kept for the remote key; nothing reads it.
    int showInterstitialCount = 2;

    // Values that would lock the game (no balls, a continue that clears nothing, blocks without hit
    // points) are raised to 1 with a warning naming the value.
    int Gameplay_balls_start() const;
    int Gameplay_rows_start() const { return gameplay_rows_start; }
    int Gameplay_rows_destroy_continue() const;
    int Gameplay_continue_limit() const { return gameplay_continue_limit; }
    int Gameplay_level_point_start() const;
    int Gameplay_level_point_plus() const { return gameplay_level_point_plus; }
    int ShowInterstitialCount() const { return showInterstitialCount; }

    int ExecutionOrder() const override { return -8; }
};

}  // namespace sv
