// Draws each way in which the game draws once, for the renderer named, and leaves.
#include "platform/sdl/warm_up.h"

int main(int argc, char** argv) {
    return argc == 2 ? sdl::warmUp(argv[1]) : 2;
}
