/*
 * Writes the trace as one JSON object a line. Log lines, settings writes, events and sounds
 * collect in State as they happen, and pending() moves them into the line of the frame that ends.
 * endFrame() adds what it finds by walking the scenes: interface and volume changes against the
 * last seen values, and the poses of the watched objects. close() detaches the listeners, writes
 * the last line and reports the first write problem, if there was one.
 */
#include "app/trace/trace_writer.hpp"

#include <map>
#include <nlohmann/json.hpp>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/core/output_folder.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/sprite.hpp"

namespace reefrun {

using nlohmann::json;

namespace {

// A write can fall short without setting errno, hence the fixed text for zero.
std::string errnoText() { return errno ? std::error_code(errno, std::generic_category()).message() : "write failed"; }

std::FILE* openTraceFile(const std::string& file) {
    // The folder comes first, since fopen creates a file but not the folders above it.
    if (std::string problem = engine::makeFolderOf(file); !problem.empty()) {
        throw std::runtime_error("cannot write the trace file " + file + ": " + problem);
    }
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) throw std::runtime_error("cannot write the trace file " + file);
    return out;
}

}  // namespace

// The arrays hold what has happened since the last line and are emptied by pending(); the maps
// last for the whole run, as changed() compares against them.
struct TraceWriter::State {
    std::vector<std::string> objects;
    json log = json::array();
    json sounds = json::array();
    json events = json::array();
    json settings = json::array();
    // Last seen text, picture and activity of each interface element, by object path.
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> sprites;
    std::map<std::string, bool> active;
    std::map<std::string, bool> shown;  // canvases: drawn or not
    std::map<std::string, float> volumes;  // audio sources
    // Keeps the quit mark to one line, though the request stays set through later frames.
    bool quitSeen = false;
};

// The name "-" means standard output, which is never closed here. A file that cannot be opened
// throws before the body runs, so no listener or hook is left behind.
TraceWriter::TraceWriter(engine::Runtime& runtime, const std::string& file, std::vector<std::string> objects)
    : runtime_(runtime), name_(file), out_(file == "-" ? stdout : openTraceFile(file)), ownsFile_(file != "-"),
      state_(std::make_unique<State>()) {
    state_->objects = std::move(objects);
    // This listener, the settings observer and the hook all capture this object, so close() has to
    // detach them before it goes.
    logListener_ = runtime_.log().addListener(
        [this](engine::LogLevel, std::string_view line) { state_->log.push_back(std::string(line)); });
    runtime_.settings().setWriteObserver([this](std::string_view key, int value) {
        state_->settings.push_back({{"key", std::string(key)}, {"value", value}});
    });
    hook_ = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kRecorders + 1, "trace", [this] { endFrame(); });
}

TraceWriter::~TraceWriter() { close(); }

std::string TraceWriter::close() {
    // Runs once: the destructor calls close() again after an explicit call, and that second call
    // only returns the same problem text.
    if (!closed_) {
        closed_ = true;
        hook_.reset();
        logListener_.reset();
        runtime_.settings().setWriteObserver(nullptr);
        // What came after the last frame (objects going away, their sounds and lines) closes the trace.
        json line = pending();
        // Written even when nothing is pending, so a trace that ends without this mark was cut
        // short.
        line["end"] = true;
        write(line);
        // fclose can still fail on its own; an earlier problem is kept, since it is the one that
        // stopped the writing.
        if (ownsFile_ && std::fclose(out_) != 0 && problem_.empty()) problem_ = errnoText();
    }
    return problem_.empty() ? std::string() : "cannot write the trace file " + name_ + ": " + problem_;
}

// Empties the lists as it reads them, so each call's result must reach write() or its entries are
// lost. The frame number is always there: a quiet frame gives an object of size 1, which
// endFrame() drops and close() still writes.
json TraceWriter::pending() {
    State& s = *state_;
    json line = {{"frame", runtime_.time().frameCount()}};
    if (!s.log.empty()) line["log"] = std::exchange(s.log, json::array());
    if (!s.events.empty()) line["events"] = std::exchange(s.events, json::array());
    if (!s.sounds.empty()) line["sounds"] = std::exchange(s.sounds, json::array());
    if (!s.settings.empty()) line["settings"] = std::exchange(s.settings, json::array());
    if (runtime_.quitRequested() && !s.quitSeen) {
        s.quitSeen = true;
        line["quit"] = true;
    }
    return line;
}

// Flushed line by line, so a run that is killed still leaves every frame it finished.
void TraceWriter::write(const json& line) {
    // After the first failure nothing more is written, so the file does not go on after a gap.
    if (!problem_.empty()) return;
    const std::string text = line.dump();
    // The stream buffers, so a full disk may show only at the flush; all three results count.
    const bool written = std::fwrite(text.data(), 1, text.size(), out_) == text.size() && std::fputc('\n', out_) != EOF &&
                         std::fflush(out_) == 0;
    if (written) return;
    // Taken before any other call can change errno. The quit request then ends the run, and
    // close() hands the text to the caller.
    problem_ = errnoText();
    runtime_.requestQuit();
}

void TraceWriter::event(const std::string& what) { state_->events.push_back(what); }

