// reefrun: reads the command line, finds the assets and plays one game session.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/asset_location.hpp"
#include "app/command_line.hpp"
#include "app/session/game_session.hpp"
#include "app/session/session_end.hpp"
#include "engine/backend/sdl/sdl_platform.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // The first frame's texts and art are made on threads of their own; each would keep a heap of
    // its own, with what it freed still mapped. Sharing one heap, the game reuses that memory.
    mallopt(M_ARENA_MAX, 1);
#endif
    const reefrun::ParseResult parsed = reefrun::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "reefrun: %s\n%s", parsed.error.c_str(), reefrun::usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(reefrun::usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::fputs(reefrun::versionText().c_str(), stdout);
        return 0;
    }
    try {
        const std::filesystem::path assets =
            reefrun::findAssetRoot(reefrun::executableFolder(), std::getenv("REEFRUN_ASSETS"));
        reefrun::GameSession session(parsed.options, assets);
        return reefrun::endSession(session, session.run());
    } catch (const engine::NoDisplayError&) {
        std::fputs("reefrun: no display: run with --headless, or under a display server\n", stderr);
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "reefrun: %s\n", e.what());
        return 1;
    }
}
