/*
 * Samples the steady clock once during static initialisation; launchTime() hands that instant back
 * afterwards.
 */
#include "app/stats/launch_time.hpp"

namespace reefrun {

namespace {

const std::chrono::steady_clock::time_point kLaunched = std::chrono::steady_clock::now();

}  // namespace

std::chrono::steady_clock::time_point launchTime() { return kLaunched; }

}  // namespace reefrun
