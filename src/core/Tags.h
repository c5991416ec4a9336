#pragma once
// Tags by which contact handlers tell balls and blocks apart.

namespace sv {

struct Tags {
    static constexpr const char* BALL = "Ball";
    static constexpr const char* BLOCK = "Block";
};

}  // namespace sv
