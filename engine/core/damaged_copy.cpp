/*
 * Moves a damaged file to a free, time-stamped name in the same folder and returns a phrase saying
 * how that went.
 */
#include "engine/core/damaged_copy.hpp"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

// A name beside `file` that no file has yet.
std::filesystem::path copyName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::filesystem::path name = file;
    name += std::string(".damaged-") + stamp;
    std::error_code error;
    // A second copy within the same second gets "-2", the next "-3". If the check itself fails,
    // exists returns false and the loop ends instead of throwing.
    for (int n = 2; std::filesystem::exists(name, error); ++n) {
        name = file;
        name += std::string(".damaged-") + stamp + "-" + std::to_string(n);
    }
    return name;
}

}  // namespace

std::string keepDamagedCopy(const std::filesystem::path& file) {
    const std::filesystem::path copy = copyName(file);
    if (std::rename(file.c_str(), copy.c_str()) == 0) return "kept it as " + copy.string();
    return "could not keep a copy (" + std::error_code(errno, std::generic_category()).message() + ")";
}

}  // namespace engine
