#pragma once
// The test driver's reach into the user interface: `press NAME` presses any button or switch on
// screen by its object's name, and `dump ui` lists the panels on screen, the overlays in the order
// they opened, every button and switch on screen with whether a press would take and its rectangle
// in window coordinates (CSS pixels in the browser), every label on screen with its letters' size in
// the same units, and the sound effects and music switches.
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class World;
}

namespace sv {

class TestDriver;

/// The interface as JSON: {"ui": {"scene", "panels", "overlays", "buttons", "toggles", "texts", "audio"}}.
nlohmann::json DumpUi(const eng::World& world);
/// Presses the first button or switch of that name that takes the press; false when none does.
bool PressByName(const eng::World& world, const std::string& name);
/// Registers "ui" and the press handler with the driver, reading the world at each use.
void RegisterUiDriver(TestDriver& driver, const eng::World& world);

}  // namespace sv
