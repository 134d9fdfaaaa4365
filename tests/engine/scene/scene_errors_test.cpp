// Every kind of bad scene data stops the load with one message naming the file and the JSON path,
// and leaves nothing behind in the runtime.

#include "engine/scene/scene_loader.hpp"
#include "scene_test_types.hpp"
#include "support/headless.hpp"

namespace {

// One row of the table: a scene text with a single fault and the error it must produce. The
// strings are literals, so the pointers stay valid for the whole run.
struct BadScene {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    const char* json;
    const char* message;  // the whole message, or its beginning when `prefixOnly`
    // For messages that end in the JSON parser's own wording, which the table does not pin down.
    // Rows that leave it out are compared in full.
    bool prefixOnly = false;
};

// One Recorder object "R" and one plain object "P" keep the cases short.
#define WITH_R R"({ "name": "R", "components": [ { "type": "Recorder" } ] })"
// Puts `fields` into a Tuning component on object "T", followed by "R", "P" and a sprite asset
// "pic" for references to aim at. The argument must be a string literal, because the pieces are
// joined by the compiler. T has to stay first with Tuning as its only component: the expected
// messages spell out /objects/0/components/0/fields. Objects or assets added here must not take a
// name that a row expects to be missing, such as Ghost, Q or none.
#define TUNING(fields) R"({ "objects": [ { "name": "T", "components": [ { "type": "Tuning", "fields": )" fields R"( } ] }, )" WITH_R R"(, { "name": "P" } ], "assets": [ { "name": "pic", "kind": "sprite", "path": "p.svg" } ] })"
// Wraps one call in the OnFire list of T's Tuning component, so faults in it are reported below
// /fields/OnFire/0. A complete call names a target object, a component type on it and an
// operation, plus an argument if the operation takes one.
#define CALL(call) TUNING(R"({ "OnFire": [ )" call R"( ] })")

// Path indices count from 0, and a clash is reported at the later entry: of two roots named A, the
// message points to /objects/1/name. In the malformed text, 15 characters precede the end of
// input, hence column 16. Numbers meet two limits: 3000000000 does not fit an int at all, while
// 2147483647 does but lies outside -1000000 to 1000000, so the two messages differ. For vectors,
// lists and records the path goes on to the faulty part, as in _target/2 for the third coordinate.
// A row should hold one fault only, since one exact message is compared.
const BadScene kCases[] = {
    {"MalformedJson", R"({ "objects": [ )", "bad.json: line 1, column 16: malformed JSON: ", true},
    {"TopLevelNotAnObject", "[]", "bad.json: /: expected object, got list"},
    {"UnknownTopLevelKey", R"({ "objcts": [] })", "bad.json: /objcts: unknown key 'objcts'"},
    {"UnknownObjectKey", R"({ "objects": [ { "name": "A", "nmae": "B" } ] })", "bad.json: /objects/0/nmae: unknown key 'nmae'"},
    {"MissingName", R"({ "objects": [ {} ] })", "bad.json: /objects/0: missing \"name\""},
    {"UnknownComponentType", R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
     "bad.json: /objects/0/components/0/type: unknown component type 'Nope'"},
    {"UnknownField", TUNING(R"({ "_sped": 1 })"), "bad.json: /objects/0/components/0/fields/_sped: unknown field '_sped' of Tuning"},
    {"UnknownRecordField", TUNING(R"({ "_range": { "min": 1 } })"),
     "bad.json: /objects/0/components/0/fields/_range/min: unknown field 'min' of record Range"},
    {"WrongValueType", TUNING(R"({ "_speed": "fast" })"), "bad.json: /objects/0/components/0/fields/_speed: expected float, got string"},
    {"FractionForInt", TUNING(R"({ "_count": 1.5 })"), "bad.json: /objects/0/components/0/fields/_count: expected int, got float"},
    {"IntOutOfRange", TUNING(R"({ "_count": 3000000000 })"), "bad.json: /objects/0/components/0/fields/_count: number out of int range"},
    {"WrongElementType", TUNING(R"({ "_steps": [1, true] })"), "bad.json: /objects/0/components/0/fields/_steps/1: expected int, got bool"},
    {"ShortVector", TUNING(R"({ "_offset": [1] })"), "bad.json: /objects/0/components/0/fields/_offset: expected 2D vector [x, y], got list"},
    {"BadColour", TUNING(R"({ "_tint": "#ff" })"), "bad.json: /objects/0/components/0/fields/_tint: expected colour \"#rrggbb\" or \"#rrggbbaa\", got \"#ff\""},
    {"UnknownEnumName", TUNING(R"({ "_mood": "Sleepy" })"),
     "bad.json: /objects/0/components/0/fields/_mood: unknown value 'Sleepy' of enumeration Mood (one of Calm, Angry)"},
    {"UnknownLayerInMask", TUNING(R"({ "_mask": ["Water"] })"),
     "bad.json: /objects/0/components/0/fields/_mask/0: unknown layer 'Water' (declare it in \"layers\")"},
    {"LayerOutOfRange", R"({ "objects": [ { "name": "A", "layer": 32 } ] })", "bad.json: /objects/0/layer: layer must be 0 to 31, was 32"},
    {"DanglingObject", TUNING(R"({ "_other": "Ghost" })"),
     "bad.json: /objects/0/components/0/fields/_other: dangling reference: no object 'Ghost' in this file"},
    {"DanglingInRecordInList", TUNING(R"({ "_path": [ {}, { "marker": "Ghost" } ] })"),
     "bad.json: /objects/0/components/0/fields/_path/1/marker: dangling reference: no object 'Ghost' in this file"},
    {"AmbiguousObject",
     R"({ "objects": [ { "name": "T", "components": [ { "type": "Tuning", "fields": { "_other": "X" } } ] },
                      { "name": "A", "children": [ { "name": "X" } ] }, { "name": "B", "children": [ { "name": "X" } ] } ] })",
     "bad.json: /objects/0/components/0/fields/_other: ambiguous reference 'X': 2 objects have that name (A/X, B/X); write the path"},
    {"ComponentMissingOnTarget", TUNING(R"({ "_recorder": "P" })"), "bad.json: /objects/0/components/0/fields/_recorder: object 'P' has no Recorder"},
    {"InterfaceMissingOnTarget", TUNING(R"({ "_speaker": "P" })"), "bad.json: /objects/0/components/0/fields/_speaker: object 'P' has no ISpeaker"},
    {"DanglingAsset", TUNING(R"({ "_skin": "none" })"), "bad.json: /objects/0/components/0/fields/_skin: dangling reference: no asset 'none' in this file"},
    {"AssetOfWrongType", TUNING(R"({ "_skin": "pic" })"),
     "bad.json: /objects/0/components/0/fields/_skin: asset 'pic' is not a Skin (it is a TestSprite)"},
    {"UnknownOperation", CALL(R"({ "target": "R", "type": "Recorder", "op": "Pong" })"),
     "bad.json: /objects/0/components/0/fields/OnFire/0/op: unknown operation 'Pong' of Recorder"},
    {"CallTypeMissingOnTarget", CALL(R"({ "target": "P", "type": "Recorder", "op": "Ping" })"),
     "bad.json: /objects/0/components/0/fields/OnFire/0/target: object 'P' has no Recorder"},
    {"CallUnknownType", CALL(R"({ "target": "R", "type": "Rec", "op": "Ping" })"),
     "bad.json: /objects/0/components/0/fields/OnFire/0/type: unknown component type 'Rec'"},
    {"CallDanglingTarget", CALL(R"({ "target": "Q", "type": "Recorder", "op": "Ping" })"),
     "bad.json: /objects/0/components/0/fields/OnFire/0/target: dangling reference: no object 'Q' in this file"},
    {"ArgumentOfWrongType", CALL(R"({ "target": "R", "type": "Recorder", "op": "SetCount", "arg": "7" })"),
     "bad.json: /objects/0/components/0/fields/OnFire/0/arg: expected int, got string"},
    {"UnknownEnumArgument", CALL(R"({ "target": "R", "type": "Recorder", "op": "SetMood", "arg": "Sleepy" })"),
     "bad.json: /objects/0/components/0/fields/OnFire/0/arg: unknown value 'Sleepy' of enumeration Mood (one of Calm, Angry)"},
    {"MissingArgument", CALL(R"({ "target": "R", "type": "Recorder", "op": "SetSpeed" })"),
     "bad.json: /objects/0/components/0/fields/OnFire/0/arg: operation SetSpeed needs an argument"},
    {"ArgumentForNoArgumentOperation", CALL(R"({ "target": "R", "type": "Recorder", "op": "Ping", "arg": 1 })"),
     "bad.json: /objects/0/components/0/fields/OnFire/0/arg: operation Ping takes no argument"},
    {"ComponentArgumentMissing", CALL(R"({ "target": "R", "type": "Recorder", "op": "Link", "arg": "P" })"),
     "bad.json: /objects/0/components/0/fields/OnFire/0/arg: object 'P' has no Recorder"},
    {"DuplicateRootName", R"({ "objects": [ { "name": "A" }, { "name": "A" } ] })", "bad.json: /objects/1/name: duplicate name 'A' among the roots"},
    {"TemplateNamedLikeARoot", R"({ "objects": [ { "name": "A" } ], "templates": [ { "name": "A" } ] })",
     "bad.json: /templates/0/name: duplicate name 'A' among the roots"},
    {"SlashInAName", R"({ "objects": [ { "name": "A", "children": [ { "name": "B" } ] }, { "name": "A/B" } ] })",
     "bad.json: /objects/1/name: a name cannot contain '/', which separates the names of a path"},
    {"DuplicateSiblingName", R"({ "objects": [ { "name": "A", "children": [ { "name": "C" }, { "name": "C" } ] } ] })",
     "bad.json: /objects/0/children/1/name: duplicate name 'C' among the children of A"},
    {"DuplicateAssetName", R"({ "assets": [ { "name": "s", "kind": "data", "type": "Skin" }, { "name": "s", "kind": "data", "type": "Skin" } ] })",
     "bad.json: /assets/1/name: duplicate asset name 's'"},
    {"SelfReferringDataAsset", R"({ "assets": [ { "name": "s", "kind": "data", "type": "Skin", "fields": { "fallback": "s" } } ] })",
     "bad.json: /assets/0/fields: data asset 's' refers to itself (s -> s)"},
    {"DataAssetsReferringToEachOther",
     R"({ "assets": [ { "name": "a", "kind": "data", "type": "Skin", "fields": { "fallback": "b" } },
                      { "name": "c", "kind": "data", "type": "Skin", "fields": { "fallback": "a" } },
                      { "name": "b", "kind": "data", "type": "Skin", "fields": { "fallback": "c" } } ] })",
     "bad.json: /assets/2/fields: data asset 'b' refers to itself (b -> c -> a -> b)"},
    {"FloatOutsideTheUsualRange", TUNING(R"({ "_speed": 1e7 })"),
     "bad.json: /objects/0/components/0/fields/_speed: 10000000 is out of range (-1000000 to 1000000)"},
    {"HugeNegativeFloat", TUNING(R"({ "_speed": -1e38 })"),
     "bad.json: /objects/0/components/0/fields/_speed: -1e+38 is out of range (-1000000 to 1000000)"},
    {"IntOutsideTheUsualRange", TUNING(R"({ "_count": 2147483647 })"),
     "bad.json: /objects/0/components/0/fields/_count: 2147483647 is out of range (-1000000 to 1000000)"},
    {"ListElementOutsideTheUsualRange", TUNING(R"({ "_steps": [1, -2000000] })"),
     "bad.json: /objects/0/components/0/fields/_steps/1: -2000000 is out of range (-1000000 to 1000000)"},
    {"VectorPartOutsideTheUsualRange", TUNING(R"({ "_target": [1, 2, 3e6] })"),
     "bad.json: /objects/0/components/0/fields/_target/2: 3000000 is out of range (-1000000 to 1000000)"},
    {"RecordFieldOutsideTheUsualRange", TUNING(R"({ "_range": { "minValue": 0.5, "maxValue": 1e9 } })"),
     "bad.json: /objects/0/components/0/fields/_range/maxValue: 1000000000 is out of range (-1000000 to 1000000)"},
    {"PositionOutsideTheUsualRange", R"({ "objects": [ { "name": "A", "transform": { "position": [1e7, 0] } } ] })",
     "bad.json: /objects/0/transform/position/0: 10000000 is out of range (-1000000 to 1000000)"},
    {"UnknownDataAssetType", R"({ "assets": [ { "name": "s", "kind": "data", "type": "Hat" } ] })",
     "bad.json: /assets/0/type: unknown data asset type 'Hat'"},
    {"MissingAssetLoader", R"({ "assets": [ { "name": "f", "kind": "font", "path": "f.ttf" } ] })",
     "bad.json: /assets/0/kind: no loader for asset kind 'font' is registered"},
    {"MissingCompanion", R"({ "objects": [ { "name": "A", "components": [ { "type": "Collider" } ] } ] })",
     "bad.json: /objects/0/components/0: Collider needs a Body on the same object"},
    {"ParentInOtherSection", R"({ "objects": [ { "name": "A" } ], "templates": [ { "name": "B", "parent": "A" } ] })",
     "bad.json: /templates/0/parent: the parent must be in the same section"},
    {"ParentNotYetWritten", R"({ "objects": [ { "name": "B", "parent": "A" }, { "name": "A" } ] })",
     "bad.json: /objects/0/parent: dangling reference: no object 'A' in this file"},
};

