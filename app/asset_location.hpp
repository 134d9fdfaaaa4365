#pragma once
// Where the game's assets (scenes, sprites, sounds) are, found from the executable's own folder so
// that an installed or copied game runs from anywhere.

#include <filesystem>

namespace reefrun {

// The first of these that holds a `scenes` folder:
//  - `fromEnvironment` (REEFRUN_ASSETS) when set and not empty; no other folder is tried then, so a
//    mistyped value is an error instead of silently playing other assets;
//  - `assets` next to the executable (the build folder links it to the source tree);
//  - the installed data folder, at the same place relative to the executable as at install time.
// Throws std::runtime_error naming the folders it tried.
std::filesystem::path findAssetRoot(const std::filesystem::path& executableFolder, const char* fromEnvironment);

// The folder of the running executable.
std::filesystem::path executableFolder();

}  // namespace reefrun
