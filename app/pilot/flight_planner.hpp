#pragma once
// Searches tap times ahead through the flight model: a depth-first search over the frame of each
// next tap, latest first, that keeps the fish a given margin clear of every box until the horizon.
// States after a tap differ only in height and frame, so a height bucket that failed at a frame is
// never searched again; the search is bounded by frames × buckets.

#include <cstdint>
#include <vector>

#include "app/pilot/flight_model.hpp"

namespace reefrun {

struct FlightPlan {
    bool found = false;
    // Frames from now of each tap (1: this frame).
    std::vector<int> taps;
    // The smallest clearance along the flight, in world units.
    float clearance = 0;
};

class FlightPlanner {
public:
    explicit FlightPlanner(int horizonFrames);

    // A flight that stays `margin` clear until the horizon; the first tap no earlier than
    // `earliestTap` frames from now, and taps at least two frames apart (a press, then a release).
    FlightPlan search(const FlightModel& model, float margin, int earliestTap);
    // The plan that keeps the largest margin: one pass over frames × height buckets, keeping in
    // each the flight that came there with the widest margin so far.
    FlightPlan widest(const FlightModel& model, int earliestTap);

    // The smallest clearance of the flight with these taps (frames from now) until the horizon.
    float clearanceOf(const FlightModel& model, const std::vector<int>& taps);

    int horizon() const { return horizon_; }

private:
    void foresee(const FlightModel& model);
    bool fly(const FishState& state, int frame, int earliestTap);
    struct Arrival {
        float margin = -1e9f;  // nothing came here
        FishState fish;
        int from = -1;  // the arrival whose arc led here; -1: now
    };
    void spread(const FishState& state, int frame, int earliestTap, float margin, int from);
    bool visit(int frame, float y);

    const FlightModel* model_ = nullptr;
    float margin_ = 0;
    int horizon_;
    // For frame j + 1: the boxes near the fish where they stood before it and where it leaves them.
    std::vector<std::vector<Hazard>> sweptFrom_, sweptTo_;
    std::vector<Hazard> all_, previous_;
    std::vector<std::uint8_t> visited_;
    std::vector<int> taps_;
    std::vector<Arrival> arrivals_;
    Arrival finish_;
    float nearest_ = 0;
};

}  // namespace reefrun
