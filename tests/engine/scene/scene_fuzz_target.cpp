/*
 * Turns arbitrary bytes into one pass or fail verdict on the scene loader. Each input gets its own
 * runtime, so scenes from one input can't affect the next. A rejected load has its message checked
 * for shape and must leave neither of its two scenes behind, while an accepted one is driven
 * through events, template copies, frames and unloading. The libFuzzer entry point turns a
 * non-empty verdict into an abort.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/runtime.hpp"
#include "engine/scene/scene_loader.hpp"
#include "scene_fuzz.hpp"
#include "scene_test_types.hpp"

namespace scenetest {

namespace {
// "fuzz.json: line L, column C: malformed JSON: ...", "fuzz.json: malformed JSON: ..." (numbers out
// of range) or "fuzz.json: /json/pointer: ...".
bool wellFormed(const std::string& error) {
    const std::string file = "fuzz.json: ";
    if (error.rfind(file, 0) != 0) return false;
    const std::string rest = error.substr(file.size());
    if (rest.rfind("malformed JSON: ", 0) == 0) return true;
    if (rest.rfind("line ", 0) == 0) return rest.find(": malformed JSON: ") != std::string::npos;
    const auto end = rest.find(": ");
    // Needs a pointer and some text after it: "/a: x" passes with end 2 and size 5, while "/a: "
    // fails because 4 < 4 is false.
    return rest.rfind("/", 0) == 0 && end != std::string::npos && end + 2 < rest.size();
}
}  // namespace

FuzzOutcome loadAndCheck(std::string_view text) {
    engine::RuntimeOptions options;
    options.echoLog = false;
    engine::Runtime runtime(std::move(options));
    registerTypes(runtime.types());
    engine::SceneLoadOptions load;
    // The leftover check after a rejection looks the scenes up by this name.
    load.sceneName = "fuzz";
    const engine::SceneLoadResult result = engine::loadSceneText(runtime, "fuzz.json", text, load);
    if (!result) {
        if (!wellFormed(result.error)) return {false, "unclear rejection: " + result.error};
        if (runtime.findScene("fuzz") || runtime.findScene(engine::templatesSceneName("fuzz"))) {
            return {false, "a rejected scene stayed in the runtime: " + result.error};
        }
        return {};
    }
    // What loaded must also run: bound calls, template copies, a few frames, unloading.
    result.scene->forEachObject([](engine::SceneObject& o) {
        if (auto* t = o.getComponent<Tuning>()) t->OnFire.invoke(*t);
    });
    std::vector<engine::SceneObject*> templates;
    result.templates->forEachObject([&](engine::SceneObject& o) {
        // Roots are enough, because a copy brings its children along.
        if (!o.parent()) templates.push_back(&o);
    });
    for (engine::SceneObject* t : templates) runtime.instantiate(*t, {1, 2, 0}, engine::Quat::identity());
    runtime.runFrames(2);
    runtime.unloadScene(*result.templates);
    runtime.unloadScene(*result.scene);
    runtime.runFrames(1);
    return {true, {}};
}

}  // namespace scenetest

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = scenetest::loadAndCheck({reinterpret_cast<const char*>(data), size}).problem;
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        // libFuzzer records an input as failing when the process dies; the return value doesn't
        // report it.
        std::abort();
    }
    return 0;
}
