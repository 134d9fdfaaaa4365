/*
 * Turns the values of four kinds of scenario action into closures that schedule them. Each parser
 * throws on a bad value at once; the closure it returns carries the checked value and touches the
 * game only when given a target and a frame. Tap, key and text go straight to the input script,
 * while click waits for its frame to find its element. The table near the end links names to
 * parsers for both lookup and error messages.
 */
#include "app/scenario_actions.hpp"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/key_names.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace reefrun {

using nlohmann::json;

namespace {

ScenarioAction parseTap(const json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw ScenarioError("\"tap\" needs [x, y] in view pixels");
    }
    const engine::Vec2 at{value[0].get<float>(), value[1].get<float>()};
    // Tested on the floats, since a JSON number such as 1e39 is finite as a double but not as a
    // float.
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) throw ScenarioError("\"tap\" needs finite view pixels");
    return [at](ScenarioTarget& target, long frame) { target.script().tap(std::uint64_t(frame), at); };
}

// The centre of the named element in window pixels, as it stands now.
engine::Vec2 shownElementCentre(engine::Runtime& runtime, const std::string& path, long frame) {
    engine::SceneObject* object = nullptr;
    for (engine::Scene* scene : runtime.loadedScenes()) {
        if ((object = scene->find(path))) break;
    }
    // The kept scene is a fallback: an element of the same path in a loaded scene comes first.
    if (!object) object = runtime.keptScene().find(path);
    const engine::RectTransform* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
    const auto at = " at frame " + std::to_string(frame);
    if (!rect) throw ScenarioError("\"" + path + "\" names no interface element" + at);
    const engine::Canvas* canvas = rect->rootCanvas();
    if (!object->activeInHierarchy() || !canvas || !canvas->enabled()) {
        throw ScenarioError("the interface element \"" + path + "\" is not shown" + at);
    }
    const std::array<engine::Vec2, 4> corners = rect->screenCorners();
    // The midpoint of a diagonal: corners (0, 0) and (80, 40) give (40, 20).
    return (corners[0] + corners[2]) * 0.5f;
}

ScenarioAction parseClick(const json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw ScenarioError("\"click\" needs the path of an interface element, like \"Canvas/Panel/Button\"");
    }
    return [path = value.get<std::string>()](ScenarioTarget& target, long frame) {
        // The lookup waits for the frame because the element may appear or move before then. The
        // lambda keeps a reference to the target, which must therefore outlive the scheduled
        // steps.
        target.at(frame, [&target, path, frame] {
            const engine::Vec2 centre = shownElementCentre(target.runtime(), path, frame);
            target.runtime().input().pressPrimary(centre);
            // Press and release fall in successive frames, 120 and 121 for a click at 120, and at
            // the same point.
            target.script().release(std::uint64_t(frame) + 1, centre);
        });
    };
}

ScenarioAction parseKey(const json& value) {
    const std::optional<engine::Key> key =
        value.is_string() ? engine::keyNamed(value.get<std::string>()) : std::nullopt;
    if (!key) throw ScenarioError("\"key\" needs one of " + engine::keyNames());
    return [k = *key](ScenarioTarget& target, long frame) { target.script().key(std::uint64_t(frame), k); };
}

ScenarioAction parseText(const json& value) {
    if (!value.is_string()) throw ScenarioError("\"text\" needs a string");
    return [text = value.get<std::string>()](ScenarioTarget& target, long frame) {
        target.script().type(std::uint64_t(frame), text);
    };
}

// A new row needs the array's size raised with it, or it won't compile.
constexpr std::array<ScenarioActionKind, 4> kKinds{{
    {"tap", parseTap},
    {"click", parseClick},
    {"key", parseKey},
    {"text", parseText},
}};

}  // namespace

const ScenarioActionKind* scenarioActionNamed(std::string_view name) {
    for (const ScenarioActionKind& kind : kKinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

// The separator goes before every name but the first, giving "tap, click, key, text".
std::string scenarioActionNames() {
    std::string names;
    for (const ScenarioActionKind& kind : kKinds) {
        if (!names.empty()) names += ", ";
        names += kind.name;
    }
    return names;
}

}  // namespace reefrun
