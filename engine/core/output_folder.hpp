#pragma once
// Every file the engine or a program writes (settings, replays, traces, screenshots) gets its
// missing folders made first, the same way for all of them.

#include <filesystem>
#include <string>

namespace engine {

// Makes `folder` and its missing parents; empty or "." is the working folder. Returns why it could
// not, or an empty text.
std::string makeOutputFolder(const std::filesystem::path& folder);

// The same for the folder a file goes to.
inline std::string makeFolderOf(const std::filesystem::path& file) { return makeOutputFolder(file.parent_path()); }

}  // namespace engine
