#pragma once
// Writes a file so that it is always either the old or the new version: a temporary file beside
// it, written, flushed to the disk, renamed over the old one, and the folder flushed too.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Makes the folder if needed. Returns what went wrong, or "" when the file is written.
std::string writeFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
