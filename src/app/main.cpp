#include "app/Program.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    // Only tests read the log back.
    eng::logcapture::SetKeep(false);
    return sv::RunProgram(argc, argv);
}
