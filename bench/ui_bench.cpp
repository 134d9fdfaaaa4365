// The interface toolkit's share of a frame for a canvas of 200 elements whose texts do not change:
// layout, hit-testing, drawing (software renderer, into memory) and a whole frame with the pointer
// moving over buttons, drawn and headless. Reports time per iteration, heap allocations per
// iteration (target 0), how many labels were rasterised while measuring (target 0) and, for whole
// frames, layout passes per frame (the pointer changes only looks: target 0). Apart, what a label
// costs to rasterise again when its text changes: a score going up, a paragraph that wraps.

#include <benchmark/benchmark.h>

#include "support/allocation_counter.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

constexpr int kRows = 40;  // five elements a row: card, icon, title, button, button label

// A 540 × 960 screen drawn into memory (or not drawn at all), and a menu of kRows cards on one
// canvas.
class MenuScene {
public:
    explicit MenuScene(bool drawn = true) : runtime_(options()), target_(540, 960) {
        // Every frame drawn, changed or not: what drawing the menu costs.
        if (drawn) screen_.setRenderer(target_.renderer(), &list_);
        drawHooks_[0] = runtime_.addHook(engine::Phase::Draw, engine::hook_order::kDrawWorld, "bench frame", [this] { list_.begin(); });
        drawHooks_[1] = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kPresent, "bench present", [this] {
            list_.replay();
            list_.finish();
        });
        screenService_ = runtime_.provide<engine::Screen>(&screen_);
        pointerHook_ = runtime_.addHook(engine::Phase::PlatformEvents, engine::hook_order::kPlatformInput, "bench pointer",
                                          [this] { movePointer(); });
        ui_ = std::make_unique<engine::UiSystem>(runtime_);
        auto& scene = runtime_.createScene("Menu");
        runtime_.startScene(scene);
        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<engine::GraphicRaycaster>();
        auto icon = engine::Sprite::load(std::string(REEF_SOURCE_DIR) + "/assets/sprites/icon_star.svg");
        for (int i = 0; i < kRows; ++i) {
            const float y = 900 - float(i) * 46;
            auto& card = element(scene, "Card" + std::to_string(i), &canvas, {0, y - 960}, {1000, 40});
            card.addComponent<engine::Image>().setColor({1, 1, 1, 0.9f});
            auto& iconObject = element(scene, "Icon", &card, {-470, 0}, {40, 40});
            iconObject.addComponent<engine::Image>().setSprite(icon);
            auto& title = element(scene, "Title", &card, {-150, 0}, {500, 40});
            auto& titleText = title.addComponent<engine::Text>();
            titleText.setText("Reward number " + std::to_string(i));
            titleText.setFontSize(30);
            texts_.push_back(&titleText);
            auto& button = element(scene, "Button", &card, {380, 0}, {200, 36});
            button.addComponent<engine::Image>().setColor({1, 0.54f, 0.24f, 1});
            button.addComponent<engine::Button>();
            auto& label = element(scene, "Label", &button, {0, 0}, {200, 36});
            auto& labelText = label.addComponent<engine::Text>();
            labelText.setText("Collect");
            labelText.setFontSize(28);
            labelText.setAlignment(engine::TextAnchor::MiddleCenter);
            labelText.setRaycastTarget(false);
            texts_.push_back(&labelText);
        }
        runtime_.runFrames(3);  // first rasters, caches and list capacities
    }
    ~MenuScene() {
        ui_.reset();
    }

    engine::Runtime& runtime() { return runtime_; }
    engine::UiSystem& ui() { return *ui_; }
    engine::Text& text(std::size_t i) { return *texts_[i]; }
    int rasterisations() const {
        int n = 0;
        for (const auto* t : texts_) n += t->rasterCount();
        return n;
    }

