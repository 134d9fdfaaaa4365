#pragma once
// Routines for other routines to wait on: delays in scaled and real time. Each call only builds
// the routine; nothing is counted until it is started or awaited.

#include "engine/core/routine.hpp"

namespace engine {
class Runtime;
}

namespace HelperClasses {

class EnumeratorHelper {
public:
    EnumeratorHelper() = delete;

    // Adds up the scaled frame time, once per frame, until the sum is greater than `maxDelay`: it
    // lasts `maxDelay` plus at most a frame, exactly one frame for 0, none for a negative or NaN
    // value, and for ever while the time scale is 0.
    static engine::Routine AddDelay(engine::Runtime& runtime, float maxDelay);
    // Whole seconds of real time, whatever the time scale: floor(`maxDelay`) + 1 of them for any
    // value from 0 up, none for a negative or NaN value.
    static engine::Routine AddOneSecRealTimeDelay(engine::Runtime& runtime, float maxDelay);
};

}  // namespace HelperClasses
