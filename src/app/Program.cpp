#include "app/Program.h"

#include "engine/scene/World.h"

namespace sv {
int RunProgram(int, char**) {
    eng::World world;
    world.Frame(1.0f / 60.0f);
    return 0;
}
}  // namespace sv
