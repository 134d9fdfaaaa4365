// 200 interface elements animated at once by the game's tween components: pops and slides that
// replay themselves from their completion lists (kept tweens restarted), endless rotations and
// shakes, and sequences of pops that replay from their completion (kept timelines restarted).
// Whole headless frames, without drawing and with the software renderer drawing into memory,
// against the same 200 elements standing still. Reports time per frame and heap allocations per
// frame in the steady state (target 0). Drawn, the 50 turning elements go through SDL's software
// triangle rasteriser, which mallocs a few times for each of them every frame (about 320 a frame):
// SDL's, not ours; with the turns taken out the drawn frame allocates nothing.

#include <benchmark/benchmark.h>

#include "support/measured_frames.hpp"

#include <string>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/backend/platform_types.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/tween/runtime_tweens.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/animations/animation_sequence.hpp"
#include "game/game_types.hpp"

namespace {

constexpr int kElements = 200;
constexpr int kSequences = 8;  // the last 40 elements, five pops a sequence
constexpr int kInSequences = 5 * kSequences;
constexpr int kWarmUpFrames = 600;  // every tween and timeline has run through more than once

std::string path(int i) { return "Canvas/E" + std::to_string(i); }

std::string replaying(const char* type, int i) {
    return R"(, "_onCompletion": [{"target": ")" + path(i) + R"(", "type": ")" + type + R"(", "op": "PlayAnimation"}])";
}

// The tween component of element i; durations differ so that restarts spread over the frames.
std::string animationOf(int i) {
    const std::string duration = std::to_string(0.4 + 0.1 * (i % 9));
    if (i >= kElements - kInSequences) {
        return R"({"type": "PopIn", "fields": {"_resetTo": [0.5, 0.5, 1], "_endValue": 1, "_effect": "OutBack",
                   "_duration": )" + duration + "}}";
    }
    switch (i % 4) {
        case 0:
            return R"({"type": "PopIn", "fields": {"_playOnStart": true, "_resetTo": [0, 0, 1], "_endValue": 1,
                       "_effect": "OutBack", "_delay": 0.1, "_duration": )" + duration + replaying("PopIn", i) + "}}";
        case 1:
            return R"({"type": "SlideUI", "fields": {"_playOnStart": true, "_from": [-20, 0], "_to": [20, 0],
                       "_effect": "InOutSine", "_duration": )" + duration + replaying("SlideUI", i) + "}}";
        case 2:
            return R"({"type": "Rotate", "fields": {"_playOnStart": true, "_loop": true, "_loopsCount": -1,
                       "_rotateMode": "FastBeyond360", "_to": [0, 0, 360], "_duration": )" + duration + "}}";
        default:
            return R"({"type": "ShakeScale", "fields": {"_playOnStart": true, "_loop": true, "_loopsCount": -1,
                       "_resetValue": [1, 1, 1], "_strength": [0.2, 0.2, 0], "_duration": )" + duration + "}}";
    }
}

std::string sequenceRecord(int s) {
    const int first = kElements - kInSequences + 5 * s;
    std::string start;
    for (int i = first; i < first + 4; ++i) start += (start.empty() ? "\"" : ", \"") + path(i) + "\"";
    const std::string name = "Group" + std::to_string(s);
    return R"({"_sequenceName": ")" + name + R"(", "_animations": [{"_animationsAtStart": [)" + start +
           R"(], "_customTweenAnimation": ")" + path(first + 4) + R"("}],
              "OnSequenceCompleted": [{"target": "Sequences", "type": "AnimationSequence", "op": "PlayASequence",
                                       "arg": ")" + name + R"("}]})";
}

// A grid of 10 × 20 squares, each an image with (when animated) one tween component.
std::string sceneText(bool animated) {
    std::string elements;
    for (int i = 0; i < kElements; ++i) {
        const int column = i % 10, row = i / 10;
        elements += std::string(i ? ",\n" : "") + R"({"name": "E)" + std::to_string(i) +
                    R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [80, 80], "anchoredPosition": [)" +
                    std::to_string(54 + 108 * column) + ", " + std::to_string(48 + 96 * row) + R"(]},
                      "components": [{"type": "Image", "fields": {"color": "#ff8a3d"}})" +
                    (animated ? ", " + animationOf(i) : "") + "]}";
    }
    std::string sequences;
    for (int s = 0; s < kSequences && animated; ++s) sequences += (s ? ", " : "") + sequenceRecord(s);
    return R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [)" + elements +
           R"(]}, {"name": "Sequences", "components": [{"type": "AnimationSequence", "fields": {"_animationSequences": [)" +
           sequences + "]}}]}]}";
}

engine::RuntimeOptions quiet() {
    engine::RuntimeOptions options;
    options.echoLog = false;
    return options;
}

void frames(benchmark::State& state, bool animated, bool draw) {
    engine::Runtime runtime(quiet());
    engine::registerPlatformTypes(runtime.types());
    engine::registerUiTypes(runtime.types());
    game::registerGameTypes(runtime.types());
    runtime.log().setRecording(false);
    engine::HeadlessOptions headless;  // 540 × 960, half the layout
    headless.draw = draw;
    engine::HeadlessPlatform platform(runtime, headless);
    engine::UiSystem ui(runtime);
    engine::RuntimeTweens tweens(runtime);
    engine::SceneLoadOptions load;
    load.assetRoot = REEF_SOURCE_DIR "/assets";
    const engine::SceneLoadResult loaded = engine::loadSceneText(runtime, "animations.json", sceneText(animated), load);
    if (!loaded) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    loaded.scene->find("Sequences")->getComponent<UI::AnimationsHandlers::AnimationSequence>()->PlayAllSequencesSequentially();
    runtime.runFrames(kWarmUpFrames);

    benchsupport::runMeasuredFrames(state, runtime);
    state.counters["tweens"] = double(tweens.manager().tweenCount());
    state.counters["timelines"] = double(tweens.manager().sequenceCount());
    runtime.destroyAllObjects();
}

void BM_TwoHundredElementsAnimating(benchmark::State& state) { frames(state, true, false); }
void BM_TwoHundredElementsStill(benchmark::State& state) { frames(state, false, false); }
void BM_TwoHundredElementsAnimatingDrawn(benchmark::State& state) { frames(state, true, true); }
void BM_TwoHundredElementsStillDrawn(benchmark::State& state) { frames(state, false, true); }

}  // namespace

BENCHMARK(BM_TwoHundredElementsAnimating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoHundredElementsStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoHundredElementsAnimatingDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoHundredElementsStillDrawn)->Unit(benchmark::kMicrosecond);
