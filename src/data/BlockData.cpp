/*
 * Converts block records between JSON and BlockData. Positions stay as text when read and are
 * parsed at each request, and a kind that cannot be read is marked instead of stopping the load.
 */
#include "data/BlockData.h"

#include <nlohmann/json.hpp>

#include "data/JsonField.h"
#include "data/SpanishNumber.h"

namespace sv {
namespace {
// The text of a position: a string as it stands, anything else as its JSON text (1.5 stays "1.5",
// which is no Spanish number, so the record is reported rather than misread).
std::string PositionText(const nlohmann::json& j, const char* key) {
    // The caller has already returned for anything but an object, so this searches its keys; a
    // missing or null position becomes empty text.
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

std::optional<float> BlockData::TryGetX() const {
    return SpanishNumber::Parse(posX);
}
std::optional<float> BlockData::TryGetY() const {
    return SpanishNumber::Parse(posY);
}
// A result of 0 may be a real zero or unreadable text; TryGetX tells them apart.
float BlockData::GetX() const {
    return TryGetX().value_or(0.0f);
}
float BlockData::GetY() const {
    return TryGetY().value_or(0.0f);
}

void from_json(const nlohmann::json& j, BlockData& block) {
    block = BlockData{};
    if (!j.is_object()) {
        // -1 lies below CellType::Block, so IsKnownCellType rejects it, whereas the default kind
        // would pass as a plain block.
        block.blockType = static_cast<CellType>(-1);
        return;
    }
    try {
        ReadField(j, "blockType", block.blockType);
    } catch (const FieldError&) {
        block.blockType = static_cast<CellType>(-1);
    }
    if (auto it = j.find("posCell"); it != j.end() && it->is_string()) block.posCell = it->get<std::string>();
    block.posX = PositionText(j, "posX");
    block.posY = PositionText(j, "posY");
    if (auto it = j.find("relationShip"); it != j.end() && it->is_array())
        for (const auto& cell : *it)
            if (cell.is_string()) block.relationShip.push_back(cell.get<std::string>());
}

void to_json(nlohmann::json& j, const BlockData& block) {
    // The kind is written as its number, so a record marked -1 stays marked when saved.
    j = nlohmann::json{{"blockType", static_cast<int>(block.blockType)},
                       {"posCell", block.posCell},
                       {"posX", block.posX},
                       {"posY", block.posY},
                       {"relationShip", block.relationShip}};
}

}  // namespace sv
