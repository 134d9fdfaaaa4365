#pragma once
// The platform for tests, benchmarks and CI: no window and no sound device. Input comes from a
// script, sound goes to a recorder, web addresses are remembered, the screen has a fixed size.
// With `draw` set, every frame is drawn by the software renderer into memory, where it can be
// read or written to a PNG. Installs its services on the runtime and hooks into its frame; lives
// no longer than the runtime.

#include <filesystem>
#include <memory>

#include "engine/backend/app_state.hpp"
#include "engine/backend/headless/input_script.hpp"
#include "engine/backend/headless/recording_audio.hpp"
#include "engine/backend/headless/recording_url_opener.hpp"
#include "engine/backend/platform_services.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/frame_capture.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world_renderer.hpp"

namespace engine {

class Runtime;

struct HeadlessOptions {
    int width = 540;
    int height = 960;
    bool draw = false;
    KeyRules keys{};  // for scripted keys
};

class HeadlessPlatform {
public:
    explicit HeadlessPlatform(Runtime& runtime, HeadlessOptions options = {});
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    InputScript& script() { return script_; }
    RecordingAudio& audio() { return audio_; }
    RecordingUrlOpener& urls() { return urls_; }
    AppLifecycle& lifecycle() { return lifecycle_; }
    Screen& screen() { return screen_; }
    WorldRenderer& world() { return world_; }
    // The frame drawn last; null unless drawing.
    OffscreenTarget* picture() { return target_.get(); }

    // Writes the next drawn frame to `file` (when drawing; otherwise logs that nothing was drawn).
    void requestScreenshot(std::filesystem::path file) { capture_.request(std::move(file)); }
    bool lastScreenshotSucceeded() const { return capture_.lastSucceeded(); }
    const std::string& lastScreenshotError() const { return capture_.lastError(); }

private:
    Runtime& runtime_;
    Screen screen_;
    AppLifecycle lifecycle_;
    RecordingAudio audio_;
    RecordingUrlOpener urls_;
    InputScript script_;
    WorldRenderer world_;
    FrameCapture capture_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<DrawList> drawList_;
    ScopedHandle eventsHook_;
    ScopedHandle drawHook_;
    ScopedHandle endHook_;
    PlatformServices services_;
};

}  // namespace engine
