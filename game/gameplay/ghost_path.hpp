#pragma once
// The flight of a run gone by, as the ghost flies it: the fish's height and tilt at every frame
// from the frame its run began (OnCharacterInPlace) to the frame before it died. A path may still
// be worked out while the ghost flies it: its poses then grow between frames until it is complete.

#include <vector>

struct GhostPose {
    float y = 0;
    float tilt = 0;  // degrees about z
};

struct GhostPath {
    double fps = 60;  // the frame rate it was flown at
    std::vector<GhostPose> poses;
    bool complete = true;
};
