// The log's history stays bounded however long the game runs, and its listeners may leave while a
// line is being delivered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace {

// Fills a log with echo off and checks what history it keeps and which listeners it calls. The
// line count is checked after every write, not just at the end, so trimming has to happen while
// lines arrive.
TEST(Log, KeepsTheLatestLinesAndNoMoreThanTwiceItsLimit) {
    engine::Log log;
    log.setEcho(false);
    log.setHistoryLimit(10);
    for (int i = 0; i < 1000; ++i) {
        log.info("line " + std::to_string(i));
        ASSERT_LE(log.lines().size(), 20u);
    }
    ASSERT_GE(log.lines().size(), 10u);
    const std::size_t n = log.lines().size();
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(log.lines()[i], "line " + std::to_string(1000 - n + i));
}

TEST(Log, AListenerMayRemoveItselfOrAnotherWhileALineIsDelivered) {
    engine::Log log;
    log.setEcho(false);
    std::vector<std::string> heard;
    engine::ScopedHandle self, other;
    self = log.addListener([&](engine::LogLevel, std::string_view line) {
        heard.push_back("self " + std::string(line));
        self.reset();
        // other was added after self, so it loses its place before its turn comes and must miss
        // even the line now being delivered.
        other.reset();
    });
    other = log.addListener([&](engine::LogLevel, std::string_view line) { heard.push_back("other " + std::string(line)); });
    const auto stays = log.addListener([&](engine::LogLevel, std::string_view line) { heard.push_back("stays " + std::string(line)); });
    log.info("one");
    log.info("two");
    EXPECT_EQ(heard, (std::vector<std::string>{"self one", "stays one", "stays two"}));
}

}  // namespace
