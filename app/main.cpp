#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_session.hpp"

int main(int argc, char** argv) {
    const reefrun::ParseResult parsed = reefrun::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "reefrun: %s\n%s", parsed.error.c_str(), reefrun::usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(reefrun::usage().c_str(), stdout);
        return 0;
    }
    try {
        reefrun::GameSession session(parsed.options, reefrun::GameSession::defaultAssetRoot());
        return session.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "reefrun: %s\n", e.what());
        return 1;
    }
}
