// References a designer can leave empty never crash the game: every shipped scene with each of its
// reference fields emptied in turn, and every game component alone on an object with all of its
// references empty and each of its operations called. The scene loads (or refuses with a message),
// frames run, and no dereference of an empty reference reaches the frame loop's isolation.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/core/type_name.hpp"
#include "engine/core/type_registry.hpp"

namespace reeftest {
namespace {

using Json = nlohmann::json;

// Every type the game registers, for building the tables before any runtime exists.
const engine::TypeRegistry& everyType() {
    // Built on first use and kept until the program ends, so the table builders share one registry
    // and may hold on to the type information they find in it.
    static const engine::TypeRegistry types = [] {
        engine::TypeRegistry registry;
        registerEverything(registry);
        return registry;
    }();
    return types;
}

// These three kinds point at something else and can therefore be empty. Plain values such as
// numbers and strings are left out.
bool isReference(const engine::FieldInfo& field) {
    const engine::FieldKind kind = field.type->kind;
    return kind == engine::FieldKind::ObjectRef || kind == engine::FieldKind::ComponentRef ||
           kind == engine::FieldKind::AssetRef;
}

struct EmptiedField {
    std::filesystem::path scene;
    std::string where;  // JSON pointer of the field
};

// Walks an object list and its children, and adds the JSON pointer of each reference field that is
// set. The second component of the first child of object 2 gives
// "/objects/2/children/0/components/1/fields/" and the field's name.
void collectReferenceFields(const Json& objects, const std::string& pointer, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Json& object = objects[i];
        const std::string at = pointer + "/" + std::to_string(i);
        if (object.contains("components")) {
            const Json& components = object["components"];
            for (std::size_t c = 0; c < components.size(); ++c) {
                const engine::TypeInfo* type = everyType().find(components[c].value("type", ""));
                // A component whose type is not registered has no field kinds to look up, so it is
                // passed over.
                if (!type || !components[c].contains("fields")) continue;
                for (const auto& [name, value] : components[c]["fields"].items()) {
                    const engine::FieldInfo* field = type->field(name);
                    // A field that is already null is skipped, because emptying it would test the
                    // scene unchanged.
                    if (field && isReference(*field) && !value.is_null()) {
                        out.push_back(at + "/components/" + std::to_string(c) + "/fields/" + name);
                    }
                }
            }
        }
        // The pointer grows with the depth, so a nested field can still be addressed from the
        // scene's root.
        if (object.contains("children")) collectReferenceFields(object["children"], at + "/children", out);
    }
}

Json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A file that cannot be opened reads as empty input, on which parse throws, so a lost scene
    // cannot quietly shorten the table.
    return Json::parse(in);
}

