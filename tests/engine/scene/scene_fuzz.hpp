#pragma once
// One fuzz input: load `text` as a scene in a fresh runtime, exercise what loaded, and check that a
// rejection is one well-formed message. Shared by the bounded mutation test and the libFuzzer entry
// point (LLVMFuzzerTestOneInput in scene_fuzz_target.cpp).

#include <string>
#include <string_view>

namespace scenetest {

struct FuzzOutcome {
    bool loaded = false;
    // Empty when the load behaved; otherwise what was wrong with it.
    std::string problem;
};
FuzzOutcome loadAndCheck(std::string_view text);

}  // namespace scenetest
