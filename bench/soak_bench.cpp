// An hour of the demo pilot's play, headless: the heap in use (glibc's count of the bytes handed
// out), the heap glibc holds from the system, and the resident memory, exact by frame. The first
// minutes warm the game up (the first death builds the game-over card's tweens, the first revive and
// ad break the cards' and notifications' state, glibc's per-thread caches fill with what is freed),
// so growth is counted from the end of the minute in which an interstitial and a rewarded card have
// both come and gone: by then the pilot has died, revived, restarted and set a best. Fails when the
// heap in use grew after it by more than a few structures' worth, which is what a leak or a list
// without bound does over the runs that follow; between minutes it moves by a few hundred bytes
// (the run's start kept for its replay holds the random source's state as text of varying length).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/services/ads_package.hpp"
#include "engine/services/simulated_ad_network.hpp"
#include "support/piloted_session.hpp"

namespace {

constexpr int kFramesPerMinute = 3600;
constexpr int kMinutes = 60;
constexpr int kMostWarmUpMinutes = 20;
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

// Plays whole minutes until both cards have been on screen and none is now; returns how many, or 0
// when that took more than kMostWarmUpMinutes.
int warmUp(engine::Runtime& runtime) {
    const auto* ads = dynamic_cast<const engine::SimulatedAdNetwork*>(runtime.service<engine::AdsPackage>());
    if (!ads) return 0;
    bool interstitialSeen = false, rewardedSeen = false;
    for (int minute = 1; minute <= kMostWarmUpMinutes; ++minute) {
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            runtime.runFrame();
            if (const auto card = ads->card()) {
                interstitialSeen |= card->kind == engine::AdKind::Interstitial;
                rewardedSeen |= card->kind == engine::AdKind::RewardedVideo;
            }
        }
        if (interstitialSeen && rewardedSeen && !ads->card()) return minute;
    }
    return 0;
}

void BM_HourOfPlayMemory(benchmark::State& state) {
    for (auto _ : state) {
        benchsupport::PilotedSession session(false);
        engine::Runtime& runtime = session.runtime();
        const int warmUpMinutes = warmUp(runtime);
        if (warmUpMinutes == 0) {
            state.SkipWithError("the pilot met no ad break with its cards in the first minutes: nothing warmed up");
            break;
        }
        const long heapWarm = heapInUse(), heldWarm = heapHeld(), residentWarm = residentKiB();
        long heapHighest = heapWarm, heldHighest = heldWarm, residentHighest = residentWarm;
        for (int minute = warmUpMinutes + 1; minute <= kMinutes; ++minute) {
            runtime.runFrames(kFramesPerMinute);
            heapHighest = std::max(heapHighest, heapInUse());
            heldHighest = std::max(heldHighest, heapHeld());
            residentHighest = std::max(residentHighest, residentKiB());
        }
        state.counters["warm_up_minutes"] = double(warmUpMinutes);
        state.counters["heap_warm_bytes"] = double(heapWarm);
        state.counters["heap_growth_bytes"] = double(heapHighest - heapWarm);
        state.counters["heap_held_growth_bytes"] = double(heldHighest - heldWarm);
        state.counters["rss_warm_kib"] = double(residentWarm);
        state.counters["rss_growth_kib"] = double(residentHighest - residentWarm);
        if (heapHighest - heapWarm > kHeapSlack) {
            const std::string message = "the heap in use grew by " + std::to_string(heapHighest - heapWarm) +
                                        " bytes after the warm-up of " + std::to_string(warmUpMinutes) + " minutes";
            state.SkipWithError(message.c_str());
        }
    }
}

}  // namespace

BENCHMARK(BM_HourOfPlayMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
