// One steady frame of the engine core: 1,000 components ticking, 1,000 routines waiting a frame and
// an event raised with 100 callbacks; and the frame cost of objects that do nothing. Reports the time per frame and the heap allocations per frame
// (the target is 0: ticking, resuming a routine and raising an event allocate nothing).

#include <benchmark/benchmark.h>

#include "support/allocation_counter.hpp"

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/runtime.hpp"

// ---- The scene of the frame ---------------------------------------------------------------------

namespace {

constexpr int kTickers = 1000;
constexpr int kRoutines = 1000;
constexpr int kCallbacks = 100;

// Moves its object a little every frame.
class Ticker : public engine::Component {
protected:
    void Update() override {
        engine::Transform& t = transform();
        t.setLocalPosition(t.localPosition() + engine::Vec3{runtime().time().deltaTime(), 0, 0});
    }
};

struct Listener {
    long heard = 0;
    void hear(int n) { heard += n; }
};

// Raises its event once per frame.
class Raiser : public engine::Component {
public:
    engine::Event<int> tick;

protected:
    void Update() override { tick.raise(1); }
};

engine::Routine waitFrames(long& steps) {
    while (true) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

engine::RuntimeOptions quietSixtyHertz() {
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
    options.echoLog = false;
    return options;
}

void SteadyCoreFrame(benchmark::State& state) {
    engine::Runtime runtime(quietSixtyHertz());
    engine::Scene& scene = runtime.createScene("Bench");
    runtime.startScene(scene);

    for (int i = 0; i < kTickers; ++i) scene.createObject("Ticker").addComponent<Ticker>();
    long steps = 0;
    auto& host = scene.createObject("Routines").addComponent<Ticker>();
    for (int i = 0; i < kRoutines; ++i) host.startRoutine(waitFrames(steps));
    auto& raiser = scene.createObject("Raiser").addComponent<Raiser>();
    std::vector<Listener> listeners(kCallbacks);
    for (Listener& l : listeners) raiser.tick += engine::Delegate<int>::bind<&Listener::hear>(&l);

    runtime.runFrames(3);  // starts, first resumes, buffers at their steady size

    long allocations = 0;
    for (auto _ : state) {
        const long before = benchsupport::allocationCount();
        runtime.runFrame();
        allocations += benchsupport::allocationCount() - before;
    }
    // Every frame (3 to warm up, then the measured ones) must have done all of its work.
    const long frames = 3 + long(state.iterations());
    if (steps != kRoutines * (frames + 1) || listeners.back().heard != frames) {
        state.SkipWithError("a routine or a callback missed a frame");
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

// Scene objects that only hold a component without a frame tick (art, colliders, layout), as most
// of the game's are: what each costs a frame by being there. `per_object` is the frame's time over
// the object count.
class Inert : public engine::Component {};

void InertObjectsFrame(benchmark::State& state) {
    engine::Runtime runtime(quietSixtyHertz());
    engine::Scene& scene = runtime.createScene("Bench");
    runtime.startScene(scene);
    const auto count = state.range(0);
    for (long i = 0; i < count; ++i) scene.createObject("Inert").addComponent<Inert>();
    runtime.runFrames(3);
    for (auto _ : state) runtime.runFrame();
    state.counters["per_object"] = benchmark::Counter(double(count) * double(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(SteadyCoreFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(InertObjectsFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
