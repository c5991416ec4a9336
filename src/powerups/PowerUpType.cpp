/*
 * Turns a power-up type into its enumeration name.
 */
#include "powerups/PowerUpType.h"

namespace sv {

std::string ToString(PowerUpType type) {
    // There is no default label, so compilers can warn when a new enumerator is left out.
    switch (type) {
        case PowerUpType::SuperBall:
            return "SuperBall";
        case PowerUpType::RowDestroy:
            return "RowDestroy";
        case PowerUpType::ObstacleDestroy:
            return "ObstacleDestroy";
        case PowerUpType::AddBalls:
            return "AddBalls";
        case PowerUpType::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace sv
