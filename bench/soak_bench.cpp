// An hour of the demo pilot's play, headless: the heap in use (glibc's count of the bytes handed
// out), the heap glibc holds from the system, and the resident memory after the first minute and
// at the end of each one after it, exact by frame. Fails when the heap in use grew after the first minute by more than a few structures'
// worth (pools reaching their high-water mark), which is what a leak or a list without bound does.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "support/piloted_session.hpp"

namespace {

constexpr int kFramesPerMinute = 3600;
constexpr int kMinutes = 60;
constexpr long kHeapSlack = 4096;

long heapInUse() { return long(mallinfo2().uordblks); }
long heapHeld() {
    const struct mallinfo2 info = mallinfo2();
    return long(info.arena + info.hblkhd);
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return -1;
}

void BM_HourOfPlayMemory(benchmark::State& state) {
    for (auto _ : state) {
        benchsupport::PilotedSession session(false);
        engine::Runtime& runtime = session.runtime();
        runtime.runFrames(kFramesPerMinute);
        const long heapAtOne = heapInUse(), heldAtOne = heapHeld(), residentAtOne = residentKiB();
        long heapHighest = heapAtOne, heldHighest = heldAtOne, residentHighest = residentAtOne;
        for (int minute = 2; minute <= kMinutes; ++minute) {
            runtime.runFrames(kFramesPerMinute);
            heapHighest = std::max(heapHighest, heapInUse());
            heldHighest = std::max(heldHighest, heapHeld());
            residentHighest = std::max(residentHighest, residentKiB());
        }
        state.counters["heap_minute1_bytes"] = double(heapAtOne);
        state.counters["heap_growth_bytes"] = double(heapHighest - heapAtOne);
        state.counters["heap_held_growth_bytes"] = double(heldHighest - heldAtOne);
        state.counters["rss_minute1_kib"] = double(residentAtOne);
        state.counters["rss_growth_kib"] = double(residentHighest - residentAtOne);
        if (heapHighest - heapAtOne > kHeapSlack) {
            const std::string message = "the heap in use grew by " + std::to_string(heapHighest - heapAtOne) +
                                        " bytes after the first minute";
            state.SkipWithError(message.c_str());
        }
    }
}

}  // namespace

BENCHMARK(BM_HourOfPlayMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
