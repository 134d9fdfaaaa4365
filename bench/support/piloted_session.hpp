#pragma once
// The game scene played by the demo pilot, headless, with a quiet log: what the whole-game
// benchmarks measure. `draw` has the headless platform draw with the software renderer.

#include <filesystem>
#include <memory>
#include <string>

#include "app/session/game_session.hpp"
#include "engine/core/runtime.hpp"

namespace benchsupport {

inline std::unique_ptr<reefrun::GameSession> pilotedSession(bool draw, const std::filesystem::path& settings) {
    reefrun::Options options;
    options.headless = true;
    options.frames = 1;
    options.autoplay = true;
    options.seed = 7;
    options.settingsDir = settings.string();
    if (draw) options.screenshot = "unused.png";  // asks the headless platform to draw
    auto session = std::make_unique<reefrun::GameSession>(options, std::filesystem::path(REEF_SOURCE_DIR) / "assets");
    engine::Runtime& runtime = session->runtime();
    runtime.log().setEcho(false);
    runtime.log().setRecording(false);
    return session;
}

}  // namespace benchsupport
