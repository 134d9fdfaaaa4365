#pragma once
// The playing state and settings that tweens and sequences share.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct Playback {
    float delay = 0;  // seconds before the run starts
    bool autoKill = true;
    bool unscaledTime = false;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::uint32_t callbackRevision = 0;  // bumped by every callback setter
    std::string label;                   // names the owner in logged callback failures

    double position = 0;  // seconds into the current run, delay included
    bool playing = true;  // false while paused
    bool started = false; // the delay is over and the start callback has run
    bool complete = false;
    std::uint32_t run = 0;         // bumped by every restart, so a step can tell it was restarted under it
    std::uint64_t heldUpdate = 0;  // made or restarted during this update: first moves in the next one

    void rewind() {
        position = 0;
        playing = true;
        started = false;
        complete = false;
        ++run;
    }
};

}  // namespace engine
