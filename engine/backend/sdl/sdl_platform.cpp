#include "engine/backend/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/backend/sdl/sdl_audio.hpp"
#include "engine/core/portable.hpp"
#include "engine/core/runtime.hpp"
#ifdef __EMSCRIPTEN__
#include "engine/backend/web/page_new_tab.hpp"
#endif

namespace engine {

namespace {

// Editing keys an input field needs, and the function keys; everything else reaches the game as text.
Key forwardedKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: break;
    }
    // Function keys reach the game as keys too (F11 is handled before this).
    if (key >= SDLK_F1 && key <= SDLK_F12) return Key(unsigned(Key::F1) + unsigned(key - SDLK_F1));
    return Key::None;
}

SDL_Renderer* makeRenderer(SDL_Window* window, bool vsync) {
    // The dummy video driver has only the software renderer, which refuses any flags.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) return SDL_CreateRenderer(window, -1, 0);
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) return gpu;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// SDL falls back to these when there is no display server.
bool standInDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool driverAskedFor() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && *asked;
}

// libwayland finds its socket through XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is a whole path; tried
// without either, it prints a line of its own ("XDG_RUNTIME_DIR is invalid or not set...") and
// fails, and that line would stand before ours.
bool waylandReachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    return (display && *display == '/') || (runtimeDir && *runtimeDir);
}

// Has SDL try its video drivers in its own order, Wayland left out when it cannot be reached.
// Returns whether it did (the hint is then SDL's to forget once the video is up).
bool skipUnreachableWayland() {
    if (waylandReachable()) return false;
    std::string drivers;
    bool skipped = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (std::strcmp(name, "wayland") == 0) {
            skipped = true;
            continue;
        }
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    if (skipped) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return skipped;
}

// Vsync at another refresh rate would run the game at the display's pace (120 or 144 Hz), not its
// own; 0 is a display that does not say.
bool runsAt(int refreshRate, int framesPerSecond) {
    return refreshRate > 0 && std::abs(refreshRate - framesPerSecond) <= 1;
}

WindowBox boxOf(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

class SdlPlatform::BrowserOpener final : public UrlOpener {
public:
    using UrlOpener::UrlOpener;

protected:
    bool launch(const std::string& url) override {
#ifdef __EMSCRIPTEN__
        return openInNewTab(url);
#else
        // xdg-open gets the address as its one argument, through no shell.
        return SDL_OpenURL(url.c_str()) == 0;
#endif
    }
};

SdlPlatform::SdlPlatform(Runtime& runtime, SdlOptions options)
    : runtime_(runtime), keys_(options.keys), lifecycle_(&runtime.settings()), world_(runtime) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const bool asked = driverAskedFor();
    const bool skipped = !asked && skipUnreachableWayland();
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (skipped) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        const std::string error = std::string("cannot start video: ") + SDL_GetError();
        if (asked) throw std::runtime_error(error);
        throw NoDisplayError(error);
    }
    if (!asked && standInDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplayError("no display server");
    }
    // The sound device opens while the window and its renderer are made.
    if (options.sound) audio_ = std::make_unique<SdlAudio>(runtime_.log());
    openWindow(options);
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) refreshRate_ = mode.refresh_rate;
    updateScreenSize();
    shown_ = options;
    if (!options.rendererLater) {
        try {
            openRenderer();
        } catch (...) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw;
        }
    }
    // Desktop keyboards type at any time; on a phone this would raise the on-screen keyboard.
    SDL_StartTextInput();

    urls_ = std::make_unique<BrowserOpener>(runtime_.log());
    services_ = PlatformServices(runtime_, screen_, lifecycle_, *urls_, audio_.get());
    eventsHook_ = runtime_.addHook(Phase::PlatformEvents, hook_order::kPlatformInput, "SDL events", [this] { pumpEvents(); });
    drawHook_ = runtime_.addHook(Phase::Draw, hook_order::kDrawWorld, "world drawing", [this] {
        drawList_->begin();
        world_.draw(*drawList_, screen_);
    });
    // Last of the frame: whatever drew after the world (the interface) is in the picture.
    endHook_ = runtime_.addHook(Phase::EndOfFrame, hook_order::kPresent, "present", [this] { present(); });
}

// A frame that would show what the window shows already is neither drawn nor presented, and one
// that comes sooner than the screen asks waits for the next frame.
void SdlPlatform::present() {
    presented_ = drawList_->due() || capture_.pending();
    if (presented_) {
        drawList_->replay();
        capture_.captureIfRequested(renderer_, runtime_.log());
        SDL_RenderPresent(renderer_);
    }
    drawList_->finish();
}

