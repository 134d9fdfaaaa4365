// The floor of windowed drawing cost: a window the game's size that only clears and presents, paced
// like the game. The game's window CPU, memory and start-up are read against this program's,
// measured side by side. Prints a line when its first frame is shown, as the game's --stats does.
//
//   present_floor [WIDTH HEIGHT] [--texture]   (--texture also draws one full-window opaque texture)

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/backend/sdl/frame_pacer.hpp"

namespace {

const std::chrono::steady_clock::time_point kLaunched = std::chrono::steady_clock::now();

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    bool texture = false;
    int numbers = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--texture") == 0) texture = true;
        else if (numbers == 0 && ++numbers) width = std::atoi(argv[i]);
        else if (numbers == 1 && ++numbers) height = std::atoi(argv[i]);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_Texture* fill = nullptr;
    if (texture) {
        fill = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_SetTextureBlendMode(fill, SDL_BLENDMODE_NONE);
    }
    engine::FramePacer pacer;
    for (bool running = true, first = true; running; first = false) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) running = running && event.type != SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (fill) SDL_RenderCopy(renderer, fill, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (first) {
            std::printf("first frame presented %.1f ms after launch\n",
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLaunched).count());
            std::fflush(stdout);
        }
        pacer.waitForNextFrame(60);
    }
    if (fill) SDL_DestroyTexture(fill);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
