#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Five seconds of play: the start, the glide and the first obstacles.
    const gametest::PlayOutcome outcome = gametest::playScene({reinterpret_cast<const char*>(data), size}, 300);
    if (!outcome.problem.empty()) {
        std::fprintf(stderr, "%s\n", outcome.problem.c_str());
        std::abort();
    }
    return 0;
}
