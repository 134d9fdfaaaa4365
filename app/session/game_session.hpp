#pragma once
// One run of the game: the runtime with its platform (a window, or headless), the simulated ads and
// rating services, the interface toolkit, tweens, tasks and scene loading, and the scene. main()
// makes one from the command line; scenario tests make one headless.

#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {
class Runtime;
class HeadlessPlatform;
class QuitSignals;
class SdlPlatform;
class SimulatedServices;
class UiSystem;
class SimulatedCardPainter;
class RuntimeTweens;
class PhysicsWorld;
class TaskScheduler;
class SceneLoading;
class Screen;
}  // namespace engine

namespace reefrun {

class TraceWriter;
class TracedAudio;
class GameEventTrace;
class AdsTrace;
class Autopilot;
class ScenarioTarget;
class FrameStats;
struct Replay;
class ReplayPlayer;
class ReplayRecorder;
class BestRun;
class GhostRun;

class GameSession {
public:
    // Throws std::runtime_error with a message for the player (bad scene or scenario, no window,
    // unwritable trace file).
    GameSession(const Options& given, std::filesystem::path assetRoot);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Runs until quit or the frame count of the options (with a scenario and no count: one second
    // past its last action); writes the screenshot when asked. Returns the process exit status;
    // throws std::runtime_error when a scenario action found nothing to act on at its frame.
    int run();
    // For a loop the browser drives (the page paces its frames itself): one frame of the run, and
    // false once the run is over (quit, or the frame count of the options). finish() then does
    // what run() does after the last frame and returns the exit status.
    bool runFrame();
    int finish();
    // Ends what the run writes: the scene goes (what it does on the way out is traced), then the
    // trace closes with its last line. Returns what could not be written, for the player, or "".
    // The destructor does it too.
    std::string closeOutput();

    engine::Runtime& runtime() { return *runtime_; }
    // Null in a window.
    engine::HeadlessPlatform* headless() { return headless_.get(); }
    // Null headless.
    engine::SdlPlatform* window() { return window_.get(); }

private:
    // The steps of the constructor, in their order.
    void startRuntime();
    void openPlatform(const std::filesystem::path& assetRoot);
    void addAdsAndPilots();
    void addReplays();
    void addToolkit(const std::filesystem::path& assetRoot);
    void addTrace();
    void loadScene(const std::filesystem::path& assetRoot);
    engine::Screen& screen();  // the window's or the headless one
    // Frames to run: all of them when negative.
    long frameLimit() const;

    Options options_;
    // Torn down in the reverse order of these members: what hooks into the runtime before the
    // platform, the platform before the runtime. Hooks run by their order, not by this one.
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::HeadlessPlatform> headless_;
    // SDL's event loop turns these signals into a quit itself; a headless run needs its own.
    std::unique_ptr<engine::QuitSignals> quitSignals_;
    std::unique_ptr<engine::SdlPlatform> window_;
    std::unique_ptr<FrameStats> stats_;
    std::unique_ptr<Replay> replay_;  // the run played back, if one is
    std::unique_ptr<BestRun> bestRun_;  // none while one is played back
    std::unique_ptr<GhostRun> ghost_;   // the best run's path, once the ghost is first shown
    std::unique_ptr<ReplayPlayer> player_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ScenarioTarget> scenario_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<engine::SimulatedServices> services_;
    std::unique_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::SimulatedCardPainter> cards_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::RuntimeTweens> tweens_;
    std::unique_ptr<engine::TaskScheduler> tasks_;
    std::unique_ptr<engine::SceneLoading> scenes_;
    std::unique_ptr<TraceWriter> trace_;
    std::unique_ptr<TracedAudio> tracedAudio_;
    engine::ScopedHandle tracedAudioService_;
    std::unique_ptr<GameEventTrace> gameEvents_;
    std::unique_ptr<AdsTrace> adsEvents_;
    long scenarioEnd_ = 0;
    long framesRun_ = 0;  // by runFrame()
};

}  // namespace reefrun
