#pragma once
// Routines for other routines to wait on: delays in scaled and real time, and scene switches with
// a completion action. Each call only builds the routine; nothing happens until it is started or
// awaited.

#include <functional>
#include <string>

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

    // Loads `sceneToLoad` in place of the loaded scenes, holding it back until it is loaded; runs
    // `onComplete` while the old scenes are still the active ones, then lets the new one take over
    // (on a later frame, not awaited). A load that cannot start ends the routine with an error and
    // `onComplete` does not run; a scene that fails to build is logged by the loader and changes
    // nothing.
    static engine::Routine LoadScene(engine::Runtime& runtime, std::string sceneToLoad, std::function<void()> onComplete);
    // Unloads `sceneToLoad`, then runs `onComplete`. An unload that cannot start ends the routine
    // with an error and `onComplete` does not run.
    static engine::Routine UnLoadScene(engine::Runtime& runtime, std::string sceneToLoad,
                                       std::function<void()> onComplete);
};

}  // namespace HelperClasses
