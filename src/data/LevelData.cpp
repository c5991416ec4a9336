/*
 * Keeps the chance of double hit points, which starts at zero for a level and grows turn by turn,
 * and maps authoring grid cells to world positions. The chance depends on StartHPDifficulty
 * running before the EndTurn calls of a level. The grid part shares no state with it.
 */
#include "data/LevelData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/JsonField.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace sv {
namespace {
constexpr float kRowStep = 0.45f;  // authoring rows, world units apart

float RoundTwoDecimals(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0);
}
}  // namespace

void LevelData::StartHPDifficulty(TypeDifficulty difficulty) {
    float add, max;
    switch (difficulty) {
        case TypeDifficulty::Easy:
            add = 0.02f, max = 0.2f;
            break;
        case TypeDifficulty::Medium:
            add = 0.05f, max = 0.4f;
            break;
        case TypeDifficulty::Hard:
            add = 0.08f, max = 0.7f;
            break;
        default:
            // An unlisted difficulty leaves all three values as they were, including the chance
            // already reached.
            return;
    }
    addHPBrickProbability = add;
    maxCurrentProbability = max;
    dobleHPBrickProbability = 0;
    eng::Log(std::string(TypeDifficultyName(difficulty)) + " max probility doble HP : " + eng::ToText(max));
}

void LevelData::EndTurn() {
    // The test precedes the addition, so the last step may pass the ceiling: on Hard, 0.64 becomes
    // about 0.72 and then stays.
    if (maxCurrentProbability > dobleHPBrickProbability) dobleHPBrickProbability += addHPBrickProbability;
}

eng::Vec3 LevelData::GetPositionStart(int x, int y) const {
    eng::Vec3 origin = Gametransform ? Gametransform->transform().position() : eng::Vec3{};
    // With the defaults this is 0.7 * 13 / 10 / 2 = 0.455.
    const float columnStep = distance * static_cast<float>(NumberofColumn) / 10.0f / 2.0f;
    return origin + eng::Vec3{static_cast<float>(x) * columnStep, static_cast<float>(y) * kRowStep, 0};
}

bool LevelData::CheckIsPostionToggle(float posX, float posY, int toggleX, int toggleY) const {
    eng::Vec3 cell = GetPositionStart(toggleX, toggleY);
    // Only the cell is rounded and the comparison is exact, so posX and posY must already hold
    // two-decimal values: column 2 at 0.91 matches 0.91f.
    return RoundTwoDecimals(cell.x) == posX && RoundTwoDecimals(cell.y) == posY;
}

void from_json(const nlohmann::json& j, LevelData& data) {
    RequireObject(j, "LevelData");
    ReadField(j, "maxCurrentProbability", data.maxCurrentProbability);
    ReadField(j, "dobleHPBrickProbability", data.dobleHPBrickProbability);
    ReadField(j, "addHPBrickProbability", data.addHPBrickProbability);
    ReadField(j, "distance", data.distance);
    ReadField(j, "NumberofRow", data.NumberofRow);
    ReadField(j, "NumberofColumn", data.NumberofColumn);
}

}  // namespace sv