void SdlPlatform::openRenderer(const std::function<void()>& beside) {
    if (renderer_) {
        if (beside) beside();
        return;
    }
    // Asked for with the frame rate as it stands; `beside` may set another one.
    const bool vsync = runsAt(refreshRate_, runtime_.time().targetFrameRate());
    std::exception_ptr failed;
    SDL_Surface* icon = nullptr;
    std::string iconError;
    const auto work = [&] {
        try {
            if (beside) beside();
        } catch (...) {
            failed = std::current_exception();
        }
        // Rasterised beside the renderer's making too; it needs none.
        if (!failed && !shown_.icon.empty()) icon = readIcon(shown_.icon, iconError);
    };
    std::thread worker;
    if (beside && kHasThreads) {
        try {
            worker = std::thread([&] {
                work();
                // SDL frees its per-thread storage (the error text) only for threads it made itself.
                SDL_TLSCleanup();
            });
        } catch (const std::system_error&) {
            work();  // no thread to be had: in turn, then
        }
    } else {
        work();
    }
    renderer_ = makeRenderer(window_, vsync);
    if (worker.joinable()) worker.join();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> iconHeld(icon, SDL_FreeSurface);
    if (failed) std::rethrow_exception(failed);
    if (!renderer_) throw std::runtime_error(std::string("cannot open the game window: ") + SDL_GetError());
    if (const bool wanted = runsAt(refreshRate_, runtime_.time().targetFrameRate()); wanted != vsync) {
        SDL_RenderSetVSync(renderer_, wanted ? 1 : 0);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    pacer_ = FramePacer((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
    // Shown only now: a GPU renderer may make the window anew, and a new window is placed anew.
    showWindow(shown_);
    if (icon) SDL_SetWindowIcon(window_, icon);
    else if (!shown_.icon.empty()) runtime_.log().warning("no window icon: " + shown_.icon.string() + ": " + iconError);
    drawList_ = std::make_unique<DrawList>(renderer_);
    screen_.setRenderer(renderer_, drawList_.get());
    updateScreenSize();
}

void SdlPlatform::openWindow(const SdlOptions& options) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    const bool sizeGiven = options.width > 0 && options.height > 0;
    fit_ = options.fit;
    remembered_ = options.remembered;
    // The stand-in drivers have no real screen to fit: a size given there is taken as it is.
    const bool screenToFit = !standInDriver(SDL_GetCurrentVideoDriver());
    if (sizeGiven && screenToFit) asked_ = {0, 0, options.width, options.height};
    const WindowBox box = sizeGiven && !screenToFit
                              ? WindowBox{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), options.width, options.height}
                              : placeWindow({});
    window_ = SDL_CreateWindow(options.title.c_str(), box.x, box.y, box.width, box.height, flags);
    if (!window_) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the game window: " + error);
    }
    SDL_SetWindowMinimumSize(window_, std::min(options.fit.minimumWidth, box.width),
                             std::min(options.fit.minimumHeight, box.height));
    windowed_ = {0, 0, box.width, box.height};
}

void SdlPlatform::showWindow(const SdlOptions& options) {
    // Made windowed first, so that leaving fullscreen has a size to go back to.
    if (options.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(window_);
    // The window then moves and shrinks so that the window manager's title bar and borders are on
    // the screen too. The manager tells its frame a moment after the window is shown: the frames
    // look for it as they pump events rather than the first one waiting.
    if (options.width > 0 && options.height > 0 && asked_.width == 0) return;
    if (options.fullscreen) return;
    frameFitUntil_ = SDL_GetTicks64() + kFrameWaitMilliseconds;
}

void SdlPlatform::fitInsideFrame() {
    WindowFrame f;
    if (fullscreen() || SDL_GetWindowBordersSize(window_, &f.top, &f.left, &f.bottom, &f.right) != 0) {
        frameFitUntil_ = 0;  // nothing to fit, or a platform that cannot tell
        return;
    }
    if (f.top == 0 && f.left == 0 && f.bottom == 0 && f.right == 0) {
        if (SDL_GetTicks64() >= frameFitUntil_) frameFitUntil_ = 0;  // nothing frames the window
        return;
    }
    frameFitUntil_ = 0;
    const WindowBox box = placeWindow(f);
    SDL_SetWindowSize(window_, box.width, box.height);
    SDL_SetWindowPosition(window_, box.x, box.y);
    windowed_ = {0, 0, box.width, box.height};
    updateScreenSize();
}

WindowBox SdlPlatform::placeWindow(WindowFrame frame) {
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    if (asked_.width == 0) return fitWindow(boxOf(usable), frame, fit_, remembered_);
    const WindowBox box = fitAskedWindow(boxOf(usable), frame, asked_.width, asked_.height);
    if (!toldAskedShrunk_ && (box.width != asked_.width || box.height != asked_.height)) {
        toldAskedShrunk_ = true;
        runtime_.log().warning("The window of " + std::to_string(asked_.width) + "x" + std::to_string(asked_.height) +
                               " does not fit the screen's free " + std::to_string(usable.w) + "x" + std::to_string(usable.h) +
                               ": it opens at " + std::to_string(box.width) + "x" + std::to_string(box.height) + ", its shape kept");
    }
    return box;
}

SDL_Surface* SdlPlatform::readIcon(const std::filesystem::path& file, std::string& error) {
    // X11 refuses an icon property much over 64K pixels, so an SVG is drawn at 128 px.
    constexpr int kSvgIconPixels = 128;
    SDL_Surface* icon = nullptr;
    if (file.extension() == ".svg") {
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            icon = IMG_LoadSizedSVG_RW(source, kSvgIconPixels, kSvgIconPixels);
            SDL_RWclose(source);
        }
    } else {
        icon = IMG_Load(file.c_str());
    }
    if (!icon) error = IMG_GetError();
    return icon;
}

