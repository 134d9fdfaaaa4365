#pragma once
// A run that repeats: what the game was started with (version, scene, seed, frame rate, view size,
// simulated ads, the stored values it read), every press and release of the primary pointer by
// frame and the date of every daily course dealt. Plain text lines; the first names the format and
// its version, the last is a checksum of the others, so a damaged file is told apart from one of
// another kind. A file without daily lines dealt no daily course.
//
// A replay is either a sitting from its launch, or one run alone: then it also holds where that run
// started (ReplayRunStart), and its frames count from the frame its fish was in place.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/services/simulated_ad_network.hpp"

namespace reefrun {

struct ReplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ReplayPress {
    long frame = 0;
    bool down = true;  // false: the release
    float x = 0, y = 0;
    bool operator==(const ReplayPress&) const = default;
};

// The title's Daily pressed at `frame`, dealing the course of `date`.
struct ReplayDaily {
    long frame = 0;
    std::chrono::year_month_day date;
    bool operator==(const ReplayDaily&) const = default;
};

// What a fresh game is set to at the frame its first run's fish is in place, so that a later run of
// a sitting goes on from there as it went: the random source, the fish, the course ahead and the
// advertisements' loading.
struct ReplayRunStart {
    std::string random;
    engine::Vec2 fish;
    engine::Quat fishRotation;
    engine::Vec2 fishVelocity;
    std::vector<engine::Vec2> course;  // the obstacles, in the order they were made
    engine::SimulatedAdNetwork::Loadings ads{};
    double physicsTime = 0;  // gathered toward the next fixed step
    int score = 0;           // 0 from play; a run kept by an earlier build may begin with a point
    bool operator==(const ReplayRunStart&) const = default;
};

struct Replay {
    std::string version;
    std::string scene;
    std::uint64_t seed = 0;
    double fps = 60;
    int viewWidth = 0, viewHeight = 0;
    bool adsAllowed = true;
    float adFill = -1;         // -1: the network's own
    float adLoadSeconds = -1;  // -1: the network's own
    std::vector<std::pair<std::string, int>> settings;
    std::vector<ReplayPress> presses;
    std::vector<ReplayDaily> dailies;
    std::optional<ReplayRunStart> runStart;  // one run alone
    long frames = 0;
    int score = 0;

    // The stored values a run reads; a replay starts from the recorded ones.
    static const std::vector<std::string>& settingKeys();

    // Throws ReplayError naming the file and what is wrong with it.
    static Replay read(const std::filesystem::path& file);
    std::string text() const;
    // Written whole or not at all (temporary file, flush, rename). Throws ReplayError.
    void write(const std::filesystem::path& file) const;

    bool operator==(const Replay&) const = default;
};

}  // namespace reefrun
