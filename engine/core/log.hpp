#pragma once
// The platform log: plain lines. The desktop build prints them to standard output; every line is
// also offered to the listeners (the headless backend records them, the trace writer copies them),
// and the latest are kept for tests and tools to read: a long session's log does not grow without
// bound. A listener may remove itself (or another) while a line is being delivered.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listener_list.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }
    void write(LogLevel level, std::string_view line);

    // Printing to the console is on by default; tests turn it off and read the recorded lines.
    void setEcho(bool on) { echo_ = on; }
    void setRecording(bool on) { recording_ = on; }
    // At least the last `historyLimit` lines (at most twice as many), oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    void setHistoryLimit(std::size_t lines) { historyLimit_ = lines; }
    static constexpr std::size_t kDefaultHistoryLimit = 1000;
    // `listener` hears every line from now on, until the handle goes.
    ScopedHandle addListener(Listener listener) {
        const int id = listeners_.add(std::move(listener));
        return ScopedHandle(self_, &removeListener, std::uint64_t(id));
    }

private:
    static void removeListener(void* log, std::uint64_t id) { static_cast<Log*>(log)->listeners_.remove(int(id)); }

    bool echo_ = true;
    bool recording_ = true;
    std::size_t historyLimit_ = kDefaultHistoryLimit;
    std::vector<std::string> lines_;
    ListenerList<Listener> listeners_;
    // What listener handles point to; it goes first.
    const std::shared_ptr<Log> self_{this, [](Log*) {}};
};

}  // namespace engine
