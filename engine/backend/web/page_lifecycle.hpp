#pragma once
// The page's life as the app's: hiding the tab, switching apps or locking the phone
// (visibilitychange, pagehide) is the background, showing it again the foreground. A browser runs
// no frames for a hidden page, so the background is taken up by one frame run at once (the game
// pauses, the settings are flushed) before the page's storage is written to the browser's
// database; the foreground waits for the next frame, as a desktop event does. Lives no longer
// than the runtime and the lifecycle it feeds.

#include <functional>

#include "engine/backend/app_state.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {

class Runtime;

class PageLifecycle {
public:
    // `runFrame` runs one frame of the game now.
    PageLifecycle(Runtime& runtime, AppLifecycle& lifecycle, std::function<void()> runFrame);
    ~PageLifecycle();
    PageLifecycle(const PageLifecycle&) = delete;
    PageLifecycle& operator=(const PageLifecycle&) = delete;

    // From the page's events.
    void shown(bool visible);

private:
    void applyPending();

    Runtime& runtime_;
    AppLifecycle& lifecycle_;
    std::function<void()> runFrame_;
    AppState pending_ = AppState::Foreground;
    bool hasPending_ = false;
    ScopedHandle hook_;
};

}  // namespace engine
