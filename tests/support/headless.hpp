#pragma once
// The fixture every suite builds on: a real runtime on a fixed-step clock, its log recorded and
// kept off the console, and one running scene to put objects in.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/runtime.hpp"

namespace reeftest {

// A runtime on a fixed-step clock that keeps its log off the console: the fixture's, or a second
// one beside it (the ghost's game) with no scene yet.
std::unique_ptr<engine::Runtime> quietRuntime(double step = 1.0 / 60.0);

class HeadlessTest : public ::testing::Test {
protected:
    explicit HeadlessTest(double step = 1.0 / 60.0);
    ~HeadlessTest() override;

    engine::Runtime& runtime() { return *runtime_; }
    engine::Scene& scene() { return *scene_; }
    engine::FixedStepClock& clock() { return *clock_; }

    // A new active object in the running scene (its components come to life as they are added).
    engine::SceneObject& object(std::string name = "Object");
    void frames(int n) { runtime_->runFrames(n); }
    // True when some log line contains `text`.
    bool logged(const std::string& text) const;

    std::unique_ptr<engine::Runtime> runtime_;
    engine::FixedStepClock* clock_ = nullptr;
    engine::Scene* scene_ = nullptr;
};

}  // namespace reeftest
