#include "engine/backend/sdl/sdl_platform.hpp"

#include <SDL.h>

#include <cstring>
#include <stdexcept>

#include "engine/backend/release_service.hpp"
#include "engine/backend/sdl/sdl_audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/sprite.hpp"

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

SDL_Renderer* makeRenderer(SDL_Window* window) {
    // The dummy video driver has only the software renderer, which refuses any flags.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) return SDL_CreateRenderer(window, -1, 0);
    if (SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return gpu;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

class SdlPlatform::BrowserOpener final : public UrlOpener {
public:
    using UrlOpener::UrlOpener;

protected:
    bool launch(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

SdlPlatform::SdlPlatform(Runtime& runtime, SdlOptions options) : runtime_(runtime), world_(runtime) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    renderer_ = window_ ? makeRenderer(window_) : nullptr;
    if (!renderer_) {
        const std::string error = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the game window: " + error);
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    screen_.setRenderer(renderer_);
    updateScreenSize();
    // Desktop keyboards type at any time; on a phone this would raise the on-screen keyboard.
    SDL_StartTextInput();

    urls_ = std::make_unique<BrowserOpener>(runtime_.log());
    if (options.sound) audio_ = SdlAudio::open(runtime_.log());
    muteInBackground_ = Delegate<AppState>::lambda([this](AppState s) {
        if (audio_) audio_->setMuted(s == AppState::Background);
    });
    lifecycle_.changed.add(muteInBackground_);

    runtime_.setService<Screen>(&screen_);
    runtime_.setService<AppLifecycle>(&lifecycle_);
    runtime_.setService<UrlOpener>(urls_.get());
    if (audio_) runtime_.setService<AudioBackend>(audio_.get());
    eventsHook_ = runtime_.addHook(Phase::PlatformEvents, [this] { pumpEvents(); });
    drawHook_ = runtime_.addHook(Phase::Draw, [this] { world_.draw(renderer_, screen_); });
    // Last of the frame: whatever drew after the world (the interface) is in the picture.
    endHook_ = runtime_.addHook(Phase::EndOfFrame, [this] {
        capture_.captureIfRequested(renderer_, runtime_.log());
        SDL_RenderPresent(renderer_);
    });
}

SdlPlatform::~SdlPlatform() {
    runtime_.removeHook(eventsHook_);
    runtime_.removeHook(drawHook_);
    runtime_.removeHook(endHook_);
    lifecycle_.changed.remove(muteInBackground_);
    releaseService<Screen>(runtime_, &screen_);
    releaseService<AppLifecycle>(runtime_, &lifecycle_);
    releaseService<UrlOpener>(runtime_, urls_.get());
    if (audio_) releaseService<AudioBackend>(runtime_, audio_.get());
    audio_.reset();
    SDL_StopTextInput();
    Sprite::releaseTextures(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

long SdlPlatform::run(long frames) {
    long done = 0;
    while (!runtime_.quitRequested() && (frames < 0 || done < frames)) {
        runtime_.runFrame();
        ++done;
        pacer_.waitForNextFrame(runtime_.time().targetFrameRate());
    }
    return done;
}

void SdlPlatform::setFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    updateScreenSize();
}

bool SdlPlatform::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlPlatform::updateScreenSize() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    screen_.setSize(w, h, dw, dh);
}

void SdlPlatform::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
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
                runtime_.requestQuit();
            } else if (key == SDLK_F11) {
                if (!event.key.repeat) setFullscreen(!fullscreen());
                input.pressKey(Key::F11);
            } else if (key == SDLK_SPACE) {
                input.pressKey(Key::Space);
                if (!event.key.repeat) input.pressPrimaryInPlace();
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
            if (event.key.keysym.sym == SDLK_SPACE) input.releasePrimaryInPlace();
            break;
        case SDL_TEXTINPUT: input.typeText(event.text.text); break;

        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST: lifecycle_.set(AppState::Background); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle_.set(AppState::Foreground); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: updateScreenSize(); break;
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
