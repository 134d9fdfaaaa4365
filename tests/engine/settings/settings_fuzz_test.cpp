// Mutated settings files: a fixed number of deterministic mutations of a good file, each of which
// must survive a save and a second reading unchanged.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include <unistd.h>

#include "settings_fuzz.hpp"

namespace {

TEST(SettingsFuzz, WhatIsReadFromAMutatedFileComesBackUnchangedThroughASave) {
    const std::string good = "reefrun-settings 1\nDeathCount=2\nHigh\\=Score=42\nMusic\\x0aToggle=-1\nend\n";
    const auto folder = std::filesystem::temp_directory_path() / ("reef-settings-fuzz-" + std::to_string(::getpid()));
    std::mt19937 random(12);
    const std::string alphabet = "=\\\nx0a9-+ \r\x01\xff" "end";
    for (int i = 0; i < 150; ++i) {
        std::string text = good;
        for (int edits = 1 + int(random() % 3); edits > 0; --edits) {
            const std::size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0: text.insert(at, 1, c); break;
                case 1: if (at < text.size()) text.erase(at, 1); break;
                default: if (at < text.size()) text[at] = c; break;
            }
        }
        const std::string problem = settingstest::roundTripProblem(text, folder);
        EXPECT_EQ(problem, "") << "mutation " << i << ": " << testing::PrintToString(text);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
