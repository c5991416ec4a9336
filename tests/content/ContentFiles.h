#pragma once
// Reading the shipped content files straight from the source tree, independent of the game's loaders.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/TypeConstelation.h"

namespace content {

inline std::string ResourcePath(const std::string& relative) {
    return std::string(STARVOLLEY_SOURCE_RESOURCES) + "/" + relative;
}

/// The parsed file, or null after recording a test failure that names the file.
inline nlohmann::json LoadJson(const std::string& relative) {
    std::ifstream in(ResourcePath(relative), std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "missing content file " << relative;
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) ADD_FAILURE() << "not valid JSON: " << relative;
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

/// The names of TypeConstelation 1..49, in value order (index 0 is NINGUNO), as the game names them.
inline const std::array<std::string, sv::kTypeConstelationCount> kConstellationNames = [] {
    std::array<std::string, sv::kTypeConstelationCount> names;
    for (int i = 0; i < sv::kTypeConstelationCount; ++i)
        names[static_cast<size_t>(i)] = sv::TypeConstelationName(static_cast<sv::TypeConstelation>(i));
    return names;
}();

}  // namespace content