SdlPlatform::~SdlPlatform() {
    // The runtime lets go of what it was offered before it goes.
    services_ = {};
    audio_.reset();
    SDL_StopTextInput();
    drawList_.reset();  // and with it the sprites' textures on the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

long SdlPlatform::run(long frames) {
    openRenderer();
    long done = 0;
    while (!runtime_.quitRequested() && (frames < 0 || done < frames)) {
        runtime_.runFrame();
        ++done;
        const int framesPerSecond = runtime_.time().targetFrameRate();
        if (pacer_.vsync() && !runsAt(refreshRate_, framesPerSecond)) stopVsync("the frame rate is not the display's");
        if (pacer_.waitForNextFrame(framesPerSecond, presented_)) stopVsync("frames came faster than the display refreshes");
    }
    return done;
}

void SdlPlatform::runFrame() {
    openRenderer();
    runtime_.runFrame();
}

void SdlPlatform::stopVsync(const char* reason) {
    SDL_RenderSetVSync(renderer_, 0);
    pacer_ = FramePacer(false);
    runtime_.log().info(std::string("vsync off, paced by the timer: ") + reason);
}

void SdlPlatform::setFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Not every window manager gives the window its size back.
    if (!fullscreen) SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    updateScreenSize();
}

bool SdlPlatform::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlPlatform::updateScreenSize() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    else SDL_GetWindowSizeInPixels(window_, &dw, &dh);
    screen_.setSize(w, h, dw, dh);
}

void SdlPlatform::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    if (audio_) audio_->update();
    if (frameFitUntil_ != 0) fitInsideFrame();
}

void SdlPlatform::handleEvent(const SDL_Event& event) {
    Input& input = runtime_.input();
    const Vec2 window = screen_.windowSize();
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: runtime_.requestQuit(); break;

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as touches; the mouse copies SDL makes of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) input.pressPrimary({float(event.button.x), float(event.button.y)});
            else input.releasePrimary({float(event.button.x), float(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) input.movePointer({float(event.motion.x), float(event.motion.y)});
            break;

        case SDL_FINGERDOWN:
            if (primaryFinger_ < 0) {
                primaryFinger_ = event.tfinger.fingerId;
                input.pressPrimary({event.tfinger.x * window.x, event.tfinger.y * window.y});
            }
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId == primaryFinger_) input.movePointer({event.tfinger.x * window.x, event.tfinger.y * window.y});
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId == primaryFinger_) {
                primaryFinger_ = -1;
                input.releasePrimary({event.tfinger.x * window.x, event.tfinger.y * window.y});
            }
            break;

        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                input.pressKey(Key::Escape);
                if (keys_.escapeQuits) runtime_.requestQuit();
            } else if (key == SDLK_F11) {
                if (!event.key.repeat) setFullscreen(!fullscreen());
                input.pressKey(Key::F11);
            } else if (key == SDLK_SPACE) {
                input.pressKey(Key::Space);
                if (keys_.spaceIsPrimary && !event.key.repeat) input.pressPrimaryInPlace();
            } else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
                input.pressKey(Key::Paste);
                if (char* text = SDL_GetClipboardText()) {
                    input.typeText(text);
                    SDL_free(text);
                }
            } else if (const Key k = forwardedKey(key); k != Key::None) {
                input.pressKey(k);
            }
            break;
        }
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_SPACE && keys_.spaceIsPrimary) input.releasePrimaryInPlace();
            break;
        case SDL_TEXTINPUT: input.typeText(event.text.text); break;

        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST: lifecycle_.set(AppState::Background); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle_.set(AppState::Foreground); break;
                // Before the renderer there is nothing on the screen to keep.
                case SDL_WINDOWEVENT_EXPOSED:
                    if (drawList_) drawList_->invalidate();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (drawList_) drawList_->invalidate();
                    updateScreenSize();
                    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) == 0) {
                        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
                    }
                    break;
                case SDL_WINDOWEVENT_LEAVE: input.setPointerPresent(false); break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: lifecycle_.set(AppState::Background); break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: lifecycle_.set(AppState::Foreground); break;
        default: break;
    }
}

}  // namespace engine
