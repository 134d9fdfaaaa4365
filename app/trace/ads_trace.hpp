#pragma once
// Puts the advertising moments into the trace: every notification the notification handler takes
// up (an ad break's progress notice opening, "Ad Loaded" closing it) and every card the simulated
// ad network opens.

#include <optional>
#include <string>

#include "engine/core/scoped_handle.hpp"

namespace engine {
class Runtime;
class SimulatedAdNetwork;
}  // namespace engine

namespace reefrun {

class TraceWriter;

class AdsTrace {
public:
    AdsTrace(engine::Runtime& runtime, TraceWriter& trace, const engine::SimulatedAdNetwork& ads);
    AdsTrace(const AdsTrace&) = delete;
    AdsTrace& operator=(const AdsTrace&) = delete;

private:
    void look();

    engine::Runtime& runtime_;
    TraceWriter& trace_;
    const engine::SimulatedAdNetwork& ads_;
    std::string notification_;
    bool cardUp_ = false;
    engine::ScopedHandle hook_;
};

}  // namespace reefrun
