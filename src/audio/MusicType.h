#pragma once
// The game's music tracks, asked for by symbolic name; stored as int.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sv {

enum class MusicType {
    MAIN_MENU = 0,  ///< the main menu starts (and keeps playing during play)
    GAMEPLAY = 1,
};
inline constexpr int kMusicTypeCount = 2;

/// The enumeration name ("MAIN_MENU"), or the number for a value outside it.
std::string ToString(MusicType type);
/// Read from a name ("MAIN_MENU") or a number (0); anything else throws json::type_error.
void from_json(const nlohmann::json& j, MusicType& type);

}  // namespace sv
