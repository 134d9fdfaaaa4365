#pragma once
// The timed loop of the whole-frame benchmarks: one runtime frame per iteration, and the heap
// allocations those frames made, per frame, as the "allocs_per_frame" counter.

#include <benchmark/benchmark.h>

#include "engine/core/runtime.hpp"
#include "support/allocation_counter.hpp"

namespace benchsupport {

inline void runMeasuredFrames(benchmark::State& state, engine::Runtime& runtime) {
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = allocationCount();
        runtime.runFrame();
        allocations += allocationCount() - before;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

}  // namespace benchsupport
