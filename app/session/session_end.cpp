/*
 * Closing comes before the status is settled, so a write failure turns even a finished run into
 * exit status 1.
 */
#include "app/session/session_end.hpp"

#include <cstdio>
#include <string>

#include "app/session/game_session.hpp"

namespace reefrun {

int endSession(GameSession& session, int status) {
    if (const std::string problem = session.closeOutput(); !problem.empty()) {
        std::fprintf(stderr, "reefrun: %s\n", problem.c_str());
        return 1;
    }
    return status;
}

}  // namespace reefrun
