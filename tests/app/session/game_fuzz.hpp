#pragma once
// One run of the whole game from a scene text: reefrun's own headless session with its real
// assets, the scene in place of game.json, taps all along. Shared by the scene-value sweep and the
// libFuzzer entry point (game_fuzz_target.cpp).

#include <string>
#include <string_view>

namespace gametest {

struct PlayOutcome {
    std::string refusal;  // the message a refused scene stopped with; empty when it played
    std::string problem;  // what went wrong while it played (a non-finite pose); empty when all was well
    long framesPlayed = 0;
};

// Loads `sceneText` as the game scene and plays `frames` frames, tapping every few.
PlayOutcome playScene(std::string_view sceneText, long frames);

}  // namespace gametest
