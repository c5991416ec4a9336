#pragma once
// Reading the shipped content files straight from the source tree, independent of the game's loaders.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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

/// The names of TypeConstelation 1..49, in value order (index 0 is NINGUNO).
inline constexpr std::array<const char*, 50> kConstellationNames = {
    "NINGUNO",        "Tauro",    "Geminis",   "Cancer",      "Leo",        "Virgo",
    "Libra",          "Escorpio", "Sagitario", "Capricornio", "Acuario",    "Piscis",
    "Orion",          "OsaMayor", "Draco",     "Ofiuco",      "CruzDelSur", "Andromeda",
    "Aquila",         "Ara",      "ArgoNavis", "Auriga",      "Bootes",     "CanisMajor",
    "CanisMinor",     "Casiopea", "Centaurus", "Cefeo",       "Cetus",      "CoronaAutralis",
    "Corvus",         "Crater",   "Cygnus",    "Delphinus",   "Equuleus",   "Eridanus",
    "hercules",       "Hidra",    "Lepus",     "Lupus",       "Pegaso",     "Perseo",
    "PicisAustrinus", "Sagitta",  "Serpen",    "Triangulum",  "UrsaMinor",  "Aries",
    "CoronaBorealis", "Lyra"};

}  // namespace content
