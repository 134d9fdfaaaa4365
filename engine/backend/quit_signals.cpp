#include "engine/backend/quit_signals.hpp"

#include "engine/core/hook_order.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

namespace {

// A signal handler may only set a flag; the frame loop reads it.
volatile std::sig_atomic_t quitSignalled = 0;

void onQuitSignal(int) { quitSignalled = 1; }

}  // namespace

QuitSignals::QuitSignals(Runtime& runtime)
    : runtime_(runtime), hook_(runtime.addHook(Phase::PlatformEvents, hook_order::kQuitSignals, "quit signals", [this] {
          if (quitSignalled) runtime_.requestQuit();
      })) {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    // A write cut short by the signal (the trace, the settings) goes on instead of failing.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

}  // namespace engine
