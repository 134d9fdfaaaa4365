#include "engine/core/file_text.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMegabyte = std::size_t(1) << 20;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0) return std::to_string(bytes / kMegabyte) + " MB";
    return std::to_string(bytes) + " bytes";
}

FileText failed(FileText::Outcome outcome, std::string problem) { return {outcome, {}, std::move(problem)}; }

}  // namespace

FileText readFileText(const std::filesystem::path& file, std::size_t largest) {
    // Without O_NONBLOCK, opening a fifo would wait for a writer that may never come.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        return failed(error == ENOENT ? FileText::Outcome::Missing : FileText::Outcome::Unreadable, errnoText(error));
    }
    struct stat status {};
    FileText read;
    if (::fstat(fd, &status) != 0) {
        read = failed(FileText::Outcome::Unreadable, errnoText(errno));
    } else if (S_ISDIR(status.st_mode)) {
        read = failed(FileText::Outcome::Unreadable, errnoText(EISDIR));
    } else if (!S_ISREG(status.st_mode)) {
        read = failed(FileText::Outcome::Unreadable, "not a regular file");
    } else if (std::uintmax_t(status.st_size) > largest) {
        read = failed(FileText::Outcome::TooLarge, "larger than " + sizeText(largest));
    } else {
        read.text.resize(std::size_t(status.st_size));
        std::size_t have = 0;
        for (;;) {
            // At the size the file had, a small read looks for its end: growing the text to look
            // would double what a big file keeps for as long as it is held.
            char beyond[4096];
            const bool full = have == read.text.size();
            const auto count = full ? ::read(fd, beyond, sizeof beyond)
                                    : ::read(fd, read.text.data() + have, read.text.size() - have);
            if (count == 0) break;
            if (count < 0) {
                if (errno == EINTR) continue;
                read = failed(FileText::Outcome::Unreadable, errnoText(errno));
                break;
            }
            // So is a file that grew past the limit while it was read.
            if (have + std::size_t(count) > largest) {
                read = failed(FileText::Outcome::TooLarge, "larger than " + sizeText(largest));
                break;
            }
            if (full) read.text.append(beyond, std::size_t(count));
            have += std::size_t(count);
        }
        if (read.outcome == FileText::Outcome::Read) read.text.resize(have);
    }
    ::close(fd);
    return read;
}

}  // namespace engine
