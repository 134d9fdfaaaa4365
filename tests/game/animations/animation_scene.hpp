#pragma once
// The fixture of the animation suites: interface elements on one canvas, tween components on them
// written as JSON, and a recorder that the components' bound lists tell what happens, with the
// game time of the frame. Frames are 1/8 s long, so every time these tests name is hit exactly.

#include <cmath>
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"

namespace reeftest {

class Recorder final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Recorder>& t) { t.op<&Recorder::Note>("Note"); }
    // Keeps "<what> <game time>", e.g. "a1 done 1.5".
    void Note(const std::string& what);

    std::vector<std::string> notes;
};

// A bound list that notes `what`.
inline std::string noting(const std::string& what) {
    return R"([{"target": "Recorder", "type": "Recorder", "op": "Note", "arg": ")" + what + R"("}])";
}

// An element of 200 × 100 at the canvas centre carrying `components` (a JSON array's contents).
inline std::string element(const std::string& name, const std::string& components) {
    return R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [200, 100]}, "components": [)" + components + "]}";
}

// The canvas with `elements` (JSON objects, comma-separated), the recorder and `more` objects.
inline std::string animationScene(const std::string& elements, const std::string& more = "") {
    return R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [)" + elements + R"(]},
      {"name": "Recorder", "components": [{"type": "Recorder"}]})" + (more.empty() ? "" : ", " + more) + "]}";
}

class AnimationTest : public GameTest {
protected:
    static constexpr double kStep = 0.125;

    AnimationTest() : GameTest(kStep) { runtime().types().component<Recorder>("Recorder"); }

    void run(double seconds) { frames(int(std::lround(seconds / kStep))); }
    std::vector<std::string>& notes() { return get<Recorder>("Recorder").notes; }
    engine::TweenManager& manager() { return tweens.manager(); }
    engine::RectTransform& rect(const std::string& path) { return get<engine::RectTransform>(path); }
    int linesContaining(const std::string& text) const {
        int n = 0;
        for (const std::string& line : runtime_->log().lines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace reeftest
