/*
 * Makes one attempt per requested screenshot and keeps its outcome in error_.
 */
#include "engine/render/frame_capture.hpp"

#include "engine/core/log.hpp"
#include "engine/render/screenshot.hpp"

namespace engine {

void FrameCapture::captureIfRequested(SDL_Renderer* renderer, Log& log) {
    if (file_.empty()) return;
    error_.clear();
    // Empty error_ reads as success, so a failure without a message is given one.
    if (saveScreenshot(renderer, file_, error_)) log.info("Screenshot written to " + file_.string());
    else if (error_.empty()) error_ = "unknown error";
    file_.clear();
}

}  // namespace engine
