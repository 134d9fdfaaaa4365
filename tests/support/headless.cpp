/*
 * Builds a runtime whose clock advances by a fixed step, then creates and starts one scene in it.
 * Objects are added to that scene, and log checks scan the runtime's recorded lines for a
 * substring.
 */
#include "support/headless.hpp"

namespace reeftest {

std::unique_ptr<engine::Runtime> quietRuntime(double step) {
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::FixedStepClock>(step);
    options.echoLog = false;
    return std::make_unique<engine::Runtime>(std::move(options));
}

HeadlessTest::HeadlessTest(double step) : runtime_(quietRuntime(step)) {
    // The unchecked downcast holds only because quietRuntime installs a FixedStepClock.
    clock_ = &static_cast<engine::FixedStepClock&>(runtime_->clock());
    scene_ = &runtime_->createScene("Test");
    runtime_->startScene(*scene_);
}

HeadlessTest::~HeadlessTest() = default;

engine::SceneObject& HeadlessTest::object(std::string name) { return scene_->createObject(std::move(name)); }

bool HeadlessTest::logged(const std::string& text) const {
    for (const auto& line : runtime_->log().lines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace reeftest
