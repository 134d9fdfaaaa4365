#pragma once
// The options of `reefrun`, read from its arguments.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reefrun {

struct Options {
    bool help = false;
    bool version = false;
    std::string scene = "game";
    bool headless = false;
    std::optional<long> frames;  // run this many frames, then exit
    double fps = 60;             // frame rate of a headless run
    std::optional<std::uint64_t> seed;
    std::vector<long> tapFrames;
    std::string scenario;  // a file of JSON lines, actions at frames (headless)
    bool autoplay = false;
    bool developer = false;  // the developer overlay from the start
    bool perfectPilot = false;  // --autoplay perfect: the pilot that plans and does not die
    std::string record;  // write the run's replay here
    std::string replay;  // play this replay back
    std::string settingsDir;  // empty: the user's data folder
    std::string trace;        // "-" is standard output
    std::vector<std::string> traceObjects;
    std::string screenshot;
    // The window's size in window pixels; 0 × 0 fits the screen (or the size remembered).
    int windowWidth = 0;
    int windowHeight = 0;
    bool stats = false;  // a line a second of frame costs on standard output
    // Simulated ad network.
    bool noAds = false;
    std::optional<float> adFillRate;
    std::optional<float> adLoadSeconds;
    // Not from the command line: false for a game the program plays inside itself (the ghost's
    // replay), which must leave SIGINT and SIGTERM to the game the player sees.
    bool quitOnSignals = true;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were good
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
// A scene is named, never given by a path: the name of a file in the game's scenes folder.
bool isSceneName(std::string_view name);
std::string usage();
// "reefrun 1.2.3" and a newline.
std::string versionText();

}  // namespace reefrun
