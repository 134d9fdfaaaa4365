#pragma once
// Writes a file so that it is always either the old or the new version: a temporary file beside
// it, written, flushed to the disk, renamed over the old one, and the folder flushed too. Only a
// regular file (or a link) is replaced: a device or a fifo of that name is an error.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// One file written that way again and again: its folder and temporary name are worked out once, so
// a write that succeeds allocates nothing.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path file);

    // Makes the folder if needed. Returns what went wrong, or "" when the file is written.
    std::string write(std::string_view text) const;

private:
    std::filesystem::path file_, folder_, temporary_;
};

// Makes the folder if needed. Returns what went wrong, or "" when the file is written.
std::string writeFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
