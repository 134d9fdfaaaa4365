#pragma once
// When the program started, for the start-up figure of --stats: taken while its statics are made,
// right after the dynamic loader (which takes about a millisecond here).

#include <chrono>

namespace reefrun {

std::chrono::steady_clock::time_point launchTime();

}  // namespace reefrun
