/*
 * Replaces a file in stages: check the target, make the folder, fill and flush a temporary file,
 * rename it, flush the folder. Problems travel as text, where an empty string means success, and
 * the first one is the one returned. The target keeps its old contents until the rename.
 */
#include "engine/core/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/output_folder.hpp"

namespace engine {

namespace {

std::string errnoText() { return std::error_code(errno, std::generic_category()).message(); }

// A write may take fewer bytes than offered: if 4 of 10 go out, the remaining 6 are offered on the
// next round.
std::string writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const auto count = ::write(fd, text.data(), text.size());
        if (count < 0) {
            // A signal arrived before any byte was written, so the same text is tried again.
            if (errno == EINTR) continue;
            return "write failed: " + errnoText();
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

}  // namespace

// The folder and temporary name are built from file_, not from the moved-out parameter, so file_
// must stay declared first. A bare name such as "a.txt" has no parent and uses ".".
AtomicFile::AtomicFile(std::filesystem::path file)
    : file_(std::move(file)),
      folder_(file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".")),
      temporary_(file_) {
    temporary_ += ".tmp";
}

std::string writeFileAtomically(const std::filesystem::path& file, std::string_view text) { return AtomicFile(file).write(text); }

std::string AtomicFile::write(std::string_view text) const {
    // The rename would put a file in place of a device or a fifo (as root, /dev/full itself).
    struct stat status {};
    // lstat looks at a link itself, not at what it points to. A file that does not exist yet
    // passes too.
    if (::lstat(file_.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
        return "not a regular file, left as it was";
    }
    if (std::string problem = makeOutputFolder(folder_); !problem.empty()) return problem;

    const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + temporary_.string() + ": " + errnoText();
    std::string problem = writeAll(fd, text);
    if (problem.empty() && ::fsync(fd) != 0) problem = "fsync failed: " + errnoText();
    // Closes even after a failed write, to release the descriptor, but keeps the earlier problem's
    // text.
    if (::close(fd) != 0 && problem.empty()) problem = "close failed: " + errnoText();
    if (problem.empty() && ::rename(temporary_.c_str(), file_.c_str()) != 0) problem = "rename failed: " + errnoText();
    if (!problem.empty()) {
        ::unlink(temporary_.c_str());
        return problem;
    }

    // The rename itself lives in the folder; without this a power cut could still bring back the old file.
    const int folderFd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new contents are already in place here, so an error from now on means only that the
    // rename may not survive a power cut.
    if (folderFd < 0) return "cannot open folder " + folder_.string() + ": " + errnoText();
    if (::fsync(folderFd) != 0 && errno != EINVAL) problem = "fsync of folder failed: " + errnoText();
    ::close(folderFd);
    return problem;
}

}  // namespace engine
