#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/web/frame_ticker.hpp"

namespace {

// Frames run over `seconds` of refreshes at `hertz`, each a little off its time by `jitter`.
int framesOver(double hertz, double seconds, double jitter) {
    engine::FrameTicker ticker(60);
    int frames = 0;
    const int refreshes = int(hertz * seconds);
    for (int i = 0; i < refreshes; ++i) {
        const double offset = (i % 2 == 0 ? jitter : -jitter) / hertz;
        frames += ticker.due(100.0 + i / hertz + offset);
    }
    return frames;
}

TEST(FrameTicker, RunsSixtyFramesASecondAtAnyRefreshRate) {
    struct Case {
        double hertz;
        double jitter;  // share of a refresh period
    };
    for (const Case c : std::vector<Case>{{60, 0}, {60, 0.2}, {59.94, 0.1}, {75, 0.1}, {90, 0}, {120, 0.2}, {144, 0.1}, {240, 0}}) {
        EXPECT_NEAR(framesOver(c.hertz, 10, c.jitter), 600, 2) << c.hertz << " Hz";
    }
}

TEST(FrameTicker, ARefreshRateBelowTheFrameRateCatchesUp) {
    EXPECT_NEAR(framesOver(30, 10, 0), 600, 2);
}

TEST(FrameTicker, ALongStallIsSkippedNotReplayed) {
    engine::FrameTicker ticker(60, 3);
    EXPECT_EQ(ticker.due(10.0), 1);
    EXPECT_EQ(ticker.due(10.0 + 1.0 / 60), 1);
    EXPECT_EQ(ticker.due(15.0), 3);  // five seconds away: three frames, then on from there
    EXPECT_EQ(ticker.due(15.0 + 1.0 / 60), 1);
    EXPECT_EQ(ticker.due(15.0 + 1.5 / 60), 0);
}

}  // namespace
