/*
 * Reads a scenario file into steps and later hands them to a target. The text is loaded under a
 * size cap, then each line that isn't blank becomes a frame number and an action closure;
 * scheduling runs those closures in file order, whatever their frames. The helpers throw errors
 * that say only what is wrong, and parse adds the file and line to them.
 */
#include "app/scenario/scenario.hpp"

#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/file_text.hpp"

namespace reefrun {

using nlohmann::json;

namespace {

// The runtime counts the frames of a run in an int.
constexpr long kLastFrame = std::numeric_limits<int>::max();

long frameOf(const json& line) {
    const auto found = line.find("frame");
    if (found == line.end()) throw ScenarioError("no \"frame\"");
    // The range is tested on the long long, before narrowing, so a number too big for the
    // runtime's int is refused instead of wrapping. A value written 120.0 is a float to the JSON
    // library and is refused too.
    if (!found->is_number_integer() || found->get<long long>() < 1 || found->get<long long>() > kLastFrame) {
        throw ScenarioError("\"frame\" needs a whole number from 1 to " + std::to_string(kLastFrame) + ", not " +
                            found->dump());
    }
    return long(found->get<long long>());
}

// Finds the one key besides "frame" and lets its kind parse the value: {"frame": 120, "tap": [270,
// 480]} picks "tap" and passes on [270, 480].
ScenarioAction actionOf(const json& line) {
    const ScenarioActionKind* kind = nullptr;
    for (const auto& [key, value] : line.items()) {
        if (key == "frame") continue;
        const ScenarioActionKind* named = scenarioActionNamed(key);
        if (!named) throw ScenarioError("unknown action \"" + key + "\" (the actions are " + scenarioActionNames() + ")");
        if (kind) throw ScenarioError("one action per line, not both \"" + std::string(kind->name) + "\" and \"" + key + "\"");
        kind = named;
    }
    if (!kind) throw ScenarioError("no action (one of " + scenarioActionNames() + ")");
    return kind->parse(line[std::string(kind->name)]);
}

}  // namespace

Scenario Scenario::read(const std::filesystem::path& file) {
    // As for replays: no script of ours comes near this; a bigger file (or /dev/zero) is not one.
    constexpr std::size_t kLargestFile = 64u << 20;
    const engine::FileText read = engine::readFileText(file, kLargestFile);
    if (read.outcome != engine::FileText::Outcome::Read) {
        throw ScenarioError("cannot read the scenario " + file.string() + ": " + read.problem);
    }
    std::istringstream in(read.text);
    return parse(in, file.string());
}

Scenario Scenario::parse(std::istream& in, const std::string& name) {
    Scenario scenario;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // Blank lines still count in number, so messages give the line an editor shows. The \r
        // lets blank lines with Windows endings through.
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        const std::string where = name + " line " + std::to_string(number);
        try {
            // With exceptions off, malformed JSON comes back as a discarded value, which is no
            // object either, so one check covers both.
            const json line = json::parse(text, nullptr, false);
            if (!line.is_object()) throw ScenarioError("not a JSON object like {\"frame\": 120, \"tap\": [270, 480]}");
            // Braces evaluate left to right: a line with both a bad frame and a bad action reports
            // the frame.
            Step step{where, frameOf(line), actionOf(line)};
            scenario.lastFrame_ = std::max(scenario.lastFrame_, step.frame);
            scenario.steps_.push_back(std::move(step));
        } catch (const ScenarioError& e) {
            throw ScenarioError(where + ": " + e.what());
        }
    }
    return scenario;
}

void Scenario::schedule(ScenarioTarget& target) const {
    for (const Step& step : steps_) {
        // The line must be set before the action runs, since ScenarioTarget::at copies it for
        // failures that come later.
        target.setLine(step.where);
        step.action(target, step.frame);
    }
}

}  // namespace reefrun
