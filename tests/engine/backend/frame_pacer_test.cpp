#include "engine/backend/sdl/frame_pacer.hpp"

#include <SDL_timer.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

double secondsSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

TEST(FramePacer, VsyncThatDoesNotWaitIsDroppedAfterOneCheckAndTheTimerPacesFromThen) {
    engine::FramePacer pacer(true);
    int calls = 0;
    bool dropped = false;
    while (!dropped && calls < 1000) {
        dropped = pacer.waitForNextFrame(100);
        ++calls;
    }
    EXPECT_TRUE(dropped);
    EXPECT_EQ(calls, engine::FramePacer::kVsyncCheckFrames + 1);
    EXPECT_FALSE(pacer.vsync());

    const Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(pacer.waitForNextFrame(100));
    EXPECT_GT(secondsSince(start), 0.15) << "20 frames at 100 per second";
}

TEST(FramePacer, VsyncThatWaitsIsTrustedAndAddsNoSleep) {
    engine::FramePacer pacer(true);
    double insidePacer = 0;
    for (int i = 0; i < 3 * engine::FramePacer::kVsyncCheckFrames; ++i) {
        SDL_Delay(9);  // a present that waits for the display, a little short of the 10 ms frame
        const Uint64 start = SDL_GetPerformanceCounter();
        EXPECT_FALSE(pacer.waitForNextFrame(100)) << i;
        insidePacer += secondsSince(start);
    }
    EXPECT_TRUE(pacer.vsync());
    EXPECT_LT(insidePacer, 0.02) << "a timer pacer would have slept about 1 ms a frame";
}

TEST(FramePacer, WithVsyncAFrameLeftUnpresentedIsPacedByTheTimerAndKeepsVsync) {
    engine::FramePacer pacer(true);
    const Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < 2 * engine::FramePacer::kVsyncCheckFrames; ++i) EXPECT_FALSE(pacer.waitForNextFrame(100, false)) << i;
    EXPECT_TRUE(pacer.vsync());
    EXPECT_GT(secondsSince(start), 0.55) << "60 frames at 100 per second";
}

TEST(FramePacer, AFrameThatEndsLateIsMadeUpButAStallStartsAfresh) {
    struct Case {
        Uint32 stallMilliseconds;  // in the middle of 40 frames at 100 per second
        double leastSeconds, mostSeconds;
    };
    const Case cases[] = {
        {35, 0.395, 0.415},  // 25 ms late: the frames after it sleep less, and 40 frames take 0.4 s
        {100, 0.47, 0.6},    // far behind: no rush of frames to catch up
    };
    auto paced = [](Uint32 stall) {
        engine::FramePacer pacer;
        pacer.waitForNextFrame(100);
        const Uint64 start = SDL_GetPerformanceCounter();
        for (int i = 0; i < 40; ++i) {
            if (i == 20) SDL_Delay(stall);
            pacer.waitForNextFrame(100);
        }
        return secondsSince(start);
    };
    for (const Case& c : cases) {
        // A busy machine only adds time: the quickest of a few runs is the pacer's own.
        double quickest = paced(c.stallMilliseconds);
        for (int run = 1; run < 3 && quickest >= c.mostSeconds; ++run) quickest = std::min(quickest, paced(c.stallMilliseconds));
        EXPECT_GT(quickest, c.leastSeconds) << "stall " << c.stallMilliseconds << " ms";
        EXPECT_LT(quickest, c.mostSeconds) << "stall " << c.stallMilliseconds << " ms";
    }
}

}  // namespace
