/*
 * Gathers what happens during a frame and writes it as one JSON line when the frame ends. Log
 * lines, events, sounds and settings are pushed into queues in the shared State as they occur;
 * endFrame() drains those queues, then walks the scenes to find what changed in the interface and
 * where the requested objects are. Interface values are compared with the ones remembered from
 * earlier frames, so they are written only on a change.
 */
#include "app/trace_writer.hpp"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"

namespace reefrun {

using nlohmann::json;

// The four arrays are emptied as they are written out, while the maps last for the whole run as
// the baseline for spotting changes.
struct TraceWriter::State {
    std::vector<std::string> objects;
    json log = json::array();
    json sounds = json::array();
    json events = json::array();
    json settings = json::array();
    // Last seen text and activity of each interface element, by object path.
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> active;
    std::map<std::string, bool> shown;  // canvases: drawn or not
};

TraceWriter::TraceWriter(engine::Runtime& runtime, const std::string& file, std::vector<std::string> objects)
    : runtime_(runtime), out_(file == "-" ? stdout : std::fopen(file.c_str(), "w")), ownsFile_(file != "-"),
      state_(std::make_unique<State>()) {
    // Thrown before anything is registered, so a failed open leaves no callback pointing at a
    // half-built writer.
    if (!out_) throw std::runtime_error("cannot write the trace file " + file);
    state_->objects = std::move(objects);
    // This listener, the settings observer and the hook all capture this, so each has to be
    // unregistered before the writer goes away.
    logListenerId_ = runtime_.log().addListener(
        [this](engine::LogLevel, std::string_view line) { state_->log.push_back(std::string(line)); });
    runtime_.settings().setWriteObserver([this](std::string_view key, int value) {
        state_->settings.push_back({{"key", std::string(key)}, {"value", value}});
    });
    hookId_ = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kRecorders + 1, "trace", [this] { endFrame(); });
}

// Callbacks are detached first, while the state and file they use still exist. Standard output is
// flushed but left open, since the rest of the program may still print to it.
TraceWriter::~TraceWriter() {
    runtime_.removeHook(hookId_);
    runtime_.log().removeListener(logListenerId_);
    runtime_.settings().setWriteObserver(nullptr);
    std::fflush(out_);
    if (ownsFile_) std::fclose(out_);
}

void TraceWriter::event(const std::string& what) { state_->events.push_back(what); }

void TraceWriter::soundPlayed(const std::string& clip, const std::string& source, float volume) {
    state_->sounds.push_back({{"clip", clip}, {"source", source}, {"volume", volume}});
}

namespace {
// The scenes the player sees: every loaded one and the objects kept across scene changes.
std::vector<engine::Scene*> visibleScenes(engine::Runtime& runtime) {
    std::vector<engine::Scene*> scenes = runtime.loadedScenes();
    scenes.push_back(&runtime.keptScene());
    return scenes;
}
}  // namespace

void TraceWriter::endFrame() {
    State& s = *state_;
    json line = {{"frame", runtime_.time().frameCount()}};
    // The exchange leaves an empty array behind, so an entry appears in one line only and the next
    // frame starts afresh.
    if (!s.log.empty()) line["log"] = std::exchange(s.log, json::array());
    if (!s.events.empty()) line["events"] = std::exchange(s.events, json::array());
    if (!s.sounds.empty()) line["sounds"] = std::exchange(s.sounds, json::array());
    if (!s.settings.empty()) line["settings"] = std::exchange(s.settings, json::array());

    // Interface elements are found through the registry, so the trace needs no toolkit header.
    const engine::TypeInfo* rectType = runtime_.types().find("RectTransform");
    const engine::TypeInfo* canvasType = runtime_.types().find("Canvas");
    const engine::TypeInfo* textType = runtime_.types().find("Text");
    // A type that is not registered gives null here, and the checks below that depend on it are
    // skipped.
    const engine::FieldInfo* textField = textType ? textType->field("text") : nullptr;
    json ui = json::array();
    for (engine::Scene* scene : visibleScenes(runtime_)) {
        scene->forEachObject([&](engine::SceneObject& o) {
            bool isElement = false;
            for (const auto& c : o.components()) {
                if (!c->isAlive()) continue;
                if (rectType && c->typeInfo() == rectType) isElement = true;
                if (canvasType && c->typeInfo() == canvasType) {
                    const bool enabled = c->enabled();
                    // A path seen for the first time is reported whatever its value, which puts
                    // the starting state in the trace.
                    auto [it, fresh] = s.shown.try_emplace(o.path(), enabled);
                    if (fresh || it->second != enabled) {
                        it->second = enabled;
                        ui.push_back({{"object", o.path()}, {"canvasEnabled", enabled}});
                    }
                }
                if (textField && c->typeInfo() == textType) {
                    // The field is read through its raw address, so the cast holds only while
                    // "text" is registered as a std::string.
                    const auto& text = *static_cast<const std::string*>(textField->address(c.get()));
                    auto [it, fresh] = s.texts.try_emplace(o.path(), text);
                    if (fresh || it->second != text) {
                        it->second = text;
                        ui.push_back({{"object", o.path()}, {"text", text}});
                    }
                }
            }
            if (!isElement) return;
            const bool active = o.activeInHierarchy();
            // For example, an element first seen active writes true, writes nothing while it stays
            // so, and writes false in the frame it is switched off.
            auto [it, fresh] = s.active.try_emplace(o.path(), active);
            if (fresh || it->second != active) {
                it->second = active;
                ui.push_back({{"object", o.path()}, {"active", active}});
            }
        });
    }
    if (!ui.empty()) line["ui"] = std::move(ui);

    if (!s.objects.empty()) {
        json objects = json::object();
        for (const std::string& name : s.objects) {
            json poses = json::array();
            for (engine::Scene* scene : visibleScenes(runtime_)) {
                scene->forEachObject([&](engine::SceneObject& o) {
                    // A request may give a bare name or a full path; a bare name can match several
                    // objects across the scenes.
                    if (o.name() != name && o.path() != name) return;
                    const engine::Vec3 p = o.transform().position();
                    poses.push_back({{"position", {p.x, p.y, p.z}}, {"rotation", o.transform().eulerAngles().z}});
                });
            }
            // One match is written as a plain object, two or more as an array, and a name without
            // a match is left out.
            if (poses.size() == 1) objects[name] = poses[0];
            else if (!poses.empty()) objects[name] = std::move(poses);
        }
        if (!objects.empty()) line["objects"] = std::move(objects);
    }
    // Only "frame" is in the line. A requested object that is found adds "objects", so such frames
    // are written even when nothing changed.
    if (line.size() == 1) return;  // nothing happened this frame
    const std::string text = line.dump();
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
}

}  // namespace reefrun
