/*
 * Passes each libFuzzer input to roundTripProblem and, when the round trip fails, prints the
 * message and aborts, which the fuzzer records as a crash.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "settings_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Memory-backed when it can be: every save syncs the file.
    static const std::filesystem::path folder =
        (std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
        ("reef-settings-fuzz-" + std::to_string(::getpid()));
    // The folder is reused by later calls, as roundTripProblem empties it first.
    const std::string problem = settingstest::roundTripProblem({reinterpret_cast<const char*>(data), size}, folder);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
