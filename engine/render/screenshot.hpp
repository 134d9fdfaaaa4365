#pragma once
// Writes what `renderer` has drawn so far (its whole output) to a PNG file. Call it after the frame
// is drawn and before it is presented. False, with the reason in `error`, when it cannot.

#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace engine {

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error);

}  // namespace engine
