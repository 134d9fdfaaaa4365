/*
 * Checks the JSON value of each scenario action up front and returns a closure that holds the
 * checked value, so a malformed line fails before the run starts. Tap, key, text and app closures
 * write straight to the platform's input script. Click and ads go through ScenarioTarget::at
 * instead, because they need the game as it stands at their frame. One table ties names to
 * parsers, and both the lookup and the list of names in error messages read it.
 */
#include "app/scenario/scenario_actions.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/key_names.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/simulated_services.hpp"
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
    // Checked after the narrowing to float: 1e39 is a valid JSON number but too large for a float.
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) throw ScenarioError("\"tap\" needs finite view pixels");
    return [at](ScenarioTarget& target, long frame) { target.script().tap(std::uint64_t(frame), at); };
}

// The centre of the named element in window pixels, as it stands now.
engine::Vec2 shownElementCentre(engine::Runtime& runtime, const std::string& path, long frame) {
    engine::SceneObject* object = nullptr;
    // The first loaded scene that has the path wins; the kept scene is asked only when none does.
    for (engine::Scene* scene : runtime.loadedScenes()) {
        if ((object = scene->find(path))) break;
    }
    if (!object) object = runtime.keptScene().find(path);
    const engine::RectTransform* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
    const auto at = " at frame " + std::to_string(frame);
    // A null rect means either no such object or one without a RectTransform. Past this line
    // object can't be null, which the next test relies on.
    if (!rect) throw ScenarioError("\"" + path + "\" names no interface element" + at);
    const engine::Canvas* canvas = rect->rootCanvas();
    if (!object->activeInHierarchy() || !canvas || !canvas->enabled()) {
        throw ScenarioError("the interface element \"" + path + "\" is not shown" + at);
    }
    const std::array<engine::Vec2, 4> corners = rect->screenCorners();
    // Corners 0 and 2 are taken as a diagonal, whose midpoint is the centre even when the element
    // is rotated: (100, 200) and (300, 260) give (200, 230).
    return (corners[0] + corners[2]) * 0.5f;
}

// Only the form of the path is checked here. The element is looked up at the frame itself, as it
// may not exist, be shown or be in its place any earlier.
ScenarioAction parseClick(const json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw ScenarioError("\"click\" needs the path of an interface element, like \"Canvas/Panel/Button\"");
    }
    return [path = value.get<std::string>()](ScenarioTarget& target, long frame) {
        target.at(frame, [&target, path, frame] {
            const engine::Vec2 centre = shownElementCentre(target.runtime(), path, frame);
            target.runtime().input().pressPrimary(centre);
            // The release comes one frame after the press, so a click at 120 lets go at 121. It
            // reuses the pressed point, even if the element has moved meanwhile. When the lookup
            // throws, neither press nor release happens.
            target.script().release(std::uint64_t(frame) + 1, centre);
        });
    };
}

ScenarioAction parseKey(const json& value) {
    // A value that is no string and a name no key has both end as an empty optional, and so in the
    // same message.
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

ScenarioAction parseApp(const json& value) {
    // Anything but a string becomes an empty name, which the next check refuses like an unknown
    // word.
    const std::string name = value.is_string() ? value.get<std::string>() : "";
    if (name != "background" && name != "foreground") throw ScenarioError("\"app\" needs \"background\" or \"foreground\"");
    const engine::AppState state = name == "background" ? engine::AppState::Background : engine::AppState::Foreground;
    return [state](ScenarioTarget& target, long frame) { target.script().appState(std::uint64_t(frame), state); };
}

// From its frame on the simulated network answers from a script: "fill" 0 has nothing ready, 1
// everything; "rewarded" says how a shown video ends, "never" that no shown card ever answers.
// Each card stays up for half a second, so the trace and a screenshot can see it.
constexpr int kScriptedCardFrames = 30;

// Either key may be left out, and its optional then stays empty so that the network's setting is
// untouched; an empty object is refused because it would change nothing. "fill" is compared as a
// double, so 1.0 passes and 0.5 does not.
ScenarioAction parseAds(const json& value) {
    constexpr const char* usage = "\"ads\" needs {\"fill\": 0 or 1, \"rewarded\": \"watched\", \"skipped\" or \"never\"}";
    if (!value.is_object() || value.empty()) throw ScenarioError(usage);
    std::optional<bool> filled;
    std::optional<std::string> rewarded;
    for (const auto& [key, v] : value.items()) {
        if (key == "fill" && v.is_number() && (v.get<double>() == 0 || v.get<double>() == 1)) {
            filled = v.get<double>() == 1;
        } else if (key == "rewarded" && v.is_string() &&
                   (v == "watched" || v == "skipped" || v == "never")) {
            rewarded = v.get<std::string>();
        } else {
            throw ScenarioError(usage);
        }
    }
    return [filled, rewarded](ScenarioTarget& target, long frame) {
        target.at(frame, [&target, filled, rewarded] {
            engine::SimulatedAdNetwork& network = target.services().ads();
            // This is a copy: the edits below reach the network only through setOptions at the
            // end.
            engine::AdsOptions options = network.options();
            // A script is made only when there is none yet. Later lines edit the existing one, so
            // a "fill" set at frame 100 still holds after a "rewarded" at frame 200.
            if (!options.scripted) {
                options.scripted = engine::ScriptedAds{};
                options.scripted->showFrames = kScriptedCardFrames;
            }
            if (filled) options.scripted->available.fill(*filled);
            if (rewarded) {
                options.scripted->watchedToEnd = *rewarded == "watched";
                // "watched" and "skipped" put the delay back to 0, which also undoes an earlier
                // "never".
                options.scripted->callbackDelayFrames = *rewarded == "never" ? engine::ScriptedAds::never : 0;
            }
            network.setOptions(options);
        });
    };
}

// The array's size must grow with its rows. A size larger than the rows would leave an entry with
// an empty name and a null parser.
constexpr std::array<ScenarioActionKind, 6> kKinds{{
    {"tap", parseTap},
    {"click", parseClick},
    {"key", parseKey},
    {"text", parseText},
    {"app", parseApp},
    {"ads", parseAds},
}};

}  // namespace

// The match is exact, capitals included. The pointer leads into the static table, so it stays
// valid and nobody frees it.
const ScenarioActionKind* scenarioActionNamed(std::string_view name) {
    for (const ScenarioActionKind& kind : kKinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

std::string scenarioActionNames() {
    std::string names;
    for (const ScenarioActionKind& kind : kKinds) {
        if (!names.empty()) names += ", ";
        names += kind.name;
    }
    return names;
}

}  // namespace reefrun