private:
    static engine::RuntimeOptions options() {
        engine::RuntimeOptions o;
        o.clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
        o.echoLog = false;
        return o;
    }
    static engine::SceneObject& element(engine::Scene& scene, std::string name, engine::SceneObject* parent,
                                        engine::Vec2 position, engine::Vec2 size) {
        auto& o = scene.createObject(std::move(name), parent);
        auto& rect = engine::RectTransform::of(o);
        rect.setAnchoredPosition(position);
        rect.setSizeDelta(size);
        return o;
    }
    // Down the column of buttons and back, one row a frame.
    void movePointer() {
        step_ = (step_ + 1) % (2 * kRows);
        const int row = step_ < kRows ? step_ : 2 * kRows - 1 - step_;
        runtime_.input().movePointer({460, 30 + float(row) * 23});
    }

    engine::Runtime runtime_;
    engine::OffscreenTarget target_;
    engine::DrawList list_{target_.renderer()};
    engine::ScopedHandle drawHooks_[2];
    engine::Screen screen_{540, 960};
    engine::ScopedHandle screenService_;
    std::unique_ptr<engine::UiSystem> ui_;
    std::vector<engine::Text*> texts_;
    engine::ScopedHandle pointerHook_;
    int step_ = 0;
};

template <class Body>
void measure(benchmark::State& state, MenuScene& menu, Body body) {
    const long allocationsBefore = benchsupport::allocationCount();
    const int rastersBefore = menu.rasterisations();
    for (auto _ : state) body();
    state.counters["allocs/iter"] =
        benchmark::Counter(double(benchsupport::allocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["rasterised"] = double(menu.rasterisations() - rastersBefore);
    state.counters["elements"] = kRows * 5;
}

void measureFrames(benchmark::State& state, MenuScene& menu) {
    const std::uint64_t layoutsBefore = menu.ui().layoutPasses();
    measure(state, menu, [&] { menu.runtime().runFrame(); });
    state.counters["layouts/frame"] =
        benchmark::Counter(double(menu.ui().layoutPasses() - layoutsBefore), benchmark::Counter::kAvgIterations);
}

void BM_Layout(benchmark::State& state) {
    MenuScene menu;
    measure(state, menu, [&] { menu.ui().layout(); });
}

void BM_HitTest(benchmark::State& state) {
    MenuScene menu;
    menu.ui().layout();
    std::vector<engine::RaycastHit> hits;
    hits.reserve(16);
    int row = 0;
    measure(state, menu, [&] {
        hits.clear();
        menu.ui().raycast({460, 30 + float(row++ % kRows) * 23}, hits);
        benchmark::DoNotOptimize(hits.data());
    });
}

void BM_Draw(benchmark::State& state) {
    MenuScene menu;
    menu.ui().layout();
    measure(state, menu, [&] { menu.ui().draw(); });
}

// A whole frame: pointer events over the buttons, their looks and drawing.
void BM_Frame(benchmark::State& state) {
    MenuScene menu;
    measureFrames(state, menu);
}

// The same frame headless, where the interface's own work is all there is.
void BM_FrameUndrawn(benchmark::State& state) {
    MenuScene menu(false);
    measureFrames(state, menu);
}

// Rasterised at 0.5 pixels a unit, as on a 540 × 960 window.
void BM_RasteriseScore(benchmark::State& state) {
    MenuScene menu(false);
    engine::Text& label = menu.text(0);
    std::vector<std::string> scores;
    for (int i = 0; i < 100; ++i) scores.push_back(std::to_string(i));
    std::size_t n = 0;
    for (auto _ : state) {
        label.setText(scores[n++ % scores.size()]);
        benchmark::DoNotOptimize(label.rasterise(0.5f));
    }
}

void BM_RasteriseParagraph(benchmark::State& state) {
    MenuScene menu(false);
    engine::Text& label = menu.text(0);
    label.rectTransform().setSizeDelta({500, 600});
    menu.ui().layout();
    const std::string words =
        "Watch a short video to keep your score and swim on past the coral, the kelp and the wrecks; every fifth "
        "death there is an ad break, and the daily course deals the same gaps to everyone today. ";
    const std::string texts[2] = {words + "Go!", words + "On!"};
    std::size_t n = 0;
    for (auto _ : state) {
        label.setText(texts[n++ % 2]);
        benchmark::DoNotOptimize(label.rasterise(0.5f));
    }
    state.counters["lines"] = double(label.lineCount());
}

BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUndrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RasteriseScore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RasteriseParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
