#include "engine/core/log.hpp"

#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string_view line) {
    if (echo_) {
        std::FILE* out = level == LogLevel::Info ? stdout : stderr;
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    }
    if (recording_) lines_.emplace_back(line);
    for (auto& [id, listener] : listeners_) listener(level, line);
}

int Log::addListener(Listener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Log::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
