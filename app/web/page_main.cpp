// The page's main(): the options come from the address, the assets from the page's packed data,
// and the browser drives the frames (one at each display refresh, paced to 60 a second; headless,
// as many as fit in a slice of time, then the page gets its turn). The run's end is told to the
// page (Module.reefEnded), which says so.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/command_line.hpp"
#include "app/session/game_session.hpp"
#include "app/session/session_end.hpp"
#include "app/web/page_options.hpp"
#include "engine/backend/sdl/sdl_platform.hpp"
#include "engine/backend/url_opener.hpp"
#include "engine/backend/web/frame_ticker.hpp"
#include "engine/backend/web/page_lifecycle.hpp"
#include "engine/core/runtime.hpp"

namespace {

// Headless frames run for this long between the page's turns.
constexpr double kHeadlessSliceMilliseconds = 40;

struct PageRun {
    std::unique_ptr<reefrun::GameSession> session;
    std::unique_ptr<engine::PageLifecycle> lifecycle;
    engine::FrameTicker ticker{60};
    bool headless = false;
    bool shown = false;  // the first frame has been drawn
};

void told(int status, const std::string& message) {
    EM_ASM({ if (Module.reefEnded) Module.reefEnded($0, UTF8ToString($1)); }, status, message.c_str());
}

void end(PageRun* run, int status) {
    emscripten_cancel_main_loop();
    try {
        if (status == 0) status = run->session->finish();
        // As the desktop's main() ends: the trace writes its closing line, or says why it could not.
        status = reefrun::endSession(*run->session, status);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "reefrun: %s\n", e.what());
        status = 1;
    }
    run->lifecycle.reset();
    run->session.reset();
    EM_ASM({ if (Module.reefStorageSync) Module.reefStorageSync(); });
    told(status, "");
    delete run;
}

void tick(void* arg) {
    auto* run = static_cast<PageRun*>(arg);
    try {
        if (run->headless) {
            const double until = emscripten_get_now() + kHeadlessSliceMilliseconds;
            while (emscripten_get_now() < until) {
                if (!run->session->runFrame()) return end(run, 0);
            }
            return;
        }
        for (int due = run->ticker.due(emscripten_get_now() / 1000); due > 0; --due) {
            if (!run->session->runFrame()) return end(run, 0);
            if (!run->shown) {
                run->shown = true;
                EM_ASM({ if (Module.reefFirstFrame) Module.reefFirstFrame(); });
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "reefrun: %s\n", e.what());
        end(run, 1);
    }
}

}  // namespace

int main() {
    const reefrun::PageArguments address = reefrun::pageArguments(emscripten_run_script_string("location.search"));
    const reefrun::ParseResult parsed =
        address.error.empty() ? reefrun::parseCommandLine(address.arguments) : reefrun::ParseResult{{}, address.error};
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "reefrun: %s\n", parsed.error.c_str());
        told(2, parsed.error);
        return 2;
    }
    auto* run = new PageRun;  // lives as long as the page, or until the run ends
    try {
        run->session = std::make_unique<reefrun::GameSession>(parsed.options, "/assets");
        // The game's own pages (privacy.html) are served beside index.html, not packed in its data.
        if (auto* urls = run->session->runtime().service<engine::UrlOpener>()) urls->setPagesBesideThePage();
        run->headless = parsed.options.headless;
        if (engine::SdlPlatform* window = run->session->window()) {
            run->lifecycle = std::make_unique<engine::PageLifecycle>(
                run->session->runtime(), window->lifecycle(), [session = run->session.get()] { session->runFrame(); });
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "reefrun: %s\n", e.what());
        told(1, e.what());
        delete run;
        return 1;
    }
    emscripten_set_main_loop_arg(tick, run, 0, 0);
    // Headless, the page's turns come as soon as it has had them, not at the display's refresh.
    if (run->headless) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}
