#pragma once
// What the effect and music tables share: reading their entries and picking a clip.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/ClipAsset.h"
#include "core/RandomExtension.h"
#include "data/JsonField.h"
#include "engine/core/Log.h"

namespace sv {

/// The readable entries ({"name", "tipo", "audios"}) of `list`; each broken or empty one is left out
/// with a warning naming `what` and the entry.
template <class Dat>
std::vector<Dat> ReadClipTable(const nlohmann::json& list, const std::string& what) {
    std::vector<Dat> out;
    if (!list.is_array()) {
        eng::LogWarning("sounds: " + what + " is not a list; it is left empty");
        return out;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string label = what + "[" + std::to_string(i) + "]";
        try {
            Dat dat;
            RequireObject(entry, "clip entry");
            ReadField(entry, "name", dat.name);
            entry.at("tipo").get_to(dat.tipo);
            if (!entry.contains("audios")) throw FieldError("audios", "missing");
            ReadField(entry, "audios", dat.audios);
            if (dat.audios.empty()) {
                eng::LogWarning("sounds: " + label + " (" + dat.name + ") has no audios; left out");
                continue;
            }
            out.push_back(std::move(dat));
        } catch (const std::exception& e) {
            eng::LogWarning("sounds: " + label + " cannot be read (" + e.what() + "); left out");
        }
    }
    return out;
}

/// One clip of the first entry of `tipo`, chosen uniformly with the effects' draws; null when there is none.
template <class Dat, class Type>
eng::AudioClipRef PickClip(const std::vector<Dat>& list, Type tipo) {
    for (const Dat& dat : list)
        if (dat.tipo == tipo) return RandomExtension::GetRngValue(dat.audios, eng::Random::Effects()).Get();
    return nullptr;
}

}  // namespace sv
