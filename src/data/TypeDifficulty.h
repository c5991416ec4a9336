#pragma once
// Difficulty of a level: selects the double-hit-point rule and the Endless draw order.

namespace sv {

enum class TypeDifficulty : int { Easy = 0, Medium = 1, Hard = 2 };

/// "Easy", "Medium", "Hard", or "" for a number that names none.
constexpr const char* TypeDifficultyName(TypeDifficulty difficulty) {
    switch (difficulty) {
        case TypeDifficulty::Easy:
            return "Easy";
        case TypeDifficulty::Medium:
            return "Medium";
        case TypeDifficulty::Hard:
            return "Hard";
    }
    return "";
}

}  // namespace sv
