#pragma once
// How both programs, the desktop's main() and the page's, end a session whose run is over: what it
// writes is closed, and what could not be written is told on standard error and makes the exit
// status 1.

namespace reefrun {

class GameSession;

// `status`: the run's own exit status. Returns the program's.
int endSession(GameSession& session, int status);

}  // namespace reefrun
