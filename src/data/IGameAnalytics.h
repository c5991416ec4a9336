/*
 * Declares an interface of pure virtual callbacks, one per event, so an implementation has to
 * define each of them before it can be instantiated. Events about a level in play take the whole
 * LevelAnalyticData record, while menu, settings and power-up events pass just the values they
 * concern.
 */
#pragma once
// The events an analytics service would receive. Nothing in the game implements or raises them yet.
#include "data/GameMode.h"
#include "data/LevelAnalyticData.h"
#include "data/TypeConstelation.h"
#include "powerups/PowerUpType.h"

namespace sv {

class IGameAnalytics {
  public:
    // Virtual so that deleting an implementation through a pointer to this interface runs the
    // derived destructor.
    virtual ~IGameAnalytics() = default;

    virtual void GameStart(GameMode mode, TypeConstelation levelStart) = 0;
    virtual void LevelStart(const LevelAnalyticData& levelData) = 0;
    virtual void GameOver(const LevelAnalyticData& levelData) = 0;
    virtual void Retry(const LevelAnalyticData& levelData) = 0;
    virtual void Continue(const LevelAnalyticData& levelData) = 0;
    virtual void ShowContinue(const LevelAnalyticData& levelData) = 0;
    virtual void SkipLevelToHome(const LevelAnalyticData& levelData) = 0;
    virtual void SkipLevelCloseApp(const LevelAnalyticData& levelData) = 0;
    virtual void CompleteLevel(const LevelAnalyticData& levelData, bool firstTime, int starsCount) = 0;
    virtual void ConfigSfx(bool isOn) = 0;
    virtual void ConfigMusic(bool isOn) = 0;
    virtual void OpenConstelationMenu(unsigned levelsUnlock) = 0;
    virtual void ViewConstelationMenu(TypeConstelation type) = 0;
    virtual void PowerUpActivated(GameMode mode, PowerUpType type) = 0;
};

}  // namespace sv
