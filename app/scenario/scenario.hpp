#pragma once
// A scenario for headless runs: a file of JSON lines, each one action at a frame, like
//   {"frame": 120, "tap": [270, 480]}
// Frames count from 1, as the runtime counts them; lines may come in any order and blank lines are
// skipped. The kinds of action are listed in scenario_actions.cpp.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/scenario/scenario_actions.hpp"

namespace reefrun {

class Scenario {
public:
    // Throws ScenarioError naming the file and the line of the first bad line.
    static Scenario read(const std::filesystem::path& file);
    static Scenario parse(std::istream& in, const std::string& name);

    // Puts every action on the target's script at its frame.
    void schedule(ScenarioTarget& target) const;
    // The frame of the last action; 0 for an empty scenario.
    long lastFrame() const { return lastFrame_; }

private:
    struct Step {
        std::string where;  // "<file> line <n>"
        long frame;
        ScenarioAction action;
    };
    std::vector<Step> steps_;
    long lastFrame_ = 0;
};

}  // namespace reefrun
