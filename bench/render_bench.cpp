// Cost of drawing the world: 200 game-sized sprites (vector fish and coral, bitmap sparkles),
// with the software renderer into memory at 540 × 960 (the renderer of headless runs; the game
// window uses the GPU one), and the heap allocations per frame (target 0).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/allocation_counter.hpp"

namespace {

const std::filesystem::path kSprites = std::filesystem::path(REEF_SOURCE_DIR) / "assets/sprites";

void BM_Draw200Sprites(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
    options.echoLog = false;
    engine::Runtime runtime(std::move(options));
    engine::HeadlessPlatform platform(runtime, {540, 960, true});
    engine::Scene& scene = runtime.createScene("Bench");
    runtime.startScene(scene);
    scene.createObject("Camera").addComponent<engine::Camera>();

    const std::shared_ptr<engine::Sprite> art[] = {
        engine::Sprite::load(kSprites / "fish_alive.svg", 200),     // 0.8 x 0.6 units
        engine::Sprite::load(kSprites / "coral_pillar.svg", 400),  // 0.3 x 2 units
        engine::Sprite::load(kSprites / "sand_sparkle.png", 100),
    };
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject& o = scene.createObject("Sprite");
        o.transform().setPosition({runtime.random().range(-2.5f, 2.5f), runtime.random().range(-4.5f, 4.5f), 0});
        // The software renderer turns a picture far more slowly than it copies one.
        if (state.range(0) != 0) o.transform().setLocalEulerAngles({0, 0, runtime.random().range(0.0f, 360.0f)});
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.setSprite(art[i % 3]);
        r.setSortingOrder(i % 5);
    }
    // The first frame rasterises the vector art; the steady frames after it are measured.
    engine::DrawList& list = *platform.screen().drawList();
    auto drawFrame = [&] {
        list.begin();
        platform.world().draw(list, platform.screen());
        list.replay();
        list.finish();
    };
    drawFrame();
    const long long before = benchsupport::allocationCount();
    for (auto _ : state) drawFrame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(benchsupport::allocationCount() - before) / double(state.iterations()));
    state.counters["drawn"] = platform.world().drawnLastFrame();
    state.counters["rasterisations"] = art[0]->rasterCount() + art[1]->rasterCount();
}

}  // namespace

BENCHMARK(BM_Draw200Sprites)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
