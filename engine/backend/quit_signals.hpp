#pragma once
// SIGINT and SIGTERM as a quit request, for runs without SDL's event loop (headless): the frame
// loop ends at the next frame and the program leaves the usual way, flushing the stored settings.
// The handlers that were there come back when this goes.

#include <csignal>

#include "engine/core/scoped_handle.hpp"

namespace engine {

class Runtime;

class QuitSignals {
public:
    explicit QuitSignals(Runtime& runtime);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    Runtime& runtime_;
    ScopedHandle hook_;
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace engine
