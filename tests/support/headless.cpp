/*
 * Wires clock, options, runtime and scene together in the constructor, each step needing the one
 * before; the helpers then use that scene and log.
 */
#include "support/headless.hpp"

namespace reeftest {

HeadlessTest::HeadlessTest(double step) {
    auto clock = std::make_unique<engine::FixedStepClock>(step);
    // Taken before the move below empties `clock`; this pointer doesn't own it.
    clock_ = clock.get();
    engine::RuntimeOptions options;
    options.clock = std::move(clock);
    options.echoLog = false;
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    scene_ = &runtime_->createScene("Test");
    runtime_->startScene(*scene_);
}

HeadlessTest::~HeadlessTest() = default;

engine::SceneObject& HeadlessTest::object(std::string name) { return scene_->createObject(std::move(name)); }

bool HeadlessTest::logged(const std::string& text) const {
    // Case-sensitive, within one line; text spanning two lines isn't found.
    for (const auto& line : runtime_->log().lines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace reeftest
