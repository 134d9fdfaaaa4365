/*
 * Saves a requested screenshot and drops the request whether or not it worked, so a failure is
 * logged once instead of being retried each frame.
 */
#include "engine/render/frame_capture.hpp"

#include "engine/core/log.hpp"
#include "engine/render/screenshot.hpp"

namespace engine {

void FrameCapture::captureIfRequested(SDL_Renderer* renderer, Log& log) {
    if (file_.empty()) return;
    std::string error;
    succeeded_ = saveScreenshot(renderer, file_, error);
    if (succeeded_) log.info("Screenshot written to " + file_.string());
    else log.error("Screenshot " + file_.string() + " failed: " + error);
    file_.clear();
}

}  // namespace engine
