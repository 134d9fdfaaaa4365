/*
 * Picks the asset folder by testing directories on disk, and finds the executable's folder through
 * SDL. The two functions don't call each other: findAssetRoot takes the folder and the environment
 * value as arguments.
 */
#include "app/asset_location.hpp"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <array>
#include <stdexcept>
#include <string>

#include "app/build_info.hpp"

namespace reefrun {

namespace {

bool holdsScenes(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error_code overload a missing or unreadable path counts as false instead of
    // throwing, so the search can go on to the next candidate.
    return std::filesystem::is_directory(folder / "scenes", error);
}

}  // namespace

std::filesystem::path findAssetRoot(const std::filesystem::path& executableFolder, const char* fromEnvironment) {
    if (fromEnvironment && *fromEnvironment) {
        const std::filesystem::path chosen(fromEnvironment);
        if (holdsScenes(chosen)) return chosen;
        throw std::runtime_error("REEFRUN_ASSETS is " + chosen.string() + ", which holds no scenes folder");
    }
    const std::array<std::filesystem::path, 2> candidates{
        executableFolder / "assets", (executableFolder / kInstalledAssetsFromExecutable).lexically_normal()};
    std::string tried;
    for (const std::filesystem::path& folder : candidates) {
        if (holdsScenes(folder)) return folder;
        tried += ' ';
        tried += folder.string();
    }
    throw std::runtime_error("the game's assets are not installed: no scenes folder in" + tried +
                             " (REEFRUN_ASSETS names another folder)");
}

std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();
    // SDL returns null when it can't tell the folder; the working directory stands in. Otherwise
    // the string is ours to free, once the path has copied it.
    if (!base) return std::filesystem::current_path();
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace reefrun
