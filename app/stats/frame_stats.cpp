/*
 * Times each frame between two hooks and prints a summary once a second or more has passed.
 * beginFrame() stamps the start, endFrame() stores the elapsed milliseconds and decides whether
 * report() is due. The heap and presented-frame counters are not reset here: report() subtracts
 * their values at the window's start, then takes new ones. The destructor reports the frames left
 * over, so the runtime and the screen must outlive this object.
 */
#include "app/stats/frame_stats.hpp"

#include <algorithm>
#include <numeric>

#include "app/stats/heap_counter.hpp"
#include "app/stats/launch_time.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/screen.hpp"

namespace reefrun {

FrameStats::FrameStats(engine::Runtime& runtime, const engine::Screen& screen, std::FILE* out)
    : runtime_(runtime), screen_(screen), out_(out) {
    beginHook_ = runtime_.addHook(engine::Phase::PlatformEvents, engine::hook_order::kPlatformInput + 1, "frame statistics", [this] { beginFrame(); });
    endHook_ = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kRecorders, "frame statistics", [this] { endFrame(); });
    windowStart_ = Clock::now();
    heapAtWindowStart_ = heapAllocations();
    newAtWindowStart_ = heapAllocationsByNew();
}

FrameStats::~FrameStats() {
    // A short run (or a headless one, which takes far less than a second) still gets its line.
    if (frames_ > 0) report(Clock::now());
}

void FrameStats::beginFrame() { frameStart_ = Clock::now(); }

void FrameStats::endFrame() {
    const Clock::time_point now = Clock::now();
    // Past 1024 frames in one window the time is dropped but the frame still counts, so the frame
    // rate stays right while mean and p99 cover the first 1024.
    if (frames_ < int(times_.size())) times_[std::size_t(frames_)] = std::chrono::duration<float, std::milli>(now - frameStart_).count();
    if (!firstFrameReported_) reportFirstFrame(now);
    ++frames_;
    if (now - windowStart_ >= std::chrono::seconds(1)) report(now);
}

void FrameStats::reportFirstFrame(Clock::time_point now) {
    firstFrameReported_ = true;
    std::fprintf(out_, "stats: first frame presented %.1f ms after launch\n",
                 std::chrono::duration<double, std::milli>(now - launchTime()).count());
    std::fflush(out_);
}

long FrameStats::presentedFrames() const {
    const engine::DrawList* list = screen_.drawList();
    return list ? list->replayedFrames() : 0;
}

void FrameStats::report(Clock::time_point now) {
    // The window's real length, not a flat second: 61 frames in 1.016 s print as 60.0 fps.
    const double seconds = std::chrono::duration<double>(now - windowStart_).count();
    const int kept = std::min(frames_, int(times_.size()));
    const auto first = times_.begin(), last = times_.begin() + kept;
    const double mean = kept ? std::accumulate(first, last, 0.0) / kept : 0;
    // With 200 kept times this is index 198, the second slowest; with 60 it is index 59, the
    // slowest. nth_element puts the right value there without a full sort, and may reorder times_
    // because the next window overwrites it.
    const auto p99 = first + std::min(kept - 1, kept * 99 / 100);
    if (kept) std::nth_element(first, p99, last);
    const long long heap = heapAllocations();
    const engine::DrawStats& draw = screen_.drawStats();
    const engine::DrawList* list = screen_.drawList();
    const long long byNew = heapAllocationsByNew();
    char heapText[48];
    const double perFrame = 1.0 / std::max(frames_, 1);
    // A negative count means this build does not count, so a difference would mean nothing.
    if (heap < 0) std::snprintf(heapText, sizeof heapText, "not counted");
    else std::snprintf(heapText, sizeof heapText, "%.2f (%.2f by new)", double(heap - heapAtWindowStart_) * perFrame,
                       double(byNew - newAtWindowStart_) * perFrame);
    std::fprintf(out_,
                 "stats: %.1f fps, frame %.2f ms mean, %.2f ms p99, heap allocations/frame %s, overdraw %.2f, "
                 "%d draw calls, %d texture switches, %.1f presented/s\n",
                 frames_ / seconds, mean, kept ? double(*p99) : 0.0, heapText,
                 draw.overdraw() - (list && draw.framePixels > 0 ? list->hiddenPixels() / draw.framePixels : 0),
                 draw.drawCalls,
                 draw.textureSwitches, double(presentedFrames() - presentedAtWindowStart_) / seconds);
    std::fflush(out_);
    frames_ = 0;
    windowStart_ = now;
    presentedAtWindowStart_ = presentedFrames();
    heapAtWindowStart_ = heapAllocations();
    newAtWindowStart_ = heapAllocationsByNew();
}

}  // namespace reefrun
