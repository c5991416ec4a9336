#pragma once
// The game clock, sampled once a frame. Game logic reads time only from here.
#include <cstdint>

namespace eng {

struct Clock {
    double time = 0;          ///< seconds of scaled game time since start
    double unscaledTime = 0;  ///< seconds of real (frame) time since start
    float deltaTime = 0;      ///< scaled seconds of this frame (inside FixedUpdate: the fixed step)
    float unscaledDeltaTime = 0;
    float timeScale = 1;  ///< global speed of game time; 0 pauses it
    /// The game is paused: game time stands still whatever timeScale says, and timeScale is kept
    /// for when it goes on.
    bool paused = false;
    float fixedDeltaTime = 1.0f / 120.0f;  ///< seconds of game time per physics step
    float maximumDeltaTime = 1.0f / 3.0f;  ///< longest scaled frame the physics catches up on
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

/// Static view of the current world's clock, for components.
class Time {
  public:
    static double time();
    static double unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    /// Stops game time (true) or lets it run again at the kept time scale (false).
    static void SetPaused(bool paused);
    static bool paused();
    static uint64_t frameCount();
};

}  // namespace eng
