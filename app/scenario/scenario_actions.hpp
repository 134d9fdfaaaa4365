#pragma once
// The kinds of scenario action, one parser each. A parser reads the value of its key on a line
// (`"tap": [x, y]`) and returns what schedules the action at the line's frame; it throws
// ScenarioError when the value is bad. A new kind is one parser and one row of the table.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "app/scenario/scenario_target.hpp"

namespace reefrun {

using ScenarioAction = std::function<void(ScenarioTarget& target, long frame)>;

struct ScenarioActionKind {
    std::string_view name;
    ScenarioAction (*parse)(const nlohmann::json& value);
};

// Null for a name no kind has.
const ScenarioActionKind* scenarioActionNamed(std::string_view name);
// Every kind's name, comma-separated, for error messages.
std::string scenarioActionNames();

}  // namespace reefrun
