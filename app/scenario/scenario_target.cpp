/*
 * Wraps steps for the input script so that the first ScenarioError is kept with its line and asks
 * the run to quit, and steps after it do nothing.
 */
#include "app/scenario/scenario_target.hpp"

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/runtime.hpp"

namespace reefrun {

engine::InputScript& ScenarioTarget::script() { return platform_.script(); }

void ScenarioTarget::at(long frame, std::function<void()> step) {
    // where_ is copied now, since setLine replaces it before the step runs.
    script().call(std::uint64_t(frame), [this, where = where_, step = std::move(step)] {
        if (!error_.empty()) return;
        try {
            step();
        } catch (const ScenarioError& e) {
            error_ = where + ": " + e.what();
            runtime_.requestQuit();
        }
    });
}

}  // namespace reefrun
