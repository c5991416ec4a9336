#pragma once
// The test driver's `dump hud`: the HUD's scores, labels, game over screen, warning and sequences.
#include <nlohmann/json.hpp>

namespace eng {
class World;
}

namespace sv {

class TestDriver;
class UIManager;

/// The HUD's state as JSON ({"hud": null} when the scene has none).
nlohmann::json DumpHud(const UIManager* ui);
/// Registers "hud" with the driver, reading the world's UIManager at each dump.
void RegisterHudDump(TestDriver& driver, const eng::World& world);

}  // namespace sv
