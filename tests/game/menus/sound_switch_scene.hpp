/*
 * Supplies one JSON scene and the screen point that hits its button. The Image, the Button and the
 * MusicToggle sit on the same object, so a tap goes from the button's onClick list to OnToggle
 * beside it, and the toggle's icon is the image that was pressed.
 */
#pragma once
// The sound switch on a canvas with the audio manager it drives. The switch fills the middle of
// the 540 × 960 window, so a tap there presses it.

#include <string>

#include "engine/core/math.hpp"

namespace reeftest {

// Half of 540 by 960; it has to change if the window size does.
constexpr engine::Vec2 kOnSoundSwitch{270, 480};

// Sets just the Toggled field: the image starts with the soundOn sprite either way.
inline std::string soundSwitchScene(bool initialToggled = false) {
    return R"({
  "assets": [
    {"name": "soundOn", "kind": "sprite", "path": "sprites/icon_sound_on.svg", "pixelsPerUnit": 100},
    {"name": "soundOff", "kind": "sprite", "path": "sprites/icon_sound_off.svg", "pixelsPerUnit": 100}],
  "objects": [
    {"name": "Audio", "components": [{"type": "AudioManager", "fields": {"_effects": "Audio/Effects", "_loopSound": "Audio/Music"}}],
     "children": [{"name": "Effects", "components": [{"type": "AudioSource"}]},
                  {"name": "Music", "components": [{"type": "AudioSource"}]}]},
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
     "children": [
       {"name": "SoundSwitch", "rect": {"sizeDelta": [400, 400]},
        "components": [{"type": "Image", "fields": {"sprite": "soundOn"}},
                       {"type": "Button", "fields": {"onClick": [{"target": "Canvas/SoundSwitch", "type": "MusicToggle", "op": "OnToggle"}]}},
                       {"type": "MusicToggle", "fields": {"_toggleIcon": "Canvas/SoundSwitch", "Toggled": )" +
           std::string(initialToggled ? "true" : "false") + R"(,
                        "_onToggleOnSprite": "soundOn", "_onToggleOffSprite": "soundOff"}}]}]}
  ]})";
}

}  // namespace reeftest
