/*
 * Turns the browser's visibility and pagehide events into app state changes. Both arrive at
 * shown(), which records the latest state for a PlatformEvents hook to apply within a frame. On
 * hiding, shown() runs a frame itself, since a hidden page may get no more.
 */
#include "engine/backend/web/page_lifecycle.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/hook_order.hpp"
#include "engine/core/runtime.hpp"

extern "C" {
// Called by the page's pagehide listener.
EMSCRIPTEN_KEEPALIVE void reef_page_hidden(engine::PageLifecycle* page) { page->shown(false); }
}

namespace engine {

namespace {

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* page) {
    static_cast<PageLifecycle*>(page)->shown(!event->hidden);
    return EM_FALSE;
}

}  // namespace

PageLifecycle::PageLifecycle(Runtime& runtime, AppLifecycle& lifecycle, std::function<void()> runFrame)
    : runtime_(runtime), lifecycle_(lifecycle), runFrame_(std::move(runFrame)) {
    hook_ = runtime_.addHook(Phase::PlatformEvents, hook_order::kPlatformInput + 1, "page lifecycle", [this] { applyPending(); });
    emscripten_set_visibilitychange_callback(this, EM_FALSE, visibilityChanged);
    EM_ASM({
        const page = $0;
        Module.reefPageHide = () => Module._reef_page_hidden(page);
        window.addEventListener('pagehide', Module.reefPageHide);
    }, this);
}

// Both browser registrations hold this object's raw pointer, so they must go before it does.
PageLifecycle::~PageLifecycle() {
    EM_ASM({ window.removeEventListener('pagehide', Module.reefPageHide); });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}

void PageLifecycle::shown(bool visible) {
    pending_ = visible ? AppState::Foreground : AppState::Background;
    hasPending_ = true;
    // A closing page can report hidden twice; once the background state is applied, the second
    // report stops here.
    if (visible || lifecycle_.state() == AppState::Background) return;
    runFrame_();
    // After the frame, so that settings changed during it are included.
    runtime_.settings().flush();
    EM_ASM({ if (Module.reefStorageSync) Module.reefStorageSync(); });
}

void PageLifecycle::applyPending() {
    if (!hasPending_) return;
    // Cleared before set(), so a change reported while set() runs stays pending.
    hasPending_ = false;
    lifecycle_.set(pending_);
}

}  // namespace engine
