/*
 * Converts music types to and from text through one constant table shared by both directions.
 */
#include "audio/MusicType.h"

#include "audio/EnumTable.h"

namespace sv {
namespace {
// A name's position is its enumeration value, so GAMEPLAY must stay at index 1.
constexpr EnumTable<MusicType, kMusicTypeCount> kTable{{"MAIN_MENU", "GAMEPLAY"}};
}  // namespace

std::string ToString(MusicType type) {
    return kTable.Name(type);
}
void from_json(const nlohmann::json& j, MusicType& type) {
    type = kTable.Read(j);
}

}  // namespace sv
