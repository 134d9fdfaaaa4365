/*
 * Runs the platform side without a window through three hooks on the runtime's phases: one applies
 * scripted input, one records the world into a draw list, one replays that list and serves a
 * pending capture. Drawing is optional: without a target there is no draw list, and the drawing
 * steps are skipped while the script still runs.
 */
#include "engine/backend/headless/headless_platform.hpp"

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
            // Not fatal: without a target drawList_ stays null, which the hooks below test for.
            target_.reset();
        }
    }
    if (target_) drawList_ = std::make_unique<DrawList>(target_->renderer());
    screen_.setRenderer(target_ ? target_->renderer() : nullptr, drawList_.get());
    services_ = PlatformServices(runtime_, screen_, lifecycle_, urls_, &audio_);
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
        // Comes after the replay, so a capture sees this frame's picture; without a target it is
        // passed a null renderer.
        if (capture_.pending()) capture_.captureIfRequested(target_ ? target_->renderer() : nullptr, runtime_.log());
    });
}

}  // namespace engine
