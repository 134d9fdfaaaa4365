// A frame of the radial loading indicator sweeping its fill and rotation through its material
// (target: no heap allocation). Reports time and heap allocations per frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/render_types.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/menus/menu_types.hpp"
#include "support/measured_frames.hpp"

namespace {

// The component's _radialMat refers to the material by its asset name, so the two "ring" strings
// must stay the same.
constexpr const char* kIndicator = R"({
  "assets": [{"name": "ring", "kind": "material", "procedure": "RadialRing", "properties": {"_Fill": 0, "_Rotate": 0, "_Reverse": 0}}],
  "objects": [{"name": "Indicator", "components": [{"type": "RadialLoading", "fields": {"_radialMat": "ring",
    "_startFillValue": 0.2, "_fillRateValue": 0.9, "_minfill": 0.1, "_maxfill": 0.8, "_rotationSpeedValue": -4,
    "_minRot": -3.14, "_maxRot": 3.14, "_changeFillValue": true, "_changeRotation": true,
    "_doReverseRotation": true, "_doReverseFill": true}}]}]})";

void BM_RadialLoadingFrame(benchmark::State& state) {
    engine::RuntimeOptions options;
    // Each frame advances a fixed 1/60 s, so the 120 warm-up frames below cover two seconds of
    // game time on a machine of any speed.
    options.clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
    options.echoLog = false;
    // Filled before the runtime takes the options, because the scene text names its component type
    // only as a string.
    options.types = std::make_shared<engine::TypeRegistry>();
    engine::registerRenderTypes(*options.types);
    game::registerMenuTypes(*options.types);
    engine::Runtime runtime(std::move(options));
    if (!engine::loadSceneText(runtime, "indicator.json", kIndicator, {})) {
        state.SkipWithError("the indicator scene did not load");
        return;
    }
    runtime.runFrames(120);  // both values have turned at their bounds
    // The scene holds one indicator, so one routine is expected; with none running, the loop would
    // time idle frames and a count of zero allocations would prove nothing.
    if (runtime.scheduler().runningCount() != 1) {
        state.SkipWithError("the indicator's routine is not running");
        return;
    }
    benchsupport::runMeasuredFrames(state, runtime);
}

}  // namespace

BENCHMARK(BM_RadialLoadingFrame)->Unit(benchmark::kMicrosecond);
