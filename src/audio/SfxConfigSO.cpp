/*
 * Applies the shared clip-table helpers to effect entries; a missing "sfxList" key gives an empty
 * table without a warning.
 */
#include "audio/SfxConfigSO.h"

#include "audio/ClipTable.h"

namespace sv {

eng::AudioClipRef SfxConfigSO::GetClipSfx(SoundType tipo) const {
    return PickClip(sfxList, tipo);
}

void from_json(const nlohmann::json& j, SfxConfigSO& config) {
    config.sfxList = ReadClipTable<SfxDat>(j.value("sfxList", nlohmann::json::array()), "sfxList");
}

}  // namespace sv
