/*
 * Writes a layer pair into both rows of the shared bit matrix and bumps its version, which keeps
 * lookups symmetric.
 */
#include "engine/physics/CollisionMatrix.h"

namespace eng {

void CollisionMatrix::Set(int a, int b, bool collide) {
    auto set = [collide](uint32_t& row, int bit) {
        if (collide) {
            row |= 1u << bit;
        } else {
            row &= ~(1u << bit);
        }
    };
    set(rows_[static_cast<unsigned>(a)], b);
    set(rows_[static_cast<unsigned>(b)], a);
    ++version_;
}

}  // namespace eng
