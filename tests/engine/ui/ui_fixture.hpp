#pragma once
// A headless runtime with the interface toolkit installed, a 1080 × 1920 screen (one window pixel
// per interface unit) and a scripted pointer and keyboard: each helper queues what the player
// does and runs the frame in which the backend reports it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/headless.hpp"

namespace reeftest {

class UiTest : public HeadlessTest {
protected:
    UiTest();
    ~UiTest() override;

    engine::UiSystem& ui() { return *ui_; }
    engine::Screen& screen() { return screen_; }

    // A root canvas with a raycaster.
    engine::Canvas& canvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // An element with a plain image, under `parent`.
    engine::RectTransform& element(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchoredPosition,
                                   engine::Vec2 size);

    // One frame each.
    void moveTo(engine::Vec2 windowPixel);
    void press(engine::Vec2 windowPixel);
    void release(engine::Vec2 windowPixel);
    void click(engine::Vec2 windowPixel) {
        press(windowPixel);
        release(windowPixel);
    }
    void type(const std::string& utf8);
    void key(engine::Key k);

private:
    void frameWith(std::function<void(engine::Input&)> action);

    engine::Screen screen_{1080, 1920};
    engine::ScopedHandle screenService_;
    std::vector<std::function<void(engine::Input&)>> pending_;
    engine::ScopedHandle inputHook_;
    std::unique_ptr<engine::UiSystem> ui_;
};

}  // namespace reeftest
