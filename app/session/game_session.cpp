#include "app/session/game_session.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "app/pilot/autopilot.hpp"
#include "app/replay/ghost_run.hpp"
#include "app/replay/replay_player.hpp"
#include "app/replay/replay_recorder.hpp"
#include "app/replay/replay_session.hpp"
#include "app/scenario/scenario.hpp"
#include "app/session/card_look.hpp"
#include "app/stats/frame_stats.hpp"
#include "app/trace/ads_trace.hpp"
#include "app/trace/game_event_trace.hpp"
#include "app/trace/trace_writer.hpp"
#include "app/trace/traced_audio.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/backend/headless/headless_platform.hpp"
#include "engine/backend/platform_types.hpp"
#include "engine/backend/quit_signals.hpp"
#include "engine/backend/url_opener.hpp"
#include "engine/backend/sdl/sdl_platform.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/screen.hpp"
#include "engine/services/scene_loading.hpp"
#include "engine/services/simulated_card_painter.hpp"
#include "engine/services/simulated_services.hpp"
#include "engine/services/task.hpp"
#include "engine/tween/runtime_tweens.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/game_types.hpp"
#include "game/gameplay/ghost_fish.hpp"
#include "game/notifications/developer_overlay.hpp"

namespace reefrun {

namespace {

// Escape is the game's own (a run pauses, the title asks before quitting); on desktop the space
// key is a tap.
constexpr engine::KeyRules kKeys{.escapeQuits = false, .spaceIsPrimary = true};

engine::AdsOptions adsOptions(const Options& o) {
    engine::AdsOptions ads;
    ads.adsAllowed = !o.noAds;
    for (auto& kind : ads.kinds) {
        if (o.adFillRate) kind.fillRate = *o.adFillRate;
        if (o.adLoadSeconds) kind.loadSeconds = *o.adLoadSeconds;
    }
    return ads;
}

// The settings file (empty: in memory only), and what the player should hear about where it is.
engine::SettingsStore::Folder settingsFile(const Options& o) {
    engine::SettingsStore::Folder place{std::filesystem::path(o.settingsDir), {}};
    if (o.settingsDir.empty()) place = engine::SettingsStore::defaultFolder("reefrun");
    if (!place.path.empty()) place.path /= engine::SettingsStore::kFileName;
    return place;
}

// The window remembers its size and fullscreen state between launches, in the stored settings.
constexpr const char* kWindowWidthKey = "WindowWidth";
constexpr const char* kWindowHeightKey = "WindowHeight";
constexpr const char* kFullscreenKey = "WindowFullscreen";

engine::SdlOptions windowOptions(const engine::SettingsStore& settings, const std::filesystem::path& assetRoot) {
    engine::SdlOptions window;
    window.title = "Reef Run";
    window.keys = kKeys;
    window.icon = assetRoot / "icons" / "reefrun.svg";
    // The smallest captions (33 units of the 1920-high layout) stay 11 pixels tall at 640.
    window.fit = {.aspectWidth = 9, .aspectHeight = 16, .minimumWidth = 360, .minimumHeight = 640};
    window.remembered.width = settings.getInt(kWindowWidthKey, 0);
    window.remembered.height = settings.getInt(kWindowHeightKey, 0);
    window.fullscreen = settings.getInt(kFullscreenKey, 0) == 1;
    return window;
}

void rememberWindow(engine::SettingsStore& settings, const engine::SdlPlatform& window) {
    settings.setInt(kWindowWidthKey, window.windowedWidth());
    settings.setInt(kWindowHeightKey, window.windowedHeight());
    settings.setInt(kFullscreenKey, window.fullscreen() ? 1 : 0);
}

}  // namespace

// Each step hooks its parts in at their own order (engine/core/hook_order.hpp): the platform fills
// the input, the pilot presses on top of it, the ad overlay takes the pointer before the interface
// does, cards draw after the interface. The steps still run in this order, which settles the rest.
GameSession::GameSession(const Options& given, std::filesystem::path assetRoot) : options_(given) {
    startRuntime();
    openPlatform(assetRoot);
    if (options_.stats) stats_ = std::make_unique<FrameStats>(*runtime_, screen());
    addAdsAndPilots();
    addReplays();
    addToolkit(assetRoot);
    if (!options_.trace.empty()) addTrace();
    loadScene(assetRoot);
}

engine::Screen& GameSession::screen() { return headless_ ? headless_->screen() : window_->screen(); }

// A replay brings its own options and stored values; the runtime starts from them.
void GameSession::startRuntime() {
    if (!options_.replay.empty()) {
        replay_ = std::make_unique<Replay>(Replay::read(options_.replay));
        applyReplay(options_, *replay_);
    }
    auto types = std::make_shared<engine::TypeRegistry>();
    engine::registerPlatformTypes(*types);
    engine::registerUiTypes(*types);
    game::registerGameTypes(*types);

    engine::RuntimeOptions ro;
    ro.types = std::move(types);
    // A window paces itself to 60 frames a second and counts game time by the frame, so every run
    // repeats from its replay.
    ro.clock = std::make_unique<engine::FixedStepClock>(1.0 / sessionFrameRate(options_));
    if (options_.seed) ro.seed = *options_.seed;
    // A replay plays from the stored values it recorded and changes none of the player's.
    const engine::SettingsStore::Folder settings = replay_ ? engine::SettingsStore::Folder{} : settingsFile(options_);
    ro.settingsFile = settings.path;
    ro.settingsHeader = "reefrun-settings 1";
    runtime_ = std::make_unique<engine::Runtime>(std::move(ro));
    if (!settings.note.empty()) runtime_->log().warning(settings.note);
    if (replay_) {
        for (const auto& [key, value] : replay_->settings) runtime_->settings().setInt(key, value);
    } else {
        bestRun_ = std::make_unique<BestRun>(runtime_->settings(), runtime_->log());
    }
}

void GameSession::openPlatform(const std::filesystem::path& assetRoot) {
    if (options_.headless) {
        engine::HeadlessOptions ho;
        ho.keys = kKeys;
        ho.draw = !options_.screenshot.empty() || options_.stats;
        if (options_.windowWidth > 0) {
            ho.width = options_.windowWidth;
            ho.height = options_.windowHeight;
        }
        headless_ = std::make_unique<engine::HeadlessPlatform>(*runtime_, ho);
        if (options_.quitOnSignals) quitSignals_ = std::make_unique<engine::QuitSignals>(*runtime_);
        for (long frame : options_.tapFrames) {
            headless_->script().tap(std::uint64_t(frame), headless_->screen().windowSize() * 0.5f);
        }
    } else {
        engine::SdlOptions wo = windowOptions(runtime_->settings(), assetRoot);
        wo.width = options_.windowWidth;
        wo.height = options_.windowHeight;
        wo.rendererLater = true;
        window_ = std::make_unique<engine::SdlPlatform>(*runtime_, wo);
    }
    // The interface is laid out for portrait 9:16 at most: taller phones are filled with it, and a
    // wider window shows more of the reef's width, the interface scaled as on a 9:16 screen.
    screen().setViewShape({.maximumAspect = 9.0f / 16.0f, .fillWiderWindow = true});
    // The game's own pages (the privacy page) are shipped with its assets, installed or not (the
    // browser's page serves them beside itself instead: app/web).
    if (auto* urls = runtime_->service<engine::UrlOpener>()) urls->setPagesFolder(assetRoot);
}

// The simulated ad network, and what presses in the player's place: the autopilot (which also
// closes the ad breaks) and a scenario's actions.
void GameSession::addAdsAndPilots() {
    if (options_.autoplay) autopilot_ = std::make_unique<Autopilot>(*runtime_, options_.perfectPilot);
    services_ = std::make_unique<engine::SimulatedServices>(*runtime_, adsOptions(options_));
    if (!options_.scenario.empty()) {
        if (!headless_) throw std::runtime_error("a scenario needs a headless run");
        const Scenario scenario = Scenario::read(options_.scenario);
        scenario_ = std::make_unique<ScenarioTarget>(*runtime_, *headless_, *services_);
        scenario.schedule(*scenario_);
        scenarioEnd_ = scenario.lastFrame() + long(std::ceil(options_.fps));
    }
    if (autopilot_) autopilot_->watchAds(*services_);
}

// The presses played back, if a replay is, and every run recorded from its start; the best one is
// kept beside the settings.
void GameSession::addReplays() {
    const engine::Vec2 view = screen().windowSize();
    if (replay_) player_ = std::make_unique<ReplayPlayer>(*runtime_, services_->ads(), *replay_, view);
    recorder_ = std::make_unique<ReplayRecorder>(*runtime_, services_->ads(), replayStart(options_, *runtime_, view),
                                                 !options_.record.empty());
    if (bestRun_) recorder_->onRunCut([best = bestRun_.get()](const Replay& run) { best->offer(run); });
}

// What the scene's components call on: the interface, the ad cards, physics, tweens, tasks, the
// ghost's path and scene loading.
void GameSession::addToolkit(const std::filesystem::path& assetRoot) {
    ui_ = std::make_unique<engine::UiSystem>(*runtime_);
    cards_ = std::make_unique<engine::SimulatedCardPainter>(*runtime_, services_->overlay(), services_->ads(),
                                                            services_->rating(), ratingCardTexts(), storeNoteTexts(),
                                                            cardLook());
    physics_ = std::make_unique<engine::PhysicsWorld>(*runtime_);
    tweens_ = std::make_unique<engine::RuntimeTweens>(*runtime_);
    tasks_ = std::make_unique<engine::TaskScheduler>(*runtime_);
    // A replay shows no ghost: the best run it would fly is the player's, not the recorded one's.
    if (!replay_) {
        GhostFish::SetPathSource(*runtime_, [this, assetRoot] {
            if (bestRun_->file().empty()) return std::shared_ptr<const GhostPath>{};
            ghost_ = std::make_unique<GhostRun>(*runtime_, bestRun_->file(), assetRoot);
            return ghost_->path();
        });
    }
    engine::SceneLoadingOptions so;
    so.assetRoot = assetRoot;
    scenes_ = std::make_unique<engine::SceneLoading>(*runtime_, so);
}

void GameSession::addTrace() {
    trace_ = std::make_unique<TraceWriter>(*runtime_, options_.trace, options_.traceObjects);
    gameEvents_ = std::make_unique<GameEventTrace>(*runtime_, *trace_);
    adsEvents_ = std::make_unique<AdsTrace>(*runtime_, *trace_, services_->ads());
    if (auto* audio = runtime_->service<engine::AudioBackend>()) {
        tracedAudio_ = std::make_unique<TracedAudio>(*audio, *trace_);
        tracedAudioService_ = runtime_->provide<engine::AudioBackend>(tracedAudio_.get());
    }
}

void GameSession::loadScene(const std::filesystem::path& assetRoot) {
    if (!scenes_->exists(options_.scene)) {
        throw std::runtime_error("no scene named '" + options_.scene + "' (looked for " +
                                 scenes_->scenePath(options_.scene).string() + ")");
    }
    if (options_.developer) Notifications::DeveloperOverlay::EnableDeveloperMode(*runtime_);
    const engine::SceneLoadResult loaded = scenes_->load(options_.scene, engine::LoadSceneMode::Single);
    if (!loaded) throw std::runtime_error(loaded.error);
    // The first frame's art and texts are made while the GPU driver starts: most of the time to the
    // first frame is the driver. Not the scene's load: beside the driver's start, the two slowed
    // each other by more than the load takes.
    if (window_) {
        window_->openRenderer([this] {
            window_->world().prepare(window_->screen());
            ui_->prepare();
        });
    }
    cards_->setDrawList(screen().drawList(), assetRoot / "sprites");
}

// The scene goes first, while every service its components call on still exists; the members
// then go in reverse order (the runtime's settings store flushes as it goes, last).
GameSession::~GameSession() {
    if (runtime_) runtime_->destroyAllObjects();
}

long GameSession::frameLimit() const { return options_.frames ? *options_.frames : scenario_ ? scenarioEnd_ : -1; }

std::string GameSession::closeOutput() {
    runtime_->destroyAllObjects();
    return trace_ ? trace_->close() : std::string();
}

int GameSession::run() {
    const long frames = frameLimit();
    if (headless_) {
        if (!options_.screenshot.empty()) {
            runtime_->runFrames(int(frames - 1));
            headless_->requestScreenshot(options_.screenshot);
            runtime_->runFrames(1);
        } else {
            runtime_->runFrames(int(frames));
        }
    } else {
        if (!options_.screenshot.empty()) {
            window_->run(frames - 1);
            window_->requestScreenshot(options_.screenshot);
            window_->run(1);
        } else {
            window_->run(frames);
        }
        // A size asked for on the command line (screenshots, tests) is not the player's own.
        if (options_.windowWidth == 0) rememberWindow(runtime_->settings(), *window_);
    }
    return finish();
}

bool GameSession::runFrame() {
    const long frames = frameLimit();
    if (runtime_->quitRequested() || (frames >= 0 && framesRun_ >= frames)) return false;
    if (headless_) {
        runtime_->runFrame();
    } else {
        window_->runFrame();
    }
    ++framesRun_;
    return !runtime_->quitRequested() && (frames < 0 || framesRun_ < frames);
}

int GameSession::finish() {
    recorder_->finish();
    runtime_->settings().flush();
    if (scenario_ && !scenario_->error().empty()) throw ScenarioError(scenario_->error());
    if (replay_) {
        if (!player_->error().empty()) throw ReplayError(player_->error());
        // Not through the log: the log is part of what the run puts out.
        const int played = recorder_->bestScore();
        if (played != replay_->score) {
            std::fprintf(stderr, "reefrun: the replay went another way: best score %d, recorded %d\n", played,
                         replay_->score);
            return 1;
        }
        std::fprintf(stderr, "reefrun: replayed %ld frames, best score %d\n", long(runtime_->time().frameCount()), played);
    } else if (!options_.record.empty()) {
        recorder_->replay().write(options_.record);
    }
    if (!options_.screenshot.empty()) {
        const std::string& error = headless_ ? headless_->lastScreenshotError() : window_->lastScreenshotError();
        if (!error.empty()) throw std::runtime_error("cannot write the screenshot " + options_.screenshot + ": " + error);
    }
    return 0;
}

}  // namespace reefrun
