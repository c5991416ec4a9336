/*
 * Turns a constellation value into its name by using the value as an index into a fixed table.
 */
#include "data/TypeConstelation.h"

#include <array>
#include <string_view>

namespace sv {
namespace {
// Entries must stand in the order of the enumeration, since position is the only link between
// them; a name missing from the list would still compile and leave an empty string at the end.
constexpr std::array<std::string_view, kTypeConstelationCount> kNames{
    "NINGUNO",        "Tauro",    "Geminis",   "Cancer",      "Leo",        "Virgo",
    "Libra",          "Escorpio", "Sagitario", "Capricornio", "Acuario",    "Piscis",
    "Orion",          "OsaMayor", "Draco",     "Ofiuco",      "CruzDelSur", "Andromeda",
    "Aquila",         "Ara",      "ArgoNavis", "Auriga",      "Bootes",     "CanisMajor",
    "CanisMinor",     "Casiopea", "Centaurus", "Cefeo",       "Cetus",      "CoronaAutralis",
    "Corvus",         "Crater",   "Cygnus",    "Delphinus",   "Equuleus",   "Eridanus",
    "hercules",       "Hidra",    "Lepus",     "Lupus",       "Pegaso",     "Perseo",
    "PicisAustrinus", "Sagitta",  "Serpen",    "Triangulum",  "UrsaMinor",  "Aries",
    "CoronaBorealis", "Lyra",
};
}  // namespace

std::string TypeConstelationName(TypeConstelation type) {
    const int index = static_cast<int>(type);
    // Keeps the index inside the table: 1 gives "Tauro", while 50 gives "50".
    if (index < 0 || index >= kTypeConstelationCount) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

}  // namespace sv
