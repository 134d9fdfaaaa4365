/*
 * Steps sit in one list sorted by frame, with next_ marking the first one not yet applied. The
 * scripting methods fill in a Step and insert it through add(), and apply() moves next_ forward,
 * turning each due step into a call on the input or the lifecycle. Applied steps stay in the list
 * before next_, so finished() is just a comparison with its size.
 */
#include "engine/backend/headless/input_script.hpp"

#include <algorithm>

namespace engine {

// The search starts at next_, so applied steps are never disturbed. With frames 3, 5, 5, 8
// pending, a new step for 5 lands before the 8. Between calls to apply(), a step for a frame
// already past goes in by the same search and runs at the next apply().
void InputScript::add(Step step) {
    // Kept in frame order; steps of one frame keep the order they were scripted in.
    const auto at = std::upper_bound(steps_.begin() + std::ptrdiff_t(next_), steps_.end(), step.frame,
                                     [](std::uint64_t f, const Step& s) { return f < s.frame; });
    steps_.insert(at, std::move(step));
}

InputScript::Step InputScript::step(std::uint64_t frame, Kind kind) {
    Step s{};
    s.frame = frame;
    s.kind = kind;
    return s;
}

void InputScript::press(std::uint64_t frame, Vec2 at) {
    Step s = step(frame, Kind::Press);
    s.at = at;
    add(std::move(s));
}

void InputScript::release(std::uint64_t frame, Vec2 at) {
    Step s = step(frame, Kind::Release);
    s.at = at;
    add(std::move(s));
}

void InputScript::move(std::uint64_t frame, Vec2 to) {
    Step s = step(frame, Kind::Move);
    s.at = to;
    add(std::move(s));
}

void InputScript::tap(std::uint64_t frame, Vec2 at) {
    press(frame, at);
    release(frame + 1, at);
}

void InputScript::key(std::uint64_t frame, Key key) {
    Step s = step(frame, Kind::Key);
    s.key = key;
    add(std::move(s));
    // Only the release is a step of its own; the press belongs to the Key step and happens in
    // apply(), under the same condition. The two conditions must stay alike, or a press would go
    // unreleased.
    if (key == Key::Space && keys_.spaceIsPrimary) add(step(frame + 1, Kind::ReleaseInPlace));
}

void InputScript::type(std::uint64_t frame, std::string text) {
    Step s = step(frame, Kind::Type);
    s.text = std::move(text);
    add(std::move(s));
}

void InputScript::appState(std::uint64_t frame, AppState state) {
    Step s = step(frame, Kind::State);
    s.state = state;
    add(std::move(s));
}

void InputScript::call(std::uint64_t frame, std::function<void()> step) {
    Step s = InputScript::step(frame, Kind::Call);
    s.call = std::move(step);
    add(std::move(s));
}

void InputScript::apply(std::uint64_t frame, Input& input, AppLifecycle& lifecycle) {
    // The size is read again each round because a Call step can lengthen the list; what it adds
    // for the same frame still runs in this loop.
    for (; next_ < steps_.size() && steps_[next_].frame <= frame; ++next_) {
        const Step& s = steps_[next_];
        switch (s.kind) {
            case Kind::Press: input.pressPrimary(s.at); break;
            case Kind::Release: input.releasePrimary(s.at); break;
            case Kind::Move: input.movePointer(s.at); break;
            case Kind::Key:
                input.pressKey(s.key);
                if (s.key == Key::Space && keys_.spaceIsPrimary) input.pressPrimaryInPlace();
                break;
            case Kind::ReleaseInPlace: input.releasePrimaryInPlace(); break;
            case Kind::Type: input.typeText(s.text); break;
            case Kind::State: lifecycle.set(s.state); break;
            case Kind::Call: {
                // What it scripts is inserted into steps_, which may move `s`.
                const std::function<void()> run = std::move(steps_[next_].call);
                run();
                break;
            }
        }
    }
}

}  // namespace engine
