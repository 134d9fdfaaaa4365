/*
 * Puts scene JSON together from strings: fishObject gives the text of one fish, and flightScene
 * takes a list of such texts and sets them between the audio object and the optional input
 * manager. References go by name, so a fish's text depends on the assets and layers that
 * flightScene declares.
 */
#pragma once
// Small flight scenes for the gameplay suites: fish with their body, skin and controller, the audio
// manager with its two sources, and optionally the input manager, as scene JSON.

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace reeftest {

// The controller's tuning in these scenes.
constexpr float kThrustAngle = 25;
// The default of fishObject's downAngle; the other three values are repeated as literals in its
// JSON, so a change to them must be made there too.
constexpr float kDownThrustAngle = -30;
constexpr float kUpwardImpulse = 4.5f;  // on a body of mass 1: the upward speed after a thrust
constexpr float kResetTime = 0.5f;

// The name goes in twice, as the object's own and as the _renderer reference, so each fish's skin
// points at its own sprite renderer. It is not escaped, so it must hold no quotes or backslashes.
inline std::string fishObject(const std::string& name, engine::Vec3 at, float downAngle = kDownThrustAngle) {
    return R"({"name": ")" + name + R"(", "layer": "Character",
     "transform": {"position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + R"(]},
     "components": [
       {"type": "Rigidbody2D", "fields": {"mass": 1, "freezeRotation": true}},
       {"type": "BoxCollider2D", "fields": {"size": [0.6, 0.4]}},
       {"type": "SpriteRenderer", "fields": {"sprite": "fishDead"}},
       {"type": "SkinCustomizer", "fields": {"_activeFishData": "activeFish", "_renderer": ")" + name + R"("}},
       {"type": "CharacterController", "fields": {
         "_onThrustSound": "thrust", "_thrustAngle": 25, "_downThrustAngle": )" + std::to_string(downAngle) + R"(,
         "_amountOfForce": [0, 4.5], "_resetTime": 0.5}}
     ]})";
}

inline std::string flightScene(const std::vector<std::string>& objects, bool withInput = false) {
    std::string json = R"({
  "layers": {"Obstacle": 8, "Character": 9},
  "assets": [
    {"name": "fishAlive", "kind": "sprite", "path": "sprites/fish_alive.svg", "pixelsPerUnit": 160},
    {"name": "fishDead", "kind": "sprite", "path": "sprites/fish_dead.svg", "pixelsPerUnit": 160},
    {"name": "thrust", "kind": "audio", "path": "sounds/thrust.wav"},
    {"name": "music", "kind": "audio", "path": "sounds/music_loop.wav"},
    {"name": "orange", "kind": "data", "type": "FishData", "fields": {"MainSprite": "fishAlive", "DeathSprite": "fishDead"}},
    {"name": "activeFish", "kind": "data", "type": "ActiveFishData", "fields": {"Value": "orange"}}
  ],
  "objects": [
    {"name": "Audio", "components": [{"type": "AudioManager", "fields": {"_effects": "Audio/Effects", "_loopSound": "Audio/Music"}}],
     "children": [
       {"name": "Effects", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}}]},
       {"name": "Music", "components": [{"type": "AudioSource", "fields": {"clip": "music", "loop": true, "playOnAwake": true}}]}
     ]})";
    // The audio object always comes first, so a leading comma is right for each entry and an empty
    // list still gives valid JSON.
    for (const std::string& o : objects) json += ",\n    " + o;
    if (withInput) json += R"(,
    {"name": "Input", "components": [{"type": "InputManager"}]})";
    json += "\n  ]}";
    return json;
}

}  // namespace reeftest
