#include "engine/core/log.hpp"

#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string_view line) {
    if (echo_) {
        std::FILE* out = level == LogLevel::Info ? stdout : stderr;
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    }
    if (recording_) {
        // Dropped a whole history at a time, so a line costs the same however long the run.
        if (lines_.size() >= 2 * historyLimit_) lines_.erase(lines_.begin(), lines_.end() - std::ptrdiff_t(historyLimit_));
        lines_.emplace_back(line);
    }
    listeners_.forEach([&](const Listener& listener) { listener(level, line); });
}

}  // namespace engine
