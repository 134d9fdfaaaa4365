#pragma once
// A screenshot waiting for the next drawn frame: the platform captures it after everything of the
// frame is drawn and before it is presented.

#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace engine {

class Log;

class FrameCapture {
public:
    void request(std::filesystem::path file) { file_ = std::move(file); }
    bool pending() const { return !file_.empty(); }
    // Writes the pending screenshot, if any; logs where it went or why it failed.
    void captureIfRequested(SDL_Renderer* renderer, Log& log);
    // Whether the last capture worked; true before any.
    bool lastSucceeded() const { return succeeded_; }

private:
    std::filesystem::path file_;
    bool succeeded_ = true;
};

}  // namespace engine
