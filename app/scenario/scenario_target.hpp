#pragma once
// What the actions of a scenario act on in a headless run, and how an action that can only be
// checked at its frame (a click on a named element) reports that it failed.

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {
class Runtime;
class HeadlessPlatform;
class InputScript;
class SimulatedServices;
}  // namespace engine

namespace reefrun {

// A bad scenario line, or an action that found nothing to act on at its frame.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScenarioTarget {
public:
    ScenarioTarget(engine::Runtime& runtime, engine::HeadlessPlatform& platform, engine::SimulatedServices& services)
        : runtime_(runtime), platform_(platform), services_(services) {}

    engine::Runtime& runtime() { return runtime_; }
    engine::HeadlessPlatform& platform() { return platform_; }
    engine::SimulatedServices& services() { return services_; }
    engine::InputScript& script();

    // Runs `step` at the start of `frame`, before the interface looks at the pointer. A
    // ScenarioError it throws ends the run; error() then names the scenario line.
    void at(long frame, std::function<void()> step);
    // The first action that failed, with its line; empty while all went well.
    const std::string& error() const { return error_; }

    // The line being scheduled, named by failures of what it schedules.
    void setLine(std::string where) { where_ = std::move(where); }

private:
    engine::Runtime& runtime_;
    engine::HeadlessPlatform& platform_;
    engine::SimulatedServices& services_;
    std::string where_;
    std::string error_;
};

}  // namespace reefrun
