#include "engine/backend/sdl/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::FramePacer;

// Time stands still but for the pacer's sleeps and yields and the frame's work the test names, so
// each frame's end is exact however busy the machine.
class SteppedClock final : public engine::PacerClock {
public:
    static constexpr std::uint64_t kTicksPerSecond = 1000000;
    static constexpr std::uint64_t kTicksPerMillisecond = kTicksPerSecond / 1000;

    std::uint64_t now() override { return ticks_; }
    std::uint64_t frequency() override { return kTicksPerSecond; }
    void sleepFor(std::uint64_t ticks) override { ticks_ += ticks; }
    void yield() override { ++ticks_; }

    void work(std::uint64_t milliseconds) { ticks_ += milliseconds * kTicksPerMillisecond; }
    double millisecondsSince(std::uint64_t start) const { return double(ticks_ - start) / kTicksPerMillisecond; }

private:
    std::uint64_t ticks_ = 1000 * kTicksPerSecond;  // a counter that does not start at nought
};

constexpr int kRate = 100;  // 10 ms frames

TEST(FramePacer, EachFrameEndsOnItsDeadlineOnePeriodAfterTheLast) {
    SteppedClock clock;
    FramePacer pacer(false, clock);
    pacer.waitForNextFrame(kRate);
    const std::uint64_t start = clock.now();
    const std::uint64_t work[] = {0, 3, 9, 1, 7};
    for (int frame = 1; frame <= 20; ++frame) {
        clock.work(work[frame % 5]);
        EXPECT_FALSE(pacer.waitForNextFrame(kRate));
        EXPECT_EQ(clock.millisecondsSince(start), 10.0 * frame) << "frame " << frame;
    }
}

TEST(FramePacer, AFrameThatEndsLateIsMadeUpButAStallStartsAfresh) {
    struct Case {
        std::uint64_t workMilliseconds;  // of the frame in the middle of 40
        double totalMilliseconds;
    };
    static_assert(FramePacer::kCatchUpFrames == 4, "the stall below is to be more than that behind");
    const Case cases[] = {
        {35, 400},   // 25 ms late: the frames after it sleep less, and 40 frames take 0.4 s
        {100, 500},  // 90 ms late: the deadlines start afresh after it, with no rush of frames
    };
    for (const Case& c : cases) {
        SteppedClock clock;
        FramePacer pacer(false, clock);
        pacer.waitForNextFrame(kRate);
        const std::uint64_t start = clock.now();
        std::vector<double> ends;
        for (int frame = 0; frame < 40; ++frame) {
            if (frame == 20) clock.work(c.workMilliseconds);
            pacer.waitForNextFrame(kRate);
            ends.push_back(clock.millisecondsSince(start));
        }
        EXPECT_EQ(ends.back(), c.totalMilliseconds) << "work " << c.workMilliseconds << " ms";
        if (c.totalMilliseconds > 400) {
            for (int frame = 21; frame < 40; ++frame) EXPECT_EQ(ends[frame] - ends[frame - 1], 10.0) << "frame " << frame;
        }
    }
}

TEST(FramePacer, VsyncThatDoesNotWaitIsDroppedAfterOneCheckAndTheTimerPacesFromThen) {
    // A present that returns at once, and one that waits too little (7 ms of a 10 ms frame is
    // under the least share).
    for (const std::uint64_t present : {std::uint64_t(0), std::uint64_t(7)}) {
        SteppedClock clock;
        FramePacer pacer(true, clock);
        int calls = 0;
        bool dropped = false;
        while (!dropped && calls < 1000) {
            clock.work(present);
            dropped = pacer.waitForNextFrame(kRate);
            ++calls;
        }
        EXPECT_TRUE(dropped) << "present " << present << " ms";
        EXPECT_EQ(calls, FramePacer::kVsyncCheckFrames + 1) << "present " << present << " ms";
        EXPECT_FALSE(pacer.vsync());

        const std::uint64_t start = clock.now();
        for (int frame = 1; frame <= 20; ++frame) {
            clock.work(present);
            EXPECT_FALSE(pacer.waitForNextFrame(kRate));
            EXPECT_EQ(clock.millisecondsSince(start), 10.0 * frame) << "present " << present << " ms, frame " << frame;
        }
    }
}

TEST(FramePacer, VsyncThatWaitsIsTrustedAndAddsNoSleep) {
    SteppedClock clock;
    FramePacer pacer(true, clock);
    const std::uint64_t start = clock.now();
    const int frames = 3 * FramePacer::kVsyncCheckFrames;
    for (int frame = 0; frame < frames; ++frame) {
        clock.work(9);  // a present that waits for the display, a little short of the 10 ms frame
        EXPECT_FALSE(pacer.waitForNextFrame(kRate)) << frame;
    }
    EXPECT_TRUE(pacer.vsync());
    EXPECT_EQ(clock.millisecondsSince(start), 9.0 * frames) << "only the presents took time";
}

TEST(FramePacer, WithVsyncAFrameLeftUnpresentedIsPacedByTheTimerAndKeepsVsync) {
    SteppedClock clock;
    FramePacer pacer(true, clock);
    pacer.waitForNextFrame(kRate, false);
    const std::uint64_t start = clock.now();
    const int frames = 2 * FramePacer::kVsyncCheckFrames;
    for (int frame = 1; frame <= frames; ++frame) {
        EXPECT_FALSE(pacer.waitForNextFrame(kRate, false)) << frame;
        EXPECT_EQ(clock.millisecondsSince(start), 10.0 * frame) << "frame " << frame;
    }
    EXPECT_TRUE(pacer.vsync());
}

}  // namespace