// Builds one test case for each set reference in each scene file. New scenes and fields join by
// themselves, with no list to maintain.
std::vector<EmptiedField> everyShippedReferenceField() {
    std::vector<EmptiedField> table;
    // The order of directory entries is unspecified, so a case should be identified by its name
    // and not by its index.
    for (const auto& entry : std::filesystem::directory_iterator(REEF_SOURCE_DIR "/assets/scenes")) {
        if (entry.path().extension() != ".json") continue;
        const Json scene = readJson(entry.path());
        std::vector<std::string> fields;
        // Templates are walked like placed objects, since their components carry references too.
        for (const char* part : {"objects", "templates"}) {
            if (scene.contains(part)) collectReferenceFields(scene[part], std::string("/") + part, fields);
        }
        for (std::string& f : fields) table.push_back({entry.path(), std::move(f)});
    }
    return table;
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of EmptiedField. A
// failure then prints the file name followed by the pointer.
void PrintTo(const EmptiedField& field, std::ostream* out) { *out << field.scene.filename().string() << field.where; }

// The object named `name` among the scene's top-level objects, and its component of `type`.
Json& objectNamed(Json& scene, const std::string& name) {
    // Returns a reference into `scene`, so edits by the caller change the scene itself. Children
    // are not searched, and an unknown name throws, so a renamed object fails the test and does
    // not leave it checking nothing.
    for (Json& object : scene["objects"]) {
        if (object.value("name", "") == name) return object;
    }
    throw std::runtime_error("no object " + name);
}
Json& componentOf(Json& object, const std::string& type) {
    for (Json& component : object["components"]) {
        if (component.value("type", "") == type) return component;
    }
    throw std::runtime_error("no " + type + " on " + object.value("name", ""));
}

int linesContaining(engine::Runtime& runtime, const std::string& text) {
    int n = 0;
    // Adds one for each line that holds the text, however often the text occurs in that line.
    for (const std::string& line : runtime.log().lines()) n += line.find(text) != std::string::npos;
    return n;
}

class ShippedScene : public GameTest {
protected:
    // Loads `scene` as its file `file`; on success plays the start tap, a glide, taps every third
    // of a second and time enough to crash into a pillar.
    engine::SceneLoadResult play(const Json& scene, const std::filesystem::path& file) {
        engine::SceneLoadOptions options;
        options.sceneName = "Edited";
        options.assetRoot = REEF_SOURCE_DIR "/assets";
        // Hands the edited scene over as text, so it goes through the same parsing and checks as a
        // scene read from a file.
        const auto loaded = engine::loadSceneText(runtime(), file.filename().string(), scene.dump(), options);
        // A refused scene has nothing to play; the caller gets the error and decides whether the
        // refusal was a proper one.
        if (!loaded) return loaded;
        const std::uint64_t start = frameCount();
        // The taps are scripted in advance, at 20, 40 and so on up to 800 frames after the start.
        // The 820 frames below cover them all and leave 20 after the last.
        for (std::uint64_t tap = 1; tap <= 40; ++tap) tapAt(start + 20 * tap);
        frames(20 * 41);
        return loaded;
    }
    // Joins the exception lines into one string, so that comparing it with "" prints the offending
    // lines when a test fails.
    std::string exceptions() {
        std::string all;
        for (const std::string& line : runtime().log().lines()) {
            if (line.find("Exception in") != std::string::npos) all += line + "\n";
        }
        return all;
    }
};

class ShippedSceneWithAnEmptyReference : public ShippedScene, public ::testing::WithParamInterface<EmptiedField> {};

TEST_P(ShippedSceneWithAnEmptyReference, LoadsOrRefusesCleanlyAndPlaysWithoutAnEngineError) {
    const EmptiedField& emptied = GetParam();
    Json scene = readJson(emptied.scene);
    // Sets the field to null but keeps its key, as an emptied reference is saved. The generator
    // test below removes the key instead.
    scene[Json::json_pointer(emptied.where)] = nullptr;
    const auto loaded = play(scene, emptied.scene);
    if (!loaded) {
        // A refusal is accepted only if its message names the field's pointer, so that a designer
        // can find the empty reference.
        EXPECT_NE(loaded.error.find(emptied.where), std::string::npos) << loaded.error;
    }
    // Checked for a refused scene too, since loading must not log an exception either.
    EXPECT_EQ(exceptions(), "");
}

// The two that ended in SIGSEGV: a fish without a skin changer, a generator without its spawn point.
TEST_F(ShippedScene, AFishWithoutASkinChangerFliesOnAndSaysSoOnce) {
    const std::filesystem::path file = REEF_SOURCE_DIR "/assets/scenes/game.json";
    Json scene = readJson(file);
    Json& components = objectNamed(scene, "Fish")["components"];
    const std::size_t before = components.size();
    components.erase(std::remove_if(components.begin(), components.end(),
                                    [](const Json& c) { return c.value("type", "") == "SkinCustomizer"; }),
                     components.end());
    // Makes sure that exactly one component went. If the type were renamed, nothing would be
    // removed and the test would otherwise play the untouched scene.
    ASSERT_EQ(components.size(), before - 1);
    // And the calls bound to it, as a designer taking it out would.
    std::function<void(Json&)> unbind = [&](Json& value) {
        // Drops the matching calls from this array first, then the loop below descends into what
        // is left. Asking for "op" tells a bound call from a component entry, which has a "type"
        // as well.
        if (value.is_array()) {
            value.erase(std::remove_if(value.begin(), value.end(),
                                       [](const Json& call) { return call.is_object() && call.contains("op") && call.value("type", "") == "SkinCustomizer"; }),
                        value.end());
        }
        if (value.is_structured()) {
            for (Json& inner : value) unbind(inner);
        }
    };
    unbind(scene["objects"]);
    ASSERT_TRUE(play(scene, file));
    EXPECT_EQ(exceptions(), "");
    // The count is taken after 820 frames and 40 taps, so a message repeated on each frame or tap
    // would exceed 1.
    EXPECT_EQ(linesContaining(runtime(), "CharacterController on 'Fish': the reference '_skinCustomizer' is not set"), 1);
}

TEST_F(ShippedScene, AGeneratorWithoutItsSpawnPointMakesNoRowAndSaysSoOnce) {
    const std::filesystem::path file = REEF_SOURCE_DIR "/assets/scenes/game.json";
    Json scene = readJson(file);
    // Removes the key altogether, so the field keeps the empty value the component was created
    // with.
    componentOf(objectNamed(scene, "Obstacles"), "ObstacleGenerator")["fields"].erase("_spawnPoint");
    ASSERT_TRUE(play(scene, file));
    EXPECT_EQ(exceptions(), "");
    EXPECT_EQ(linesContaining(runtime(), "ObstacleGenerator on 'Obstacles': the reference '_spawnPoint' is not set"), 1);
}

std::string fieldName(const ::testing::TestParamInfo<EmptiedField>& info) {
    std::string name = info.param.scene.stem().string() + info.param.where;
    for (char& c : name) {
        // GoogleTest allows only letters, digits and underscores in a test name, so
        // "game/objects/0" becomes "game_objects_0". The cast is needed because isalnum is
        // undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryField, ShippedSceneWithAnEmptyReference, ::testing::ValuesIn(everyShippedReferenceField()),
                         fieldName);

std::vector<std::string> everyGameComponentType() {
    std::vector<std::string> names;
    for (const engine::TypeInfo* type : everyType().components()) {
        // Types without a create function cannot be put on an object by themselves. The engine's
        // own types are told by their C++ name, because the registered name carries no namespace.
        if (type->create && !engine::readableTypeName(type->type).starts_with("engine::")) names.push_back(type->name);
    }
    return names;
}

// Gives the empty or zero value for an operation's argument kind. The exact type of each return
// matters, as it selects the alternative that the operation will read.
engine::BoundArgument plainArgument(engine::ArgKind kind) {
    switch (kind) {
        case engine::ArgKind::Bool: return false;
        case engine::ArgKind::Int: return 0;
        case engine::ArgKind::Float: return 0.0f;
        case engine::ArgKind::String: return std::string();
        case engine::ArgKind::Object: return engine::Ref<engine::SceneObject>();
        case engine::ArgKind::Component: return engine::Ref<engine::Component>();
        case engine::ArgKind::Asset: return std::shared_ptr<engine::Asset>();
        case engine::ArgKind::None: break;
    }
    return std::monostate{};
}

// Operations whose documented answer to a call on a component with empty lists is a range error.
bool refusesPlainCall(const engine::TypeInfo& type, const engine::OperationInfo& operation) {
    return type.name == "AnimationSequence" && operation.name == "PlaySequence";
}

class GameComponentWithEmptyReferences : public ShippedScene, public ::testing::WithParamInterface<std::string> {};

TEST_P(GameComponentWithEmptyReferences, RunsAndTakesEveryOperationWithoutAnEngineError) {
    const engine::TypeInfo& type = *runtime().types().find(GetParam());
    engine::SceneObject& host = object(type.name);
    // Attached before the component itself, so that it finds its companions when it comes up. A
    // required type that cannot be created is left out.
    for (const engine::RequiredComponent& required : type.requiredComponents) {
        if (const engine::TypeInfo* needed = runtime().types().find(required.type); needed && needed->create) {
            host.attach(needed->create());
        }
    }
    engine::Component& component = host.attach(type.create());
    // Lets the component start up with its references empty before the first operation is called.
    frames(3);
    for (const engine::OperationInfo& operation : type.operations) {
        SCOPED_TRACE(operation.name);
        if (refusesPlainCall(type, operation)) {
            EXPECT_THROW(operation.invoke(component, plainArgument(operation.arg)), std::out_of_range);
        } else {
            // An exception thrown by the call itself is caught here; one thrown later, inside a
            // frame, appears in the log and is caught by the last check.
            EXPECT_NO_THROW(operation.invoke(component, plainArgument(operation.arg)));
        }
        // Gives work that the operation started a chance to run before the next operation is
        // called.
        frames(3);
    }
    tapAt(frameCount() + 1);
    frames(60);
    // Destroying the object and running one more frame brings the component's teardown under the
    // check below as well.
    runtime().destroy(host);
    frames(1);
    EXPECT_EQ(exceptions(), "");
}

// The registered name serves directly as the test name, so it has to consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryType, GameComponentWithEmptyReferences, ::testing::ValuesIn(everyGameComponentType()),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace reeftest
