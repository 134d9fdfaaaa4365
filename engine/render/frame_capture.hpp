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
    // Writes the pending screenshot, if any, and logs where it went; a failure is kept for the
    // program to report in its own words.
    void captureIfRequested(SDL_Renderer* renderer, Log& log);
    // Whether the last capture worked; true before any.
    bool lastSucceeded() const { return error_.empty(); }
    // Why the last capture failed; empty when it worked.
    const std::string& lastError() const { return error_; }

private:
    std::filesystem::path file_;
    std::string error_;
};

}  // namespace engine
