#pragma once
// The whole text of a file the program is pointed at (its stored settings, a scenario, a replay),
// read only when it is a regular file no larger than what such a file can sensibly be: a folder, a
// device or a fifo is refused without waiting on it, and a huge file without reading it.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileText {
    enum class Outcome { Read, Missing, TooLarge, Unreadable };
    Outcome outcome = Outcome::Read;
    std::string text;     // the whole file, when read
    std::string problem;  // otherwise what stood in the way: "No such file or directory", "larger than 64 MB"
};

// Reads at most `largest` bytes: a file with more is TooLarge, however it grows while read.
FileText readFileText(const std::filesystem::path& file, std::size_t largest);

}  // namespace engine
