#pragma once
// How a looping tween begins each loop after the first.

#include <cstdint>

namespace engine {

enum class LoopType : std::uint8_t {
    Restart,      // every loop runs from the start value to the target again (the default)
    Yoyo,         // odd loops run backwards, so an even loop count ends on the start value
    Incremental,  // every loop starts where the last ended and adds the same change again
};

}  // namespace engine
