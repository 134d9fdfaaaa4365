#pragma once
// Small component, record, enumeration and asset types that the scene fixtures are written in.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_registry.hpp"

namespace scenetest {

enum class Mood { Calm, Angry };

struct Range {
    float minValue = 0;
    float maxValue = 1;
    static void Reflect(engine::RecordBuilder<Range>& r);
};

struct Waypoint {
    engine::Vec2 at;
    engine::Ref<engine::SceneObject> marker;
    static void Reflect(engine::RecordBuilder<Waypoint>& r);
};

class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    virtual std::string speak() const = 0;
};

struct Skin : engine::Asset {
    std::string label = "plain";
    engine::Color tint;
    std::shared_ptr<Skin> fallback;
    static void Reflect(engine::AssetTypeBuilder<Skin>& a);
};

// Made by the "sprite" loader the tests register, which keeps what it was handed.
struct TestSprite : engine::Asset {
    std::string path;
    double pixelsPerUnit = 0;
    engine::Vec2 pivot;
};

// Calls made by bound event lists, in order, across every Recorder.
std::vector<std::string>& calls();

class Recorder : public engine::Component, public ISpeaker {
public:
    static void Reflect(engine::TypeBuilder<Recorder>& t);
    std::string speak() const override { return "recorder " + gameObject().name(); }
    std::string _word = "hello";

    void Ping() { calls().push_back(gameObject().name() + ".Ping"); }
    void SetFlag(bool b) { calls().push_back(gameObject().name() + ".SetFlag " + (b ? "true" : "false")); }
    void SetCount(int n) { calls().push_back(gameObject().name() + ".SetCount " + std::to_string(n)); }
    void SetMood(Mood m) { calls().push_back(gameObject().name() + ".SetMood " + std::to_string(int(m))); }
    void SetSpeed(float s) { calls().push_back(gameObject().name() + ".SetSpeed " + std::to_string(s)); }
    void Say(std::string s) { calls().push_back(gameObject().name() + ".Say " + s); }
    void PointAt(engine::SceneObject* o) { calls().push_back(gameObject().name() + ".PointAt " + (o ? o->path() : "null")); }
    void Link(Recorder* r) { calls().push_back(gameObject().name() + ".Link " + (r ? r->gameObject().path() : "null")); }
    void Wear(std::shared_ptr<Skin> s) { calls().push_back(gameObject().name() + ".Wear " + (s ? s->label : "null")); }

protected:
    void Awake() override { calls().push_back(gameObject().name() + ".Awake"); }
};

// One field of every kind, each with a default that differs from the fixtures' values.
class Tuning : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Tuning>& t);
    bool _on = false;
    int _count = 3;
    float _speed = 1.5f;
    std::string _title = "untitled";
    Mood _mood = Mood::Calm;
    engine::Vec2 _offset{7, 7};
    engine::Vec3 _target{7, 7, 7};
    engine::Quat _turn;
    engine::Color _tint;
    engine::LayerMask _mask;
    std::vector<int> _steps{9};
    Range _range{5, 6};
    std::vector<Waypoint> _path;
    engine::Ref<engine::SceneObject> _other;
    engine::Ref<Recorder> _recorder;
    engine::Ref<ISpeaker> _speaker;
    std::shared_ptr<Skin> _skin;
    std::shared_ptr<TestSprite> _sprite;
    std::vector<std::shared_ptr<Skin>> _skins;
    engine::BoundEvent OnFire;
};

class Body : public engine::Component {};
class Collider : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Collider>& t) { t.requires_<Body>(); }
};

// Stands in for the interface toolkit's rectangle, which the loader finds by its registered name.
class TestRect : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TestRect>& t);
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 sizeDelta{100, 100};
};

// Registers every type above (once) and a "sprite" loader making TestSprite.
void registerTypes(engine::TypeRegistry& registry);

}  // namespace scenetest
