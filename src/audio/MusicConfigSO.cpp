/*
 * Applies the shared clip-table helpers to music entries; a missing "musicList" key gives an empty
 * table without a warning.
 */
#include "audio/MusicConfigSO.h"

#include "audio/ClipTable.h"

namespace sv {

eng::AudioClipRef MusicConfigSO::GetClipMusic(MusicType tipo) const {
    return PickClip(musicList, tipo);
}

void from_json(const nlohmann::json& j, MusicConfigSO& config) {
    config.musicList = ReadClipTable<MusicDat>(j.value("musicList", nlohmann::json::array()), "musicList");
}

}  // namespace sv
