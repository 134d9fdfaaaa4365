#pragma once
// A disk that hangs, for the suites of what the settings store writes: the writer's temporary file
// made a fifo, whose opening waits for a reader, a watchdog that frees whatever would hang the test
// for good, and a wait for what the writer's thread does.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace reeftest {

// Empties a fifo until its writer closes it.
inline std::string drainFifo(const std::filesystem::path& fifo) {
    std::ifstream in(fifo, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether `done` holds within a few seconds, looking every few milliseconds: the writer has a
// thread of its own.
template <class F>
bool soon(F&& done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

// Runs a rescue after a while unless cancelled first, so that a test which would hang on a fifo
// fails instead.
class Watchdog {
public:
    explicit Watchdog(std::function<void()> rescue)
        : thread_([this, rescue = std::move(rescue)] {
              std::unique_lock lock(mutex_);
              if (cancel_.wait_for(lock, std::chrono::seconds(10), [&] { return cancelled_; })) return;
              fired_ = true;
              lock.unlock();
              rescue();
          }) {}
    ~Watchdog() { cancel(); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    // Returns whether the rescue was needed.
    bool cancel() {
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
        }
        cancel_.notify_one();
        if (thread_.joinable()) thread_.join();
        return fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cancel_;
    bool cancelled_ = false;
    bool fired_ = false;
    std::thread thread_;
};

}  // namespace reeftest
