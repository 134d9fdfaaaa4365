#include "app/replay/replay_session.hpp"

#include <cstdio>

#include "app/build_info.hpp"
#include "engine/core/runtime.hpp"

namespace reefrun {

namespace {

std::string rate(double fps) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", fps);
    return text;
}

}  // namespace

double sessionFrameRate(const Options& o) { return o.headless ? o.fps : 60; }

void applyReplay(Options& o, const Replay& replay) {
    if (replay.version != kVersion) {
        throw ReplayError("the replay " + o.replay + " was recorded by reefrun " + replay.version + "; this is reefrun " +
                          kVersion);
    }
    if (replay.fps != sessionFrameRate(o)) {
        throw ReplayError("the replay " + o.replay + " was recorded at " + rate(replay.fps) +
                          " frames per second; this run is at " + rate(sessionFrameRate(o)) +
                          (o.headless ? " (run it with --fps " + rate(replay.fps) + ")" : " (a window runs at 60)"));
    }
    o.seed = replay.seed;
    o.scene = replay.scene;
    o.noAds = !replay.adsAllowed;
    if (replay.adFill >= 0) o.adFillRate = replay.adFill;
    if (replay.adLoadSeconds >= 0) o.adLoadSeconds = replay.adLoadSeconds;
    if (o.headless) {
        o.windowWidth = replay.viewWidth;
        o.windowHeight = replay.viewHeight;
    }
    if (!o.frames) o.frames = replay.frames;
}

Replay replayStart(const Options& o, engine::Runtime& runtime, engine::Vec2 view) {
    Replay r;
    r.version = kVersion;
    r.scene = o.scene;
    r.seed = o.seed ? *o.seed : engine::RuntimeOptions{}.seed;
    r.fps = sessionFrameRate(o);
    r.viewWidth = int(view.x);
    r.viewHeight = int(view.y);
    r.adsAllowed = !o.noAds;
    r.adFill = o.adFillRate ? *o.adFillRate : -1;
    r.adLoadSeconds = o.adLoadSeconds ? *o.adLoadSeconds : -1;
    for (const std::string& key : Replay::settingKeys()) {
        if (runtime.settings().hasKey(key)) r.settings.emplace_back(key, runtime.settings().getInt(key));
    }
    return r;
}

void keepBestRun(const Replay& run, const std::filesystem::path& folder) {
    // A daily course is another course: its score is not the normal best's.
    if (!run.dailies.empty()) return;
    const std::filesystem::path file = folder / kBestRunFile;
    int best = -1;
    try {
        if (std::filesystem::exists(file)) {
            const Replay kept = Replay::read(file);
            if (kept.version == run.version) best = kept.score;
        }
    } catch (const ReplayError&) {
        // A damaged best run is replaced by this one.
    }
    if (run.score > 0 && run.score > best) run.write(file);
}

}  // namespace reefrun
