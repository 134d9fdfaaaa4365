#pragma once
// Scripted input for headless runs: what the player does at which frame. Frames count from 1, as
// Time::frameCount reads during that frame. Positions are window pixels, origin top left.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/app_state.hpp"
#include "engine/core/input.hpp"

namespace engine {

class InputScript {
public:
    explicit InputScript(KeyRules keys = {}) : keys_(keys) {}

    void press(std::uint64_t frame, Vec2 at);
    void release(std::uint64_t frame, Vec2 at);
    // Press at `frame`, release at the next frame.
    void tap(std::uint64_t frame, Vec2 at);
    void move(std::uint64_t frame, Vec2 to);
    // With KeyRules::spaceIsPrimary, the space key counts as a press of the primary pointer where
    // it stands, released next frame.
    void key(std::uint64_t frame, Key key);
    void type(std::uint64_t frame, std::string text);
    void appState(std::uint64_t frame, AppState state);
    // Runs `step` at `frame`, in order with the other steps of that frame; it may script more.
    void call(std::uint64_t frame, std::function<void()> step);

    // Applies everything scripted for `frame` (and anything earlier not yet applied).
    void apply(std::uint64_t frame, Input& input, AppLifecycle& lifecycle);
    bool finished() const { return next_ >= steps_.size(); }

private:
    KeyRules keys_;
    enum class Kind { Press, Release, Move, Key, ReleaseInPlace, Type, State, Call };
    struct Step {
        std::uint64_t frame;
        Kind kind;
        Vec2 at{};
        Key key = Key::None;
        std::string text;
        AppState state = AppState::Foreground;
        std::function<void()> call;
    };
    static Step step(std::uint64_t frame, Kind kind);
    void add(Step step);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

}  // namespace engine
