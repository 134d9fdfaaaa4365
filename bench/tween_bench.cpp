// Per-frame cost of running tweens, and proof that running and restarting kept tweens does not
// touch the heap: every allocation of the process is counted, and each benchmark reports the
// count made inside its timed loop ("allocs", expected 0).

#include <benchmark/benchmark.h>

#include "support/allocation_counter.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tween_manager.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Bench {
    engine::Log log;
    engine::Random random{1};
    engine::TweenManager tweens{random, log};
    Bench() { log.setEcho(false); }
};

template <class T>
engine::Accessor<T> at(T& value) {
    return {[&value] { return value; }, [&value](T v) { value = v; }, {}};
}

// A mix of the tweens the interface runs: scales, rotations, slides and shakes, looping
// endlessly so that all of them run in every measured frame.
void makeRunningTweens(Bench& bench, int count, std::vector<engine::Vec3>& scales, std::vector<engine::Quat>& rotations,
                       std::vector<engine::Vec2>& positions) {
    scales.assign(std::size_t(count), engine::Vec3::one());
    rotations.assign(std::size_t(count), engine::Quat::identity());
    positions.assign(std::size_t(count), engine::Vec2{});
    for (int i = 0; i < count; ++i) {
        const auto n = std::size_t(i);
        engine::Tween tween;
        switch (i % 4) {
            case 0: tween = bench.tweens.value(at(scales[n]), engine::Vec3{2, 2, 2}, 0.7f); break;
            case 1: tween = bench.tweens.rotation(at(rotations[n]), {0, 0, 270}, 1.3f, engine::RotateMode::FastBeyond360); break;
            case 2: tween = bench.tweens.anchoredPosition(at(positions[n]), {300, 40}, 0.9f, true); break;
            default: tween = bench.tweens.shakeScale(at(scales[n]), 0.5f, engine::ShakeSettings{}); break;
        }
        tween.setEase(engine::Ease::OutBack).setLoops(-1, engine::LoopType::Yoyo).onComplete([] {});
    }
}

void BM_ThousandRunningTweensPerFrame(benchmark::State& state) {
    Bench bench;
    std::vector<engine::Vec3> scales;
    std::vector<engine::Quat> rotations;
    std::vector<engine::Vec2> positions;
    makeRunningTweens(bench, int(state.range(0)), scales, rotations, positions);
    bench.tweens.update(kFrame, kFrame);  // every tween has started and read its start value
    const long long before = benchsupport::allocationCount();
    for (auto _ : state) {
        bench.tweens.update(kFrame, kFrame);
        benchmark::DoNotOptimize(scales.data());
    }
    state.counters["allocs"] = double(benchsupport::allocationCount() - before);
    state.counters["tweens"] = double(bench.tweens.tweenCount());
}
BENCHMARK(BM_ThousandRunningTweensPerFrame)->Arg(1000);

// A kept tween (auto-kill off) replayed over and over, as an interface component replays its
// pop-in: restart, then run it to completion through its callbacks.
void BM_RestartKeptTween(benchmark::State& state) {
    Bench bench;
    engine::Vec3 scale = engine::Vec3::one();
    int completions = 0;
    const engine::Tween tween = bench.tweens.value(at(scale), engine::Vec3{1.2f, 1.2f, 1.2f}, 0.25f)
                                    .setDelay(0.05f)
                                    .setEase(engine::Ease::OutBack)
                                    .setAutoKill(false)
                                    .onStart([] {})
                                    .onComplete([&completions] { ++completions; });
    for (int i = 0; i < 20; ++i) bench.tweens.update(kFrame, kFrame);
    const long long before = benchsupport::allocationCount();
    for (auto _ : state) {
        tween.restart();
        for (int i = 0; i < 20; ++i) bench.tweens.update(kFrame, kFrame);
    }
    state.counters["allocs"] = double(benchsupport::allocationCount() - before);
    state.counters["completions"] = double(completions);
}
BENCHMARK(BM_RestartKeptTween);

// A kept sequence of three tweens replayed, as a kept menu animation is.
void BM_RestartKeptSequence(benchmark::State& state) {
    Bench bench;
    engine::Vec3 scale = engine::Vec3::one();
    engine::Vec2 position;
    const engine::TweenSequence sequence =
        bench.tweens.sequence()
            .append(bench.tweens.anchoredPosition(at(position), {0, 200}, 0.1f))
            .append(bench.tweens.value(at(scale), engine::Vec3{1.3f, 1.3f, 1.3f}, 0.1f).setDelay(0.05f))
            .append(bench.tweens.shakeScale(at(scale), 0.1f, engine::ShakeSettings{}))
            .setAutoKill(false);
    for (int i = 0; i < 30; ++i) bench.tweens.update(kFrame, kFrame);
    const long long before = benchsupport::allocationCount();
    for (auto _ : state) {
        sequence.restart();
        for (int i = 0; i < 30; ++i) bench.tweens.update(kFrame, kFrame);
    }
    state.counters["allocs"] = double(benchsupport::allocationCount() - before);
}
BENCHMARK(BM_RestartKeptSequence);

// Making a tween is where allocations may go: accessors and callbacks that capture more than
// std::function holds inline (two pointers) take one each. The callback here captures four, so
// about one allocation per tween made shows the counter above does see the heap.
void BM_MakeAndKillTween(benchmark::State& state) {
    Bench bench;
    engine::Vec3 scale = engine::Vec3::one();
    int a = 0, b = 0, c = 0, d = 0;
    const long long before = benchsupport::allocationCount();
    for (auto _ : state) {
        bench.tweens.value(at(scale), engine::Vec3{2, 2, 2}, 0.3f).onComplete([&a, &b, &c, &d] { a = b = c = d; }).kill();
    }
    state.counters["allocs"] = benchmark::Counter(double(benchsupport::allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeAndKillTween);

}  // namespace
