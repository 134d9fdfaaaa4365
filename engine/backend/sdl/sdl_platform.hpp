#pragma once
// The desktop (and phone) platform on SDL2: a resizable portrait window, high-density aware, placed
// to fit the usable screen area, with the GPU renderer (the software one when there is none),
// presenting with vsync when the display runs at the game's frame rate; sound mixed by the engine
// on SDL's device; the player's mouse, touch and keys fed to the runtime's Input; window and app
// lifecycle events turned into foreground and background; web addresses opened in the browser.
// Escape or closing the window asks the runtime to quit; F11 toggles fullscreen. Installs its
// services on the runtime and hooks into its frame; lives no longer than the runtime.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/app_state.hpp"
#include "engine/backend/platform_services.hpp"
#include "engine/backend/window_fit.hpp"
#include "engine/backend/sdl/frame_pacer.hpp"
#include "engine/backend/url_opener.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/frame_capture.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world_renderer.hpp"

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Runtime;
class SdlAudio;

struct SdlOptions {
    std::string title;
    KeyRules keys{};
    // The window's size in window pixels, as given. 0 × 0: the remembered size below while it fits
    // the usable screen area, else the largest window of the rules' shape that does.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    // Open the audio device (off: no sound at all, as with a failed device).
    bool sound = true;
    // Leave the renderer, and showing the window, to openRenderer(): the program prepares the
    // first frame's art and texts meanwhile.
    bool rendererLater = false;
    // The window's icon (any image SDL2_image reads); none when empty.
    std::filesystem::path icon{};
    WindowBox remembered{};  // only its width and height count
    WindowFitRules fit{};
};

// Only SDL's stand-in drivers were there: no display server to open a window on. A driver chosen
// through SDL_VIDEODRIVER (the dummy one of the tests) is taken as asked for.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SdlPlatform {
public:
    // Throws NoDisplayError without a display, std::runtime_error when no window or renderer can be
    // made.
    explicit SdlPlatform(Runtime& runtime, SdlOptions options = {});
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Makes the renderer and shows the window, if not done yet; run() does it first. Throws
    // std::runtime_error when no renderer can be made.
    //
    // `beside` runs meanwhile, on a thread of its own (before it, in this thread, where there are
    // no threads): starting the GPU driver takes most of the time to the first frame and needs
    // none of the work the program does before it. Until `beside` returns it has the runtime to
    // itself; this thread touches nothing of it. What `beside` throws comes out of this call,
    // before an error of the renderer's.
    void openRenderer(const std::function<void()>& beside = {});

    // Runs frames, paced to the target frame rate, until the runtime is asked to quit or `frames`
    // frames have run (all of them when negative). Returns the number of frames run.
    long run(long frames = -1);
    // One frame, unpaced, for a loop that the browser paces (the page).
    void runFrame();

    // Writes the next drawn frame to `file`, before it is shown.
    void requestScreenshot(std::filesystem::path file) { capture_.request(std::move(file)); }
    bool lastScreenshotSucceeded() const { return capture_.lastSucceeded(); }
    const std::string& lastScreenshotError() const { return capture_.lastError(); }

    void setFullscreen(bool fullscreen);
    bool fullscreen() const;
    // The window's size the last time it was neither fullscreen nor maximised (what to remember).
    int windowedWidth() const { return windowed_.width; }
    int windowedHeight() const { return windowed_.height; }
    // Whether presenting waits for the display (false once the pacer stopped trusting it).
    bool vsync() const { return pacer_.vsync(); }

    Screen& screen() { return screen_; }
    AppLifecycle& lifecycle() { return lifecycle_; }
    WorldRenderer& world() { return world_; }
    // Null when sound was turned off in the options.
    SdlAudio* audio() { return audio_.get(); }
    SDL_Window* window() const { return window_; }

    // Handles one SDL event as the frame's event pump does.
    void handleEvent(const SDL_Event& event);

private:
    class BrowserOpener;
    void pumpEvents();
    void updateScreenSize();
    void openWindow(const SdlOptions& options);
    void showWindow(const SdlOptions& options);
    void fitInsideFrame();
    // Where the window goes in the usable screen area, inside the manager's frame.
    WindowBox placeWindow(WindowFrame frame);
    // The window's icon read from `file`, or null and what went wrong in `error`.
    static SDL_Surface* readIcon(const std::filesystem::path& file, std::string& error);
    void stopVsync(const char* reason);
    void present();

    Runtime& runtime_;
    KeyRules keys_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawList> drawList_;
    Screen screen_;
    AppLifecycle lifecycle_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<SdlAudio> audio_;
    WorldRenderer world_;
    FrameCapture capture_;
    FramePacer pacer_;
    bool presented_ = true;  // the last frame was presented
    WindowBox windowed_;
    SdlOptions shown_;  // how to show the window once its renderer exists
    // A shown window is fitted inside the window manager's frame once the manager tells it, looked
    // for until this SDL tick (0: fitted, or nothing to wait for).
    static constexpr std::uint64_t kFrameWaitMilliseconds = 1000;
    std::uint64_t frameFitUntil_ = 0;
    WindowFitRules fit_{};
    WindowBox remembered_{};
    WindowBox asked_{};  // a size given on a real screen, fitted to it; 0 × 0 when none
    bool toldAskedShrunk_ = false;
    int refreshRate_ = 0;  // of the window's display; 0 when it does not say
    std::int64_t primaryFinger_ = -1;  // the touch that acts as the primary pointer
    ScopedHandle eventsHook_;
    ScopedHandle drawHook_;
    ScopedHandle endHook_;
    PlatformServices services_;
};

}  // namespace engine
