// A bounded history keeps the newest values, oldest first, and once full writes over the oldest in
// place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/bounded_history.hpp"

namespace {

// Copies from begin to end, so each comparison also checks the order of iteration.
std::vector<std::string> contents(const engine::BoundedHistory<std::string>& h) { return {h.begin(), h.end()}; }

TEST(BoundedHistory, KeepsTheNewestOldestFirstAndWritesOverTheOldestInPlace) {
    engine::BoundedHistory<std::string> history(3);
    EXPECT_TRUE(history.empty());
    for (const char* v : {"a", "b"}) history.add() = v;
    EXPECT_EQ(contents(history), (std::vector<std::string>{"a", "b"}));

    // "c" fills the third place; "d" and "e" then replace "a" and "b", so the oldest value no
    // longer sits in the first slot.
    for (const char* v : {"c", "d", "e"}) history.add() = v;
    EXPECT_EQ(contents(history), (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_EQ(history.size(), 3u);
    EXPECT_EQ(history.front(), "c");
    EXPECT_EQ(history.back(), "e");
    EXPECT_EQ(history[1], "d");

    // Taken before add(), which hands back this same slot for the caller to assign.
    const std::string* oldest = &history.front();
    std::string& slot = history.add();
    EXPECT_EQ(&slot, oldest) << "the oldest value's own storage";
    slot = "f";
    EXPECT_EQ(contents(history), (std::vector<std::string>{"d", "e", "f"}));

    history.clear();
    EXPECT_TRUE(history.empty());
    // Added after the storage had wrapped round, so old values must not reappear beside it.
    history.add() = "g";
    EXPECT_EQ(contents(history), std::vector<std::string>{"g"});
}

}  // namespace
