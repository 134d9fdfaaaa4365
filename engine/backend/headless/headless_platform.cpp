#include "engine/backend/headless/headless_platform.hpp"

#include "engine/backend/release_service.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Runtime& runtime, HeadlessOptions options)
    : runtime_(runtime),
      screen_(options.width, options.height),
      lifecycle_(&runtime.settings()),
      audio_(runtime.time()),
      urls_(runtime.log()),
      script_(options.keys),
      world_(runtime) {
    if (options.draw) {
        target_ = std::make_unique<OffscreenTarget>(options.width, options.height);
        if (!target_->renderer()) {
            runtime_.log().error(std::string("Headless drawing is off: ") + SDL_GetError());
            target_.reset();
        }
    }
    if (target_) drawList_ = std::make_unique<DrawList>(target_->renderer());
    screen_.setRenderer(target_ ? target_->renderer() : nullptr, drawList_.get());
    muteInBackground_ = Delegate<AppState>::lambda([this](AppState s) { audio_.setMuted(s == AppState::Background); });
    lifecycle_.changed.add(muteInBackground_);

    runtime_.setService<Screen>(&screen_);
    runtime_.setService<AppLifecycle>(&lifecycle_);
    runtime_.setService<AudioBackend>(&audio_);
    runtime_.setService<UrlOpener>(&urls_);
    eventsHook_ = runtime_.addHook(Phase::PlatformEvents, hook_order::kPlatformInput, "headless input script",
                                   [this] { script_.apply(runtime_.time().frameCount(), runtime_.input(), lifecycle_); });
    drawHook_ = runtime_.addHook(Phase::Draw, hook_order::kDrawWorld, "world drawing", [this] {
        if (!drawList_) return;
        drawList_->begin();
        world_.draw(*drawList_, screen_);
    });
    // As in a window, a frame that would draw what the picture holds already is not drawn.
    endHook_ = runtime_.addHook(Phase::EndOfFrame, hook_order::kPresent, "present", [this] {
        if (drawList_) {
            if (drawList_->changed()) drawList_->replay();
            drawList_->finish();
        }
        if (capture_.pending()) capture_.captureIfRequested(target_ ? target_->renderer() : nullptr, runtime_.log());
    });
}

HeadlessPlatform::~HeadlessPlatform() {
    runtime_.removeHook(eventsHook_);
    runtime_.removeHook(drawHook_);
    runtime_.removeHook(endHook_);
    lifecycle_.changed.remove(muteInBackground_);
    releaseService<Screen>(runtime_, &screen_);
    releaseService<AppLifecycle>(runtime_, &lifecycle_);
    releaseService<AudioBackend>(runtime_, &audio_);
    releaseService<UrlOpener>(runtime_, &urls_);
}

}  // namespace engine
