#pragma once
// The platform log: plain lines. The desktop build prints them to standard output; every line is
// also offered to the listeners (the headless backend records them, the trace writer copies them).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }
    void write(LogLevel level, std::string_view line);

    // Printing to the console is on by default; tests turn it off and read the recorded lines.
    void setEcho(bool on) { echo_ = on; }
    void setRecording(bool on) { recording_ = on; }
    const std::vector<std::string>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    int addListener(Listener listener);
    void removeListener(int id);

private:
    bool echo_ = true;
    bool recording_ = true;
    std::vector<std::string> lines_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
