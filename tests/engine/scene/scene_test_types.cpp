/*
 * Gives the test types their names in scene files and holds the log they write to. Each Reflect
 * function pairs a member with the string a file uses for it, and registerTypes enters the types
 * into a registry, which must happen before a scene using them is loaded.
 */
#include "scene_test_types.hpp"

#include "engine/core/asset_loaders.hpp"

namespace scenetest {

// Built on first use and kept until the program ends. Callers get the vector itself, so clearing
// it clears it for everyone.
std::vector<std::string>& calls() {
    static std::vector<std::string> made;
    return made;
}

void Range::Reflect(engine::RecordBuilder<Range>& r) { r.field<&Range::minValue>("minValue").field<&Range::maxValue>("maxValue"); }

void Waypoint::Reflect(engine::RecordBuilder<Waypoint>& r) { r.field<&Waypoint::at>("at").field<&Waypoint::marker>("marker"); }

// The fallback field is itself a Skin, so one asset can refer to another.
void Skin::Reflect(engine::AssetTypeBuilder<Skin>& a) {
    a.field<&Skin::label>("label").field<&Skin::tint>("tint").field<&Skin::fallback>("fallback");
}

// Operations are what bound events call by name. Between them they take no argument, a bool, int,
// enumeration, float, string, object, component and asset, so each argument kind has a target.
void Recorder::Reflect(engine::TypeBuilder<Recorder>& t) {
    t.field<&Recorder::_word>("_word")
        .op<&Recorder::Ping>("Ping")
        .op<&Recorder::SetFlag>("SetFlag")
        .op<&Recorder::SetCount>("SetCount")
        .op<&Recorder::SetMood>("SetMood")
        .op<&Recorder::SetSpeed>("SetSpeed")
        .op<&Recorder::Say>("Say")
        .op<&Recorder::PointAt>("PointAt")
        .op<&Recorder::Link>("Link")
        .op<&Recorder::Wear>("Wear");
}

// A new member needs a line here as well as in the class, with the string matching the key in the
// fixtures.
void Tuning::Reflect(engine::TypeBuilder<Tuning>& t) {
    t.field<&Tuning::_on>("_on")
        .field<&Tuning::_count>("_count")
        .field<&Tuning::_speed>("_speed")
        .field<&Tuning::_title>("_title")
        .field<&Tuning::_mood>("_mood")
        .field<&Tuning::_offset>("_offset")
        .field<&Tuning::_target>("_target")
        .field<&Tuning::_turn>("_turn")
        .field<&Tuning::_tint>("_tint")
        .field<&Tuning::_mask>("_mask")
        .field<&Tuning::_steps>("_steps")
        .field<&Tuning::_range>("_range")
        .field<&Tuning::_path>("_path")
        .field<&Tuning::_other>("_other")
        .field<&Tuning::_recorder>("_recorder")
        .field<&Tuning::_speaker>("_speaker")
        .field<&Tuning::_skin>("_skin")
        .field<&Tuning::_sprite>("_sprite")
        .field<&Tuning::_skins>("_skins")
        .field<&Tuning::OnFire>("OnFire");
}

void TestRect::Reflect(engine::TypeBuilder<TestRect>& t) {
    t.field<&TestRect::anchorMin>("anchorMin").field<&TestRect::anchorMax>("anchorMax").field<&TestRect::sizeDelta>("sizeDelta");
}

void registerTypes(engine::TypeRegistry& registry) {
    registry.enumeration<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    registry.record<Range>("Range");
    registry.record<Waypoint>("Waypoint");
    registry.interface<ISpeaker>("ISpeaker");
    registry.asset<Skin>("Skin");
    registry.asset<TestSprite>("TestSprite");
    registry.component<Recorder>("Recorder");
    registry.component<Tuning>("Tuning");
    registry.component<Body>("Body");
    // Collider's Reflect declares that it requires Body, which is registered just before it.
    registry.component<Collider>("Collider");
    // The registered name differs from the class name, and files use the registered one.
    registry.component<TestRect>("RectTransform");
    // Copies the description into the sprite without reading an image, so tests can check what the
    // loader was given. Without values in the file, pixelsPerUnit is 100 and the pivot is the
    // centre.
    registry.assetLoaders().add("sprite", [](const engine::AssetDescription& d, engine::Runtime&) {
        auto sprite = std::make_shared<TestSprite>();
        sprite->path = d.path.string();
        sprite->pixelsPerUnit = d.number("pixelsPerUnit", 100);
        sprite->pivot = d.vec2("pivot", {0.5f, 0.5f});
        return sprite;
    });
}

}  // namespace scenetest
