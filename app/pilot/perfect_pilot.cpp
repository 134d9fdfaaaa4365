#include "app/pilot/perfect_pilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"

namespace reefrun {

namespace {
// Margins tried, widest first; the first that some plan keeps is flown.
constexpr float kMargins[] = {0.3f, 0.2f, 0.12f, 0.06f, 0.02f, 0.0f};
}  // namespace

PerfectPilot::PerfectPilot(engine::Runtime& runtime)
    : runtime_(runtime),
      runStarted_(CharacterController::OnCharacterInPlace(runtime_).connect<&PerfectPilot::onRunStarted>(this)) {}

// The tilt-back's own clock is not visible from outside: it restarts at every thrust and when a run
// begins, and runs one step a frame.
void PerfectPilot::followTilt(float thrustSpeed, float vy, float frameSeconds) {
    // A thrust sets the speed exactly and nothing has moved the fish since.
    if (tiltBegan_ || vy == thrustSpeed) {
        tiltSteps_ = 1;
        tiltSeconds_ = frameSeconds;
    } else if (tiltSteps_ >= 0) {
        ++tiltSteps_;
        tiltSeconds_ += frameSeconds;
    }
    tiltBegan_ = false;
}

bool PerfectPilot::wantsTap(bool holding) {
    std::optional<FlightModel> model = FlightModel::read(runtime_);
    if (!model) {
        tiltBegan_ = false;
        return false;
    }
    followTilt(model->thrustSpeed(), model->now().vy, model->frameSeconds());
    model->setTiltBack(tiltSteps_, tiltSeconds_);
    if (!planner_) planner_.emplace(int(std::ceil(kLookAheadSeconds / model->frameSeconds())));
    ++framesSincePlan_;
    for (const float margin : kMargins) {
        FlightPlan plan = planner_->search(*model, margin, holding ? 2 : 1);
        if (!plan.found) continue;
        clearance_ = plan.clearance;
        plan_ = std::move(plan.taps);
        framesSincePlan_ = 0;
        break;
    }
    // A plan that reaches the horizon may still end where no later one goes on; then the last one
    // found is followed, while the horizon moves on and finds a way out.
    if (framesSincePlan_ > 0) clearance_ = -1;
    const int now = framesSincePlan_ + 1;
    return std::find(plan_.begin(), plan_.end(), now) != plan_.end() && !holding;
}

}  // namespace reefrun
