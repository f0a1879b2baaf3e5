// The yardstick: an SDL window that shows two pictures and then waits.
#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 750, 1334, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    for (int i = 1; i < argc; ++i)
        SDL_RenderCopy(renderer, IMG_LoadTexture(renderer, argv[i]), nullptr, nullptr);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
}
