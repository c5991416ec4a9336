#include "app/Program.h"

int main(int argc, char** argv) {
    return sv::RunProgram(argc, argv);
}
