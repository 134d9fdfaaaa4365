/*
 * Sets up the interface toolkit on a headless runtime and feeds it scripted input. A helper such
 * as press() queues an action and runs one frame; in that frame's platform phase the hook passes
 * the queue to the runtime's input, where the toolkit then finds it. The constructor registers the
 * types and provides the screen before it creates the UiSystem.
 */
#include "ui_fixture.hpp"

#include "engine/render/render_types.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/ui_types.hpp"

namespace reeftest {

UiTest::UiTest() {
    engine::registerRenderTypes(runtime().types());
    engine::registerUiTypes(runtime().types());
    screenService_ = runtime().provide<engine::Screen>(&screen_);
    // Installed before the toolkit, as a backend is, so the input is filled when it looks.
    inputHook_ = runtime().addHook(engine::Phase::PlatformEvents, engine::hook_order::kPlatformInput, "test pointer", [this] {
        for (auto& action : pending_) action(runtime().input());
        // Emptied once delivered, so an action is not repeated in the next frame.
        pending_.clear();
    });
    ui_ = std::make_unique<engine::UiSystem>(runtime());
}

UiTest::~UiTest() {
    // The toolkit goes first, while the screen and the input hook it was set up with still exist.
    ui_.reset();
}

engine::Canvas& UiTest::canvas(const std::string& name, int sortingOrder) {
    engine::SceneObject& o = object(name);
    auto& c = o.addComponent<engine::Canvas>();
    c.setSortingOrder(sortingOrder);
    o.addComponent<engine::GraphicRaycaster>();
    return c;
}

engine::RectTransform& UiTest::element(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchoredPosition,
                                       engine::Vec2 size) {
    engine::SceneObject& o = scene().createObject(name, &parent);
    auto& rect = engine::RectTransform::of(o);
    rect.setAnchoredPosition(anchoredPosition);
    rect.setSizeDelta(size);
    o.addComponent<engine::Image>();
    return rect;
}

void UiTest::frameWith(std::function<void(engine::Input&)> action) {
    pending_.push_back(std::move(action));
    frames(1);
}

void UiTest::moveTo(engine::Vec2 p) {
    frameWith([p](engine::Input& in) { in.movePointer(p); });
}
void UiTest::press(engine::Vec2 p) {
    frameWith([p](engine::Input& in) { in.pressPrimary(p); });
}
void UiTest::release(engine::Vec2 p) {
    frameWith([p](engine::Input& in) { in.releasePrimary(p); });
}
void UiTest::type(const std::string& utf8) {
    frameWith([utf8](engine::Input& in) { in.typeText(utf8); });
}
void UiTest::key(engine::Key k) {
    frameWith([k](engine::Input& in) { in.pressKey(k); });
}

}  // namespace reeftest
