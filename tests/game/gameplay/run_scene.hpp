#pragma once
// A small scene for the death and score suites: a falling fish with its skin and obstacle
// interaction over a rock on the obstacle layer, a weed on a decoration layer, a pass zone on each
// of the two layers, the ads manager, the score manager and a call log the bound lists write to.

#include <string>

namespace reeftest {

struct RunSceneOptions {
    bool detectCollisionOnce = true;
    int showAdAfterDeaths = 3;
    bool withAdsManager = true;
};

// Where things stand, world x.
constexpr float kRockX = 0;
constexpr float kWeedX = 6;
constexpr float kGapX = 12;
constexpr float kDecorGapX = 18;

inline std::string runScene(const RunSceneOptions& o = {}) {
    const std::string ads = o.withAdsManager ? R"(
    {"name": "Ads", "components": [{"type": "AdsAPIManager"}]},)" : "";
    return R"({
  "layers": {"Decor": 3, "Obstacle": 8, "Character": 9},
  "assets": [
    {"name": "fishAlive", "kind": "sprite", "path": "sprites/fish_alive.svg", "pixelsPerUnit": 160},
    {"name": "fishDead", "kind": "sprite", "path": "sprites/fish_dead.svg", "pixelsPerUnit": 160},
    {"name": "orange", "kind": "data", "type": "FishData", "fields": {"MainSprite": "fishAlive", "DeathSprite": "fishDead"}},
    {"name": "activeFish", "kind": "data", "type": "ActiveFishData", "fields": {"Value": "orange"}}
  ],
  "objects": [)" + ads + R"(
    {"name": "Score", "components": [{"type": "ScoreManager"}]},
    {"name": "Log", "components": [{"type": "CallLog"}]},
    {"name": "Fish", "layer": "Character", "transform": {"position": [0, 0]},
     "components": [
       {"type": "Rigidbody2D", "fields": {"mass": 1, "freezeRotation": true}},
       {"type": "BoxCollider2D", "fields": {"size": [0.4, 0.25]}},
       {"type": "SpriteRenderer", "fields": {"sprite": "fishAlive"}},
       {"type": "SkinCustomizer", "fields": {"_activeFishData": "activeFish", "_renderer": "Fish"}},
       {"type": "ObstacleInteraction", "fields": {
         "_layerMask": ["Obstacle"], "_detectCollisionOnce": )" + std::string(o.detectCollisionOnce ? "true" : "false") + R"(,
         "_showAdAfterDeaths": )" + std::to_string(o.showAdAfterDeaths) + R"(,
         "_onCollisionWithObstacle": [{"target": "Log", "type": "CallLog", "op": "Note", "arg": "_onCollisionWithObstacle"}],
         "_onObstaclePassed": [{"target": "Log", "type": "CallLog", "op": "Note", "arg": "_onObstaclePassed"}]}}
     ]},
    {"name": "Rock", "layer": "Obstacle", "transform": {"position": [0, -2]},
     "components": [{"type": "BoxCollider2D", "fields": {"size": [3, 0.5]}}]},
    {"name": "Weed", "layer": "Decor", "transform": {"position": [6, -2]},
     "components": [{"type": "BoxCollider2D", "fields": {"size": [3, 0.5]}}]},
    {"name": "Gap", "layer": "Obstacle", "transform": {"position": [12, 0]},
     "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.2, 2]}}]},
    {"name": "DecorGap", "layer": "Decor", "transform": {"position": [18, 0]},
     "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.2, 2]}}]}
  ]})";
}

}  // namespace reeftest
