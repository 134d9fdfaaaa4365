/*
 * Turns a replay into session options, turns options into the opening of a new recording, and
 * keeps one best run on disk. applyReplay() and replayStart() carry the same fields in opposite
 * directions, so they have to agree on each, such as -1 for an ad value nobody set. BestRun reads
 * the kept file once, at construction; after that offer() weighs runs against the score in memory
 * and the stored high score.
 */
#include "app/replay/replay_session.hpp"

#include <cstdio>

#include "app/build_info.hpp"
#include "engine/core/damaged_copy.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/settings_store.hpp"
#include "game/gameplay/score_manager.hpp"

namespace reefrun {

namespace {

// The title's tap and the glide to the start take well under this.
constexpr long kFramesToARunsStart = 3600;

std::string rate(double fps) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", fps);
    return text;
}

}  // namespace

double sessionFrameRate(const Options& o) { return o.headless ? o.fps : 60; }

// Both checks come before the first assignment, so a refused replay leaves the options untouched.
void applyReplay(Options& o, const Replay& replay) {
    if (replay.version != kVersion) {
        throw ReplayError("the replay " + o.replay + " was recorded by reefrun " + replay.version + "; this is reefrun " +
                          kVersion);
    }
    // Presses are stored by frame number, so another rate would move them in time: frame 120 is 2
    // seconds in at 60, but 4 at 30.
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
    // A window keeps its own size; ReplayPlayer scales the recorded positions to it.
    if (o.headless) {
        o.windowWidth = replay.viewWidth;
        o.windowHeight = replay.viewHeight;
    }
    // A run alone ends when its last frame is played, whenever its start came.
    if (!o.frames) o.frames = replay.runStart ? replay.frames + kFramesToARunsStart : replay.frames;
}

Replay replayStart(const Options& o, engine::Runtime& runtime, engine::Vec2 view) {
    Replay r;
    r.version = kVersion;
    r.scene = o.scene;
    // With no seed asked for, the runtime's default is written out, so the recording always names
    // one.
    r.seed = o.seed ? *o.seed : engine::RuntimeOptions{}.seed;
    r.fps = sessionFrameRate(o);
    r.viewWidth = int(view.x);
    r.viewHeight = int(view.y);
    r.adsAllowed = !o.noAds;
    r.adFill = o.adFillRate ? *o.adFillRate : -1;
    r.adLoadSeconds = o.adLoadSeconds ? *o.adLoadSeconds : -1;
    // A key that was never stored is left out, not recorded as 0.
    for (const std::string& key : Replay::settingKeys()) {
        if (runtime.settings().hasKey(key)) r.settings.emplace_back(key, runtime.settings().getInt(key));
    }
    return r;
}

BestRun::BestRun(engine::SettingsStore& settings, engine::Log& log) : settings_(settings) {
    if (settings.file().empty()) return;
    file_ = settings.file().parent_path() / kBestRunFile;
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    std::string problem;
    try {
        const Replay kept = Replay::read(file_);
        if (kept.version != kVersion) problem = "recorded by reefrun " + kept.version + "; this is reefrun " + kVersion;
        else if (!kept.runStart) problem = "a whole sitting, not one run";
        else kept_ = kept.score;
    } catch (const ReplayError& e) {
        problem = e.what();
    }
    // kept_ is still 0 here, so the next run to reach the stored best can take the file's place.
    if (!problem.empty()) {
        log.warning("The best run " + file_.string() + " cannot be flown (" + problem + "); " + engine::keepDamagedCopy(file_));
        return;
    }
    if (kept_ > settings_.getInt(ScoreManager::kHighScoreKey, 0)) {
        log.info("The best run " + file_.string() + " scored " + std::to_string(kept_) +
                 ", more than the stored best: the game stopped before it stored it; it is the best now");
        settings_.setInt(ScoreManager::kHighScoreKey, kept_);
    }
}

// With 10 kept and 15 stored, a run of 12 is refused and one of 15 is saved; a second 15 is then
// refused, as it no longer beats kept_.
void BestRun::offer(const Replay& run) {
    if (file_.empty() || run.runStart == std::nullopt || run.score <= kept_ ||
        run.score < settings_.getInt(ScoreManager::kHighScoreKey, 0)) {
        return;
    }
    kept_ = run.score;
    settings_.saveBeside(kBestRunFile, run.text());
}

}  // namespace reefrun