// Setup shared by the table's tests and the plain test at the end. It carries no parameter, so the
// plain test can use it without a row from the table.
class SceneErrorScaffold : public reeftest::HeadlessTest {
protected:
    void SetUp() override {
        // The loader looks up component, record and enumeration names among the runtime's types.
        // Without this step, rows about fields or references would stop earlier, at an unknown
        // component type.
        scenetest::registerTypes(runtime().types());
        // Emptied before each test, so that an entry found after the load can only come from that
        // load or the frames after it.
        scenetest::calls().clear();
    }
};
// Adds the table row, which the test body reads with GetParam().
class SceneErrorTest : public SceneErrorScaffold, public ::testing::WithParamInterface<BadScene> {};

// Runs once for each row. It checks the message first, then that scenes, active scene and call log
// are as they were before the load, and finally runs a frame to catch anything that was put off.
TEST_P(SceneErrorTest, StopsWithOneMessageAndLeavesNothing) {
    const BadScene& c = GetParam();
    // Taken beforehand because the fixture already has a scene of its own, so the count does not
    // start from zero.
    const std::size_t scenesBefore = runtime().loadedScenes().size();
    // The file name given here is what the messages begin with, and without its extension it is
    // the scene name searched for below. Changing it means changing the whole table.
    auto r = engine::loadSceneText(runtime(), "bad.json", c.json, {});
    // Stops here if the load succeeded, as there would be no error text to compare.
    ASSERT_FALSE(r);
    // rfind with position 0 can only match at the very start, so a result of 0 means that the
    // error begins with the expected text. The full error is printed on failure because its tail
    // is not in the table.
    if (c.prefixOnly) EXPECT_EQ(r.error.rfind(c.message, 0), 0u) << r.error;
    else EXPECT_EQ(r.error, c.message);
    EXPECT_EQ(r.scene, nullptr);
    // The count would also reveal a leftover scene under some other name, which the two searches
    // by name below would miss.
    EXPECT_EQ(runtime().loadedScenes().size(), scenesBefore);
    EXPECT_EQ(runtime().findScene("bad"), nullptr);
    // Templates are looked up under a scene name of their own, so a failed load could leave that
    // one behind even when "bad" is gone.
    EXPECT_EQ(runtime().findScene(engine::templatesSceneName("bad")), nullptr);
    // The fixture's scene must still be the active one, even when the fault comes late in the file
    // and earlier objects were sound.
    EXPECT_EQ(runtime().activeScene(), &scene());
    EXPECT_TRUE(scenetest::calls().empty()) << "no component of a failed load comes to life";
    // The check above covers calls made during the load itself; this frame gives delayed ones,
    // such as a start or a destruction, the chance to show up in the log.
    frames(1);  // what was built is freed without a lifecycle call
    EXPECT_TRUE(scenetest::calls().empty());
}

// Makes one test for each row, named after it, as in
// BadScenes/SceneErrorTest.StopsWithOneMessageAndLeavesNothing/MissingName. The inner param is the
// BadScene itself; the outer one is GoogleTest's wrapper with the row's index. A new row in kCases
// is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(BadScenes, SceneErrorTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SceneErrorScaffold, TheSameCasesAreWellFormedWithoutTheFault) {
    // Guards the table: its scaffolding alone loads, so each case fails for its own fault only.
    auto r = engine::loadSceneText(runtime(), "good.json", CALL(R"({ "target": "R", "type": "Recorder", "op": "Ping" })"), {});
    EXPECT_TRUE(r) << r.error;
}

}  // namespace
