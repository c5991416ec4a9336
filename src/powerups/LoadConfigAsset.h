#pragma once
// Reads a configuration asset from resources/config with its from_json. A missing or broken file
// gives a warning and the asset's defaults, so the game goes on without that data.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace sv {

/// `what` names the consequence in the warning ("no power-up rewards").
template <class T>
T LoadConfigAsset(const std::string& resource, const std::string& what) {
    auto text = eng::Resources::LoadText(resource);
    if (!text) return T{};
    auto j = eng::jsontext::ParseOrDiscarded(*text);
    if (j.is_discarded() || !j.is_object()) {
        eng::LogWarning(resource + " is not a JSON object; " + what);
        return T{};
    }
    try {
        return j.get<T>();
    } catch (const std::exception& e) {
        eng::LogWarning(resource + " cannot be read (" + e.what() + "); " + what);
        return T{};
    }
}

}  // namespace sv
