#pragma once
// The effect table: for each SoundType one or more clips, one picked at random per request.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "audio/ClipAsset.h"
#include "audio/SoundType.h"

namespace sv {

struct SfxDat {
    std::string name;                     ///< label for the people editing the table
    SoundType tipo = SoundType::NINGUNO;  ///< the effect this entry plays
    std::vector<ClipAsset> audios;        ///< clip names ("synth/block_hit_1", "audio/hit"); never empty
};

struct SfxConfigSO {
    std::vector<SfxDat> sfxList;  ///< looked up in order; the first entry of a type wins

    /// One clip of the first entry of `tipo`, chosen uniformly at random; null when there is none.
    eng::AudioClipRef GetClipSfx(SoundType tipo) const;
};

/// Entries that cannot be read, or have no clips, are left out with a warning.
void from_json(const nlohmann::json& j, SfxConfigSO& config);

}  // namespace sv
