#pragma once
// The music table: for each MusicType one or more clips, one picked at random per request.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "audio/ClipAsset.h"
#include "audio/MusicType.h"

namespace sv {

struct MusicDat {
    std::string name;                       ///< label for the people editing the table
    MusicType tipo = MusicType::MAIN_MENU;  ///< the track this entry plays
    std::vector<ClipAsset> audios;          ///< clip names ("synth/music_menu", "audio/theme"); never empty
};

struct MusicConfigSO {
    std::vector<MusicDat> musicList;  ///< looked up in order; the first entry of a type wins

    /// One clip of the first entry of `tipo`, chosen uniformly at random; null when there is none.
    eng::AudioClipRef GetClipMusic(MusicType tipo) const;
};

/// Entries that cannot be read, or have no clips, are left out with a warning.
void from_json(const nlohmann::json& j, MusicConfigSO& config);

}  // namespace sv
