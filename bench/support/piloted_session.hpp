#pragma once
// The game scene played by the demo pilot, headless, with a quiet log: what the whole-game
// benchmarks measure. `draw` has the headless platform draw with the software renderer. Each one
// keeps its settings in a fresh folder of its own, removed after it: no run reads what an earlier
// one, or another program beside it, stored (a ghost switched on, a best run to replay).

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/session/game_session.hpp"
#include "engine/core/runtime.hpp"

namespace benchsupport {

class PilotedSession {
public:
    explicit PilotedSession(bool draw) : folder_(freshFolder()) {
        reefrun::Options options;
        options.headless = true;
        options.frames = 1;
        options.autoplay = true;
        options.seed = 7;
        options.settingsDir = folder_.string();
        if (draw) options.screenshot = "unused.png";  // asks the headless platform to draw
        session_ = std::make_unique<reefrun::GameSession>(options, std::filesystem::path(REEF_SOURCE_DIR) / "assets");
        runtime().log().setEcho(false);
        runtime().log().setRecording(false);
    }
    ~PilotedSession() {
        session_.reset();  // its settings writer is done with the folder
        std::filesystem::remove_all(folder_);
    }
    PilotedSession(const PilotedSession&) = delete;
    PilotedSession& operator=(const PilotedSession&) = delete;

    engine::Runtime& runtime() { return session_->runtime(); }

private:
    static std::filesystem::path freshFolder() {
        static std::atomic<int> made = 0;
        std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("reefrun-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::filesystem::path folder_;
    std::unique_ptr<reefrun::GameSession> session_;
};

}  // namespace benchsupport
