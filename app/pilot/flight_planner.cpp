#include "app/pilot/flight_planner.hpp"

#include <algorithm>
#include <cmath>

namespace reefrun {

namespace {
// Heights closer than this after a tap at the same frame fly alike; the widest search keeps one
// flight per bucket, so it takes them coarser.
constexpr float kLowest = -5, kHighest = 5;
constexpr float kBucket = 0.004f;
constexpr int kBuckets = int((kHighest - kLowest) / kBucket);
constexpr float kWideBucket = 0.01f;
constexpr int kWideBuckets = int((kHighest - kLowest) / kWideBucket);
// A tap is a press and a release on the next frame.
constexpr int kFramesBetweenTaps = 2;
// Boxes farther than this from the fish in x are never the nearest (a gap is under two units high).
constexpr float kReach = 1.5f;
}  // namespace

FlightPlanner::FlightPlanner(int horizonFrames) : horizon_(std::max(1, horizonFrames)) {
    sweptFrom_.resize(std::size_t(horizon_) + 1);
    sweptTo_.resize(std::size_t(horizon_) + 1);
    visited_.resize(std::size_t(horizon_ + 1) * kBuckets);
}

void FlightPlanner::foresee(const FlightModel& model) {
    model_ = &model;
    std::vector<Hazard>& now = all_;
    now = model.hazards();
    std::vector<Hazard> next;
    for (int j = 0; j <= horizon_; ++j) {
        next = now;
        model.moveHazards(next);
        // Frame j + 1 sweeps the boxes from where they stand after frame j - 1 to after frame j; only
        // those within reach of the fish count.
        auto& before = sweptFrom_[std::size_t(j)];
        auto& after = sweptTo_[std::size_t(j)];
        before.clear();
        after.clear();
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i].max.x < model.fishX() - kReach || now[i].min.x > model.fishX() + kReach) continue;
            before.push_back(j == 0 ? now[i] : previous_[i]);
            after.push_back(now[i]);
        }
        previous_ = now;
        now = std::move(next);
    }
}

FlightPlan FlightPlanner::search(const FlightModel& model, float margin, int earliestTap) {
    foresee(model);
    margin_ = margin;
    std::fill(visited_.begin(), visited_.end(), 0);
    taps_.clear();
    FlightPlan plan;
    plan.found = fly(model.now(), 0, std::max(1, earliestTap));
    if (plan.found) {
        plan.taps = taps_;
        std::reverse(plan.taps.begin(), plan.taps.end());
        plan.clearance = nearest_;
    }
    return plan;
}

FlightPlan FlightPlanner::widest(const FlightModel& model, int earliestTap) {
    foresee(model);
    arrivals_.assign(std::size_t(horizon_ + 1) * kWideBuckets, Arrival{});
    finish_ = Arrival{};
    spread(model.now(), 0, std::max(1, earliestTap), 1e9f, -1);
    // Arrivals at a frame come only from arcs of earlier frames, so each is final when reached.
    for (int frame = 1; frame < horizon_; ++frame) {
        for (int bucket = 0; bucket < kWideBuckets; ++bucket) {
            const int at = frame * kWideBuckets + bucket;
            const Arrival& a = arrivals_[std::size_t(at)];
            if (a.margin > -1e9f) spread(a.fish, frame, frame + kFramesBetweenTaps, a.margin, at);
        }
    }
    FlightPlan plan;
    if (finish_.margin <= -1e9f) return plan;
    plan.found = true;
    plan.clearance = finish_.margin;
    for (int at = finish_.from; at >= 0; at = arrivals_[std::size_t(at)].from) plan.taps.push_back(at / kWideBuckets);
    std::reverse(plan.taps.begin(), plan.taps.end());
    return plan;
}

void FlightPlanner::spread(const FishState& state, int frame, int earliestTap, float margin, int from) {
    FishState fish = state;
    for (int j = frame + 1; j <= horizon_; ++j) {
        margin = std::min(margin, model_->physics(fish, sweptFrom_[std::size_t(j - 1)], sweptTo_[std::size_t(j - 1)]));
        if (margin < 0) return;
        if (j == horizon_) {
            if (margin > finish_.margin) finish_ = {margin, fish, from};
            return;
        }
        if (j >= earliestTap) {
            FishState tapped = fish;
            model_->thrust(tapped);
            model_->tiltBack(tapped);
            const int bucket = std::clamp(int((tapped.y - kLowest) / kWideBucket), 0, kWideBuckets - 1);
            Arrival& a = arrivals_[std::size_t(j * kWideBuckets + bucket)];
            if (margin > a.margin) a = {margin, tapped, from};
        }
        model_->tiltBack(fish);
    }
}

float FlightPlanner::clearanceOf(const FlightModel& model, const std::vector<int>& taps) {
    foresee(model);
    FishState fish = model.now();
    float nearest = 1e9f;
    for (int j = 1; j <= horizon_; ++j) {
        nearest = std::min(nearest, model.physics(fish, sweptFrom_[std::size_t(j - 1)], sweptTo_[std::size_t(j - 1)]));
        if (std::find(taps.begin(), taps.end(), j) != taps.end()) model.thrust(fish);
        model.tiltBack(fish);
    }
    return nearest;
}

bool FlightPlanner::visit(int frame, float y) {
    const int bucket = std::clamp(int((y - kLowest) / kBucket), 0, kBuckets - 1);
    std::uint8_t& seen = visited_[std::size_t(frame) * kBuckets + std::size_t(bucket)];
    if (seen) return false;
    seen = 1;
    return true;
}

// `state` stands after `frame`. On success taps_ holds the taps found, last first, and nearest_
// the smallest clearance of the arc from here on.
bool FlightPlanner::fly(const FishState& state, int frame, int earliestTap) {
    struct Branch {
        int frame;
        FishState fish;
        float nearest;  // along the arc up to the tap
    };
    Branch branches[256];
    int count = 0;
    FishState fish = state;
    float nearest = 1e9f;
    bool reached = true;
    for (int j = frame + 1; j <= horizon_; ++j) {
        nearest = std::min(nearest, model_->physics(fish, sweptFrom_[std::size_t(j - 1)], sweptTo_[std::size_t(j - 1)]));
        if (nearest < margin_) {
            reached = false;
            break;
        }
        if (j >= earliestTap && count < 256) {
            Branch b{j, fish, nearest};
            model_->thrust(b.fish);
            model_->tiltBack(b.fish);
            branches[count++] = b;
        }
        model_->tiltBack(fish);
    }
    if (reached) {
        nearest_ = nearest;
        return true;
    }
    // Latest first: the fewest taps, each as low as the margin allows.
    for (int i = count - 1; i >= 0; --i) {
        const Branch& b = branches[i];
        if (!visit(b.frame, b.fish.y)) continue;
        if (fly(b.fish, b.frame, b.frame + kFramesBetweenTaps)) {
            taps_.push_back(b.frame);
            nearest_ = std::min(nearest_, b.nearest);
            return true;
        }
    }
    return false;
}

}  // namespace reefrun
