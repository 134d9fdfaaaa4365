// Build-time tool: writes an SVG as a square PNG of a given size (the installed icon sizes).
//   rasterise_svg IN.svg SIZE OUT.png

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: rasterise_svg IN.svg SIZE OUT.png\n", stderr);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 1 || size > 4096) {
        std::fprintf(stderr, "rasterise_svg: bad size %s\n", argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* image = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in) SDL_RWclose(in);
    if (!image || IMG_SavePNG(image, argv[3]) != 0) {
        std::fprintf(stderr, "rasterise_svg: %s: %s\n", argv[1], SDL_GetError());
        if (image) SDL_FreeSurface(image);
        return 1;
    }
    SDL_FreeSurface(image);
    return 0;
}
