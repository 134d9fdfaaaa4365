#pragma once
// Scenario files as `reefrun --headless --scenario FILE` runs them, for the suites that play them:
// the real command line, session, scene and trace, in a folder of the test's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/session/game_session.hpp"
#include "engine/core/runtime.hpp"
#include "support/test_folder.hpp"

namespace reeftest {

using nlohmann::json;

class ScenarioTest : public ::testing::Test {
protected:
    std::string write(const std::string& lines) const {
        const auto file = folder_ / "scenario.jsonl";
        std::ofstream(file) << lines;
        return file.string();
    }
    // Runs reefrun's arguments and `more`; the trace's lines by frame.
    std::map<long, json> run(const std::string& scenarioLines, std::vector<std::string> more = {}) const {
        more.insert(more.end(), {"--seed", "3", "--trace", (folder_ / "trace.jsonl").string()});
        EXPECT_EQ(session(scenarioLines, more)->run(), 0);
        std::map<long, json> frames;
        std::ifstream in(folder_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            const json j = json::parse(line);
            if (!j.contains("end")) frames[j["frame"].get<long>()] = j;
        }
        return frames;
    }
    // The message a scenario stops with, from reading it or from running it.
    std::string failureOf(const std::string& scenarioLines) const {
        try {
            session(scenarioLines)->run();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    // A session of reefrun's arguments for these scenario lines and `more`.
    std::unique_ptr<reefrun::GameSession> session(const std::string& scenarioLines,
                                                  std::vector<std::string> more = {}) const {
        std::vector<std::string> args = {"--headless", "--scenario", write(scenarioLines), "--settings", folder_.string()};
        args.insert(args.end(), more.begin(), more.end());
        const auto parsed = reefrun::parseCommandLine(args);
        EXPECT_EQ(parsed.error, "");
        auto made = std::make_unique<reefrun::GameSession>(parsed.options, std::filesystem::path(REEF_SOURCE_DIR) / "assets");
        made->runtime().log().setEcho(false);
        return made;
    }

    reeftest::TestFolder made_{"reefrun-scenario"};
    const std::filesystem::path& folder_ = made_.path();
};

inline bool hasEvent(const std::map<long, json>& frames, const std::string& event) {
    for (const auto& [n, f] : frames) {
        for (const json& e : f.value("events", json::array())) {
            if (e == event) return true;
        }
    }
    return false;
}

// The entries of one kind ("ui", "audio", "settings") about `object` over all frames, in order.
inline std::vector<json> entriesAbout(const std::map<long, json>& frames, const std::string& kind, const std::string& object) {
    std::vector<json> found;
    for (const auto& [n, f] : frames) {
        for (const json& e : f.value(kind, json::array())) {
            if (e.value("object", "") == object || e.value("key", "") == object) found.push_back(e);
        }
    }
    return found;
}

namespace sitting {

// A trace's lines as one sequence of what they say, frame by frame, so a test can read a sitting
// in order: log lines, events, settings written ("Key=value"), interface and sound source changes.
inline std::vector<std::string> said(const std::map<long, json>& frames) {
    std::vector<std::string> out;
    for (const auto& [n, f] : frames) {
        for (const json& l : f.value("log", json::array())) out.push_back("log " + l.get<std::string>());
        for (const json& e : f.value("events", json::array())) out.push_back(e.get<std::string>());
        for (const json& s : f.value("settings", json::array())) {
            out.push_back("settings " + s["key"].get<std::string>() + "=" + s["value"].dump());
        }
        for (const json& u : f.value("ui", json::array())) {
            for (const auto& [key, value] : u.items()) {
                if (key == "object") continue;
                const std::string shown = value.is_string() ? value.get<std::string>() : value.dump();
                out.push_back("ui " + u["object"].get<std::string>() + " " + key + " " + shown);
            }
        }
        for (const json& a : f.value("audio", json::array())) {
            out.push_back("audio " + a["object"].get<std::string>() + " volume " + a["volume"].dump());
        }
        if (f.contains("quit")) out.push_back("quit");
    }
    return out;
}

// The first of `expected` that is not found after the one before it in `lines`; "" when all are.
inline std::string firstMissingInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    auto at = lines.begin();
    for (const std::string& e : expected) {
        at = std::find(at, lines.end(), e);
        if (at == lines.end()) return e;
        ++at;
    }
    return "";
}

}  // namespace sitting

}  // namespace reeftest
