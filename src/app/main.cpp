/*
 * Starts the SDL host with boot as the function that fills the object tree.
 */
#include "app/boot.h"
#include "platform/sdl/host.h"

int main() {
    return sdl::run("夜归人", boot);
}
