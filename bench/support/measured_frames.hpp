#pragma once
// The timed loop of the whole-frame benchmarks: one runtime frame per iteration, and the heap
// allocations those frames made, per frame, as the "allocs_per_frame" counter (and those of them
// made through operator new, ours, as "new_per_frame"); with an interface, its layout passes per
// frame as "layouts_per_frame".

#include <benchmark/benchmark.h>

#include "engine/core/runtime.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/allocation_counter.hpp"

namespace benchsupport {

inline void runMeasuredFrames(benchmark::State& state, engine::Runtime& runtime) {
    const engine::UiSystem* ui = runtime.service<engine::UiSystem>();
    const std::uint64_t layoutsBefore = ui ? ui->layoutPasses() : 0;
    long long allocations = 0, byNew = 0;
    for (auto _ : state) {
        const long long before = allocationCount(), beforeByNew = allocationCountByNew();
        runtime.runFrame();
        allocations += allocationCount() - before;
        byNew += allocationCountByNew() - beforeByNew;
    }
    const double frames = double(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / frames);
    state.counters["new_per_frame"] = benchmark::Counter(double(byNew) / frames);
    if (ui) state.counters["layouts_per_frame"] = benchmark::Counter(double(ui->layoutPasses() - layoutsBefore) / frames);
}

}  // namespace benchsupport
