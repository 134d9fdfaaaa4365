#pragma once
// The interface toolkit's place in the frame loop, one per runtime (registered as its service).
//
// At the platform-events phase, after the backend has filled the input, it hands the pointer to
// the event system; at the draw phase it draws the enabled canvases over the world, lowest sort
// order first, with the platform screen's renderer. Before each it lays the canvases out again,
// but only when something the layout reads has changed since the last pass: a rectangle, a
// transform it placed, an element, group or canvas turned on or off, a parent, the screen. So a
// change made between frames is under the very next press, and an idle interface costs nothing.
// Without a renderer (headless) layout, hit tests and pointer events still run.
//
// Create it after the platform (so input is filled and the world drawn before it looks) and destroy
// it before the platform and the runtime: its text textures belong to the platform's renderer.

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_texture_store.hpp"
#include "engine/ui/ui_viewport.hpp"

struct SDL_Renderer;

namespace engine {

class Canvas;
class Runtime;

class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Lays out every enabled canvas now.
    void layout();
    // Lays out only when something the layout reads has changed since the last pass (what the
    // frame loop does before the pointer and before drawing).
    void layoutIfChanged();
    // Layout passes run so far, for statistics.
    std::uint64_t layoutPasses() const { return layoutPasses_; }
    // Elements under a window pixel through the enabled raycasters of the enabled canvases, from
    // the last layout, topmost first (higher sort orders before lower).
    void raycast(Vec2 windowPixel, std::vector<RaycastHit>& hits) const;
    // Draws the last layout with the screen's renderer (nothing without one).
    void draw();
    // Lays out, and has every element start making what its next draw needs (Graphic::prepare),
    // before the platform has a renderer.
    void prepare();

    EventSystem& events() { return events_; }
    UiTextureStore& textures() { return textures_; }

    // Called by canvases as they are enabled and disabled.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

private:
    void processPointer();

    Runtime& runtime_;
    SDL_Renderer* renderer_ = nullptr;  // the one the textures were made for
    EventSystem events_;
    UiLayout layout_;
    UiTextureStore textures_;
    std::vector<Ref<Canvas>> canvases_;  // enabled canvases in the order they were enabled
    std::vector<Canvas*> ordered_;       // this frame's, by sort order
    std::vector<RaycastHit> hits_;
    bool laidOut_ = false;
    std::uint64_t laidOutAtChange_ = 0;  // Runtime::watchedChanges() at the last pass
    UiViewport laidOutViewport_;
    std::uint64_t layoutPasses_ = 0;
    ScopedHandle pointerHook_;
    ScopedHandle drawHook_;
    ScopedHandle service_;
};

}  // namespace engine
