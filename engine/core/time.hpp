#pragma once
// The frame clock: read once per frame by the runtime, then the same for everyone in that frame.

#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds of scaled game time since the last frame, after clamping the raw duration.
    float deltaTime() const { return deltaTime_; }
    // The same without the time scale (still clamped, so a stall never jumps the interface).
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Sum of deltaTime since start.
    double time() const { return time_; }
    // Real seconds since start, neither scaled nor clamped.
    double realtimeSinceStartup() const { return realtime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    // 0 while anything holds game time still, else the scale last set.
    float timeScale() const { return freezes_ > 0 ? 0 : timeScale_; }
    // 0 freezes game time; negative values are taken as 0.
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Holds game time still until every freeze is thawed, whatever the scale is set to meanwhile:
    // an advertisement and a paused run each hold their own, so neither resumes the other early.
    void freeze() { ++freezes_; }
    void thaw() { freezes_ = freezes_ > 0 ? freezes_ - 1 : 0; }
    int freezes() const { return freezes_; }

    // Longest raw frame duration the game will see, in seconds. Usually 1/3.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds > 0 ? seconds : maximumDeltaTime_; }

    // Frames per second the desktop loop paces itself to; 0 or less means the platform default.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Fixed physics step in seconds. Usually 1/120.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0 ? seconds : fixedDeltaTime_; }

    // Starts a new frame that took `rawSeconds` of real time.
    void advance(double rawSeconds);

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double realtime_ = 0;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1;
    int freezes_ = 0;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    int targetFrameRate_ = 60;
    float fixedDeltaTime_ = 1.0f / 120.0f;
};

// Where real time comes from: the system clock on the desktop, a fixed step when headless.
class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds since the previous call (the first call returns the first frame's duration).
    virtual double tick() = 0;
};

class SteadyClock final : public Clock {
public:
    double tick() override;

private:
    std::int64_t last_ = -1;
};

// Advances by a chosen step every frame, for tests, benchmarks and headless runs.
class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(double step = 1.0 / 60.0) : step_(step) {}
    double tick() override { return step_; }
    void setStep(double step) { step_ = step; }
    double step() const { return step_; }

private:
    double step_;
};

}  // namespace engine