void TraceWriter::soundPlayed(const std::string& clip, const std::string& source, float volume) {
    state_->sounds.push_back({{"clip", clip}, {"source", source}, {"volume", volume}});
}

namespace {
// Remembers `now` for `path`; true when it is new or differs from what was seen last.
template <class V>
bool changed(std::map<std::string, V>& seen, const std::string& path, const V& now) {
    // A first sighting counts as a change, whatever the value: volumes 0.5, 0.5, 0.8 for one path
    // give true, false, true.
    auto [it, fresh] = seen.try_emplace(path, now);
    if (!fresh && it->second == now) return false;
    it->second = now;
    return true;
}

template <class V>
const V& fieldOf(const engine::FieldInfo& field, engine::Component& c) {
    // The cast is unchecked: V must be exactly the type the component declares for the field.
    return *static_cast<const V*>(field.address(&c));
}

// The scenes the player sees: every loaded one and the objects kept across scene changes.
std::vector<engine::Scene*> visibleScenes(engine::Runtime& runtime) {
    std::vector<engine::Scene*> scenes = runtime.loadedScenes();
    scenes.push_back(&runtime.keptScene());
    return scenes;
}
}  // namespace

void TraceWriter::endFrame() {
    State& s = *state_;
    json line = pending();

    // Interface elements and sources are found through the registry, so the trace needs no toolkit
    // or audio header.
    const engine::TypeInfo* rectType = runtime_.types().find("RectTransform");
    const engine::TypeInfo* canvasType = runtime_.types().find("Canvas");
    const engine::TypeInfo* textType = runtime_.types().find("Text");
    // A type or field that is not registered leaves a null pointer here, and the checks in the
    // loop then skip that part of the trace.
    const engine::FieldInfo* textField = textType ? textType->field("text") : nullptr;
    const engine::TypeInfo* imageType = runtime_.types().find("Image");
    const engine::FieldInfo* spriteField = imageType ? imageType->field("sprite") : nullptr;
    const engine::TypeInfo* sourceType = runtime_.types().find("AudioSource");
    const engine::FieldInfo* volumeField = sourceType ? sourceType->field("volume") : nullptr;
    json ui = json::array();
    json audio = json::array();
    for (engine::Scene* scene : visibleScenes(runtime_)) {
        scene->forEachObject([&](engine::SceneObject& o) {
            bool isElement = false;
            for (const auto& c : o.components()) {
                if (!c->isAlive()) continue;
                if (rectType && c->typeInfo() == rectType) isElement = true;
                // changed() also stores the value, so it stands last and runs only for a component
                // of the right type.
                if (canvasType && c->typeInfo() == canvasType && changed(s.shown, o.path(), c->enabled())) {
                    ui.push_back({{"object", o.path()}, {"canvasEnabled", c->enabled()}});
                }
                if (textField && c->typeInfo() == textType) {
                    const auto& text = fieldOf<std::string>(*textField, *c);
                    if (changed(s.texts, o.path(), text)) ui.push_back({{"object", o.path()}, {"text", text}});
                }
                if (spriteField && c->typeInfo() == imageType) {
                    const auto& sprite = fieldOf<std::shared_ptr<engine::Sprite>>(*spriteField, *c);
                    // Pictures are compared by name, with no picture as the empty name, so
                    // swapping to another sprite of the same name is not traced.
                    const std::string name = sprite ? sprite->name() : "";
                    if (changed(s.sprites, o.path(), name)) ui.push_back({{"object", o.path()}, {"sprite", name}});
                }
                if (volumeField && c->typeInfo() == sourceType) {
                    const float volume = fieldOf<float>(*volumeField, *c);
                    if (changed(s.volumes, o.path(), volume)) audio.push_back({{"object", o.path()}, {"volume", volume}});
                }
            }
            // Comes after the component loop, so an element is told once. Activity counts the
            // parents too: switching off a panel gives an entry for each element under it that was
            // active.
            if (isElement && changed(s.active, o.path(), o.activeInHierarchy())) {
                ui.push_back({{"object", o.path()}, {"active", o.activeInHierarchy()}});
            }
        });
    }
    if (!audio.empty()) line["audio"] = std::move(audio);
    if (!ui.empty()) line["ui"] = std::move(ui);

    if (!s.objects.empty()) {
        // Poses are not compared with the last frame, so a watched object that exists puts a line
        // in the trace every frame, even at rest.
        json objects = json::object();
        for (const std::string& name : s.objects) {
            json poses = json::array();
            for (engine::Scene* scene : visibleScenes(runtime_)) {
                scene->forEachObject([&](engine::SceneObject& o) {
                    // A watched name may be a bare object name, which can match several objects,
                    // or a full path.
                    if (o.name() != name && o.path() != name) return;
                    const engine::Vec3 p = o.transform().position();
                    poses.push_back({{"position", {p.x, p.y, p.z}}, {"rotation", o.transform().eulerAngles().z}});
                });
            }
            // One match is stored as a single pose and several as an array, so a reader must take
            // both; a name with no match is left out.
            if (poses.size() == 1) objects[name] = poses[0];
            else if (!poses.empty()) objects[name] = std::move(poses);
        }
        if (!objects.empty()) line["objects"] = std::move(objects);
    }
    if (line.size() > 1) write(line);  // else nothing happened this frame
}

}  // namespace reefrun
