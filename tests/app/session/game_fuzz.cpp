/*
 * Plays a scene given as text in a headless game session and reports either the message it was
 * refused with or the first frame that left an object with a non-finite pose. The text goes into a
 * temporary asset folder made once per process, whose sprites and sounds link to the source tree,
 * and the session then loads it by name. Calls share that one scene file, so they must not
 * overlap.
 */
#include "game_fuzz.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "app/session/game_session.hpp"
#include "engine/core/runtime.hpp"

namespace gametest {

namespace {

// A folder of this process that looks like the game's assets but for the scene; it goes when the
// process ends.
struct PlayFolder {
    std::filesystem::path at = std::filesystem::temp_directory_path() / ("reefrun-play-" + std::to_string(::getpid()));
    PlayFolder() {
        // Process ids come round again, and links left by a killed run would make the link
        // creation below throw.
        std::filesystem::remove_all(at);
        std::filesystem::create_directories(at / "scenes");
        for (const char* folder : {"sprites", "sounds"}) {
            std::filesystem::create_directory_symlink(std::filesystem::path(REEF_SOURCE_DIR) / "assets" / folder, at / folder);
        }
    }
    ~PlayFolder() {
        std::error_code ignored;
        // Removes the links themselves, not the assets they point to; the error code keeps a
        // failed removal from throwing out of the destructor.
        std::filesystem::remove_all(at, ignored);
    }
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;
};

const std::filesystem::path& assetRoot() {
    static const PlayFolder folder;
    return folder.at;
}

bool finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The first object of the running scenes whose pose is not finite, or "".
std::string nonFinitePose(engine::Runtime& runtime) {
    std::string found;
    for (engine::Scene* scene : runtime.loadedScenes()) {
        scene->forEachObject([&](engine::SceneObject& o) {
            const engine::Quat q = o.transform().rotation();
            const bool good = finite(o.transform().position()) && finite(o.transform().lossyScale()) &&
                              std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
            if (!good && found.empty()) found = o.path();
        });
    }
    return found;
}

}  // namespace

PlayOutcome playScene(std::string_view sceneText, long frames) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // session is built.
    std::ofstream(assetRoot() / "scenes" / "played.json", std::ios::binary)
        .write(sceneText.data(), std::streamsize(sceneText.size()));
    reefrun::Options options;
    options.headless = true;
    options.frames = frames;
    options.seed = 5;
    options.scene = "played";
    options.settingsDir = (assetRoot() / "settings").string();
    // For 40 frames the taps fall on 5, 22 and 39; below 5 frames there are none.
    for (long f = 5; f <= frames; f += 17) options.tapFrames.push_back(f);

    PlayOutcome outcome;
    std::unique_ptr<reefrun::GameSession> session;
    try {
        session = std::make_unique<reefrun::GameSession>(options, assetRoot());
    } catch (const std::runtime_error& e) {
        outcome.refusal = e.what();
        if (outcome.refusal.empty()) outcome.problem = "refused without a message";
        return outcome;
    }
    engine::Runtime& runtime = session->runtime();
    runtime.log().setEcho(false);
    for (; outcome.framesPlayed < frames && !runtime.quitRequested(); ++outcome.framesPlayed) {
        runtime.runFrame();
        if (const std::string bad = nonFinitePose(runtime); !bad.empty()) {
            outcome.problem = "frame " + std::to_string(outcome.framesPlayed + 1) + ": " + bad + " has a non-finite pose";
            // Leaves before the count goes up: a bad third frame is reported as frame 3 with
            // framesPlayed at 2.
            break;
        }
    }
    return outcome;
}

}  // namespace gametest
