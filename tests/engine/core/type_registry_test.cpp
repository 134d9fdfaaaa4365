// What types register (fields and bindable operations), and copies of templates: registered fields
// are copied, references inside the copied tree point at the copies, references out of it stay.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core_fixture.hpp"

namespace {

using Lines = std::vector<std::string>;

// Registers a component, a record, an asset, an interface and an enumeration, then checks what the
// registry reports about them and how instantiate() uses it to copy a tree. The Registry fixture
// registers while its members are initialised; TemplateCopy builds on it with a Root and Leaf in a
// templates scene, an Outsider outside that tree, and a Probe on each of the three. Probe's fields
// hold references into the tree and out of it, directly and inside lists, records and bound calls,
// so a copy shows how each was resolved.
enum class Mood { Calm, Angry };
inline constexpr engine::EnumName<Mood> kMoodNames[] = {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};

class IProbe {
public:
    virtual ~IProbe() = default;
    virtual int probeId() const = 0;
};

class Skin : public engine::Asset {};

struct Link {
    engine::Ref<engine::SceneObject> object;
    int weight = 0;
    // Registering the record's own fields is what lets a copy reach the reference inside each
    // element of Probe's links.
    static void Reflect(engine::RecordBuilder<Link>& r) {
        r.field<&Link::object>("object").field<&Link::weight>("weight");
    }
};

class Probe : public engine::Component, public IProbe {
public:
    int id = 0;
    float speed = 0;
    std::string title;
    Mood mood = Mood::Calm;
    engine::Vec3 offset;
    engine::Ref<engine::SceneObject> self;
    engine::Ref<engine::SceneObject> child;
    engine::Ref<engine::SceneObject> outside;
    engine::Ref<Probe> peer;
    // Refers to a component through an interface that is not itself a component type. The registry
    // still counts it as a component reference.
    engine::Ref<IProbe> asInterface;
    engine::Ref<Probe> outsidePeer;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    std::vector<Link> links;
    std::shared_ptr<Skin> skin;
    engine::BoundEvent onPoke;
    // Not listed in Reflect, so a copy starts from this 0 even though the template holds 99. heard
    // below is not listed either.
    int unregistered = 0;
    std::vector<std::string> heard;

    int probeId() const override { return id; }
    void Hear() { heard.push_back("Hear"); }
    void HearObject(engine::SceneObject* o) { heard.push_back(o ? o->name() : "null"); }
    void SetMood(Mood m) { mood = m; }
    // Takes the concrete Probe, while a bound argument carries a reference to the base Component,
    // so the call has to get back to the derived type.
    void Follow(Probe* p) { peer = p; }

    static void Reflect(engine::TypeBuilder<Probe>& t) {
        t.field<&Probe::id>("id")
            .field<&Probe::speed>("speed")
            .field<&Probe::title>("title")
            .field<&Probe::mood>("mood")
            .field<&Probe::offset>("offset")
            .field<&Probe::self>("self")
            .field<&Probe::child>("child")
            .field<&Probe::outside>("outside")
            .field<&Probe::peer>("peer")
            .field<&Probe::asInterface>("asInterface")
            .field<&Probe::outsidePeer>("outsidePeer")
            .field<&Probe::objects>("objects")
            .field<&Probe::links>("links")
            .field<&Probe::skin>("skin")
            .field<&Probe::onPoke>("onPoke")
            .op<&Probe::Hear>("Hear")
            .op<&Probe::HearObject>("HearObject")
            .op<&Probe::SetMood>("SetMood")
            .op<&Probe::Follow>("Follow");
    }
};

class Registry : public coretest::CoreTest {
protected:
    engine::TypeRegistry& registry = runtime().types();
    // Must stay below registry: members are initialised in the order they are declared, and
    // registerTypes() already uses registry.
    const engine::TypeInfo& probeType = registerTypes();

    const engine::TypeInfo& registerTypes() {
        registry.enumeration<Mood>("Mood", kMoodNames);
        registry.record<Link>("Link");
        registry.asset<Skin>("Skin");
        registry.interface<IProbe>("IProbe");
        return registry.component<Probe>("Probe");
    }
};

TEST_F(Registry, ATypeListsItsFieldsAndOperationsUnderTheirNames) {
    using K = engine::FieldKind;
    // The kind is coarse: a reference to a Probe and one to an interface are both ComponentRef,
    // and a vector is List whatever it holds. The describe() checks below look at the finer
    // detail.
    const std::pair<const char*, K> fields[] = {
        {"id", K::Int},           {"speed", K::Float},         {"title", K::String},       {"mood", K::Enum},
        {"offset", K::Vec3},      {"self", K::ObjectRef},      {"peer", K::ComponentRef},  {"asInterface", K::ComponentRef},
        {"objects", K::List},     {"links", K::List},          {"skin", K::AssetRef},      {"onPoke", K::BoundEvent},
    };
    EXPECT_EQ(registry.find("Probe"), &probeType);
    // Looking up by name and by C++ type must lead to the same entry, not to two equal ones.
    EXPECT_EQ(registry.find(typeid(Probe)), &probeType);
    for (const auto& [name, kind] : fields) {
        SCOPED_TRACE(name);
        const engine::FieldInfo* f = probeType.field(name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->type->kind, kind);
    }
    EXPECT_EQ(probeType.field("unregistered"), nullptr);
    EXPECT_EQ(probeType.field("links")->type->describe(registry), "list of record Link");
    EXPECT_EQ(probeType.field("asInterface")->type->describe(registry), "reference to IProbe");
    EXPECT_EQ(probeType.field("skin")->type->describe(registry), "asset Skin");

    using A = engine::ArgKind;
    EXPECT_EQ(probeType.operation("Hear")->arg, A::None);
    EXPECT_EQ(probeType.operation("HearObject")->arg, A::Object);
    // An enum parameter travels as a plain int. enumType records which enumeration it belongs to,
    // so a name can be turned into its number: "Angry" gives 1.
    EXPECT_EQ(probeType.operation("SetMood")->arg, A::Int);
    EXPECT_EQ(registry.enumInfo(probeType.operation("SetMood")->enumType)->byName("Angry")->second, int(Mood::Angry));
    EXPECT_EQ(probeType.operation("Follow")->arg, A::Component);
    EXPECT_EQ(probeType.operation("Follow")->argType, std::type_index(typeid(Probe)));
    // An int is no component, so accepts() turns it down without the operation being called.
    EXPECT_FALSE(probeType.operation("Follow")->accepts(engine::BoundArgument{3}));
    EXPECT_EQ(probeType.operation("Missing"), nullptr);
}

TEST_F(Registry, AnEnumerationIsListedFromItsTableOfNamesWhichAlsoNamesItsValues) {
    const engine::EnumInfo* mood = registry.enumInfo(typeid(Mood));
    ASSERT_NE(mood, nullptr);
    EXPECT_EQ(mood->name, "Mood");
    const std::vector<std::pair<std::string, int>> listed = {{"Calm", int(Mood::Calm)}, {"Angry", int(Mood::Angry)}};
    EXPECT_EQ(mood->values, listed);
    EXPECT_EQ(engine::enumName(kMoodNames, Mood::Angry), "Angry");
    // Mood has int as its fixed underlying type, so 7 is a valid value of it although no
    // enumerator has that number.
    EXPECT_EQ(engine::enumName(kMoodNames, Mood(7)), "") << "a value the table does not name";
}

TEST_F(Registry, AnOperationCalledThroughTheRegistryReachesTheComponent) {
    auto& probe = object("P").addComponent<Probe>();
    // The argument is the int 1, which the operation turns back into Mood::Angry before it calls
    // SetMood.
    probeType.operation("SetMood")->invoke(probe, engine::BoundArgument{int(Mood::Angry)});
    EXPECT_EQ(probe.mood, Mood::Angry);
    auto& other = object("Q").addComponent<Probe>();
    probeType.operation("Follow")->invoke(probe, engine::BoundArgument{engine::Ref<engine::Component>(other)});
    EXPECT_EQ(probe.peer.get(), &other);
}

class TemplateCopy : public Registry {
protected:
    // These members depend on their order: leaf needs root as its parent, and the probes need
    // their objects. The objects are held by reference only, as the scenes create them.
    engine::Scene& templates = runtime().createScene("Templates", engine::SceneKind::Templates);
    engine::SceneObject& root = templates.createObject("Root");
    engine::SceneObject& leaf = templates.createObject("Leaf", &root);
    engine::SceneObject& outsider = object("Outsider");
    Probe& rootProbe = root.addComponent<Probe>();
    Probe& leafProbe = leaf.addComponent<Probe>();
    Probe& outsiderProbe = outsider.addComponent<Probe>();
    std::shared_ptr<Skin> skin = std::make_shared<Skin>();

    TemplateCopy() {
        rootProbe.id = 7;
        rootProbe.speed = 2.5f;
        rootProbe.title = "root";
        rootProbe.mood = Mood::Angry;
        rootProbe.offset = {1, 2, 3};
        rootProbe.self = &root;
        rootProbe.child = &leaf;
        rootProbe.outside = &outsider;
        rootProbe.peer = &leafProbe;
        // leafProbe is the target of both peer and asInterface, so after copying the two must
        // agree on the same new component.
        rootProbe.asInterface = engine::refAs<IProbe>(&leafProbe);
        rootProbe.outsidePeer = &outsiderProbe;
        rootProbe.objects = {&root, &leaf, &outsider};
        rootProbe.links = {{&leaf, 1}, {&outsider, 2}};
        rootProbe.skin = skin;
        rootProbe.unregistered = 99;
        // Target and argument both lie inside the tree, so a copy has to redirect the two of them.
        // The call added next has an outside target and no argument, and must stay as it is.
        rootProbe.onPoke.addCall({engine::Ref<engine::Component>(leafProbe), probeType.operation("HearObject"),
                                  engine::Ref<engine::SceneObject>(leaf)});
        rootProbe.onPoke.addCall({engine::Ref<engine::Component>(outsiderProbe), probeType.operation("Hear"), {}});
        leafProbe.id = 8;
        leafProbe.peer = &rootProbe;
        // The layer belongs to the object and not to a component, so it checks that object
        // settings are copied besides registered fields.
        leaf.setLayer(5);
    }
};

TEST_F(TemplateCopy, RegisteredFieldsAreCopiedAndInternalReferencesPointAtTheCopies) {
    engine::SceneObject& copy = runtime().instantiate(root, {4, 0, 0}, {});
    engine::SceneObject* copiedLeaf = copy.findChild("Leaf");
    ASSERT_NE(copiedLeaf, nullptr);
    auto* p = copy.getComponent<Probe>();
    auto* q = copiedLeaf->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
    ASSERT_NE(p, &rootProbe);

    // The template sits in the templates scene, but a copy made without a parent goes to the
    // running scene.
    EXPECT_EQ(&copy.scene(), &scene());
    EXPECT_EQ(copy.transform().position(), (engine::Vec3{4, 0, 0}));
    EXPECT_EQ(copiedLeaf->layer(), 5);
    EXPECT_EQ(p->id, 7);
    EXPECT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->title, "root");
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->offset, (engine::Vec3{1, 2, 3}));
    // Assets are shared: the copy points at the same Skin and not at a clone of it.
    EXPECT_EQ(p->skin, skin);
    EXPECT_EQ(p->unregistered, 0);

    EXPECT_EQ(p->self.get(), &copy);
    EXPECT_EQ(p->child.get(), copiedLeaf);
    EXPECT_EQ(p->peer.get(), q);
    // IProbe is a second base of Probe, so its part usually lies at another address than the Probe
    // itself. The cast makes both sides IProbe pointers.
    EXPECT_EQ(p->asInterface.get(), static_cast<IProbe*>(q));
    // p refers to q and q back to p, so neither reference can be resolved before both copies
    // exist.
    EXPECT_EQ(q->peer.get(), p);
    // One list mixes both cases: the first two entries are redirected to the copies, the last
    // keeps pointing at the outsider, and the order stays.
    EXPECT_EQ(p->objects, (std::vector<engine::Ref<engine::SceneObject>>{&copy, copiedLeaf, &outsider}));
    EXPECT_EQ(p->links[0].object.get(), copiedLeaf);
    EXPECT_EQ(p->links[1].object.get(), &outsider);
    EXPECT_EQ(p->links[1].weight, 2);
    EXPECT_EQ(p->outside.get(), &outsider);
    EXPECT_EQ(p->outsidePeer.get(), &outsiderProbe);

    // Runs the copied calls: the first must reach the copied leaf's probe, the second the
    // outsider's own. The empty list checked below shows that the template's leaf was not called
    // instead.
    p->onPoke.invoke(*p);
    EXPECT_EQ(q->heard, Lines{"Leaf"});
    EXPECT_EQ(outsiderProbe.heard, Lines{"Hear"});
    EXPECT_TRUE(leafProbe.heard.empty());
    EXPECT_EQ(rootProbe.self.get(), &root);  // the template is untouched
}

TEST_F(TemplateCopy, ACopyMadeUnderAParentLandsInItsSceneAtTheWorldPlaceAsked) {
    outsider.transform().setPosition({1, 1, 0});
    engine::SceneObject& copy = runtime().instantiate(root, {4, 0, 0}, engine::Quat::euler({0, 0, 90}), &outsider);
    EXPECT_EQ(copy.parent(), &outsider);
    EXPECT_EQ(&copy.scene(), &outsider.scene());
    // The position asked for is in world space. The parent stands at (1, 1, 0) without rotation,
    // so (4, 0, 0) becomes (3, -1, 0) relative to it.
    EXPECT_EQ(copy.transform().localPosition(), (engine::Vec3{3, -1, 0}));
    // The angle is read back from a quaternion, so it is compared with a tolerance and not
    // exactly.
    EXPECT_NEAR(copy.transform().eulerAngles().z, 90, 1e-3);
}

// Never registered, so the registry has no entry that says how to copy it.
class Unregistered : public engine::Component {};

TEST_F(TemplateCopy, ATemplateThatCannotBeCopiedLeavesNoHalfCopyBehind) {
    // Placed on the child, so the root alone could be copied. The whole call must still fail and
    // leave nothing of the root's copy either.
    leaf.addComponent<Unregistered>();
    const std::size_t before = scene().objectCount();
    EXPECT_THROW(runtime().instantiate(root, {}, {}), std::logic_error);
    EXPECT_EQ(scene().objectCount(), before);
    std::vector<Probe*> probes;
    runtime().findObjectsOfType<Probe>(probes);
    // The search finds the outsider's probe alone: no remains of the failed copy, and not the
    // template's two probes, which live in the templates scene.
    EXPECT_EQ(probes, std::vector<Probe*>{&outsiderProbe});
}

TEST_F(TemplateCopy, ACopyCanBeMadeUnderAPartOfItsOwnOriginal) {
    engine::SceneObject& original = runtime().instantiate(root, {}, {});
    engine::SceneObject& leafOfOriginal = *original.findChild("Leaf");
    // The new copy is attached inside the very tree being copied. If the walk over children could
    // see it there, the copy would take itself in again without end.
    engine::SceneObject& copy = runtime().instantiate(original, {}, {}, &leafOfOriginal);
    EXPECT_EQ(copy.parent(), &leafOfOriginal);
    EXPECT_EQ(leafOfOriginal.transform().childCount(), 1u);
    // The copy shows the original as it was before the call, when its leaf had no children. A 1
    // here would mean that the copy had been copied into itself.
    EXPECT_EQ(copy.findChild("Leaf")->transform().childCount(), 0u);
    EXPECT_EQ(scene().objectCount(), 5u);  // outsider, original and leaf, copy and leaf
}

class Impostor : public engine::Component {};
class ImpostorSkin : public engine::Asset {};
enum class Temper { Cool };

TEST_F(Registry, ASecondTypeUnderATakenNameIsRefusedWithTheTypesNamed) {
    try {
        registry.component<Impostor>("Probe");
        // Reached only when no exception was thrown, which would mean that the taken name had been
        // accepted.
        ADD_FAILURE() << "registered";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Probe\": the name is taken by"), std::string::npos) << e.what();
    }
    EXPECT_THROW(registry.asset<ImpostorSkin>("Skin"), std::logic_error);
    EXPECT_THROW(registry.enumeration<Temper>("Mood", {{"Cool", Temper::Cool}}), std::logic_error);
    EXPECT_EQ(registry.find("Probe"), &probeType);
    // A refused registration must leave no trace: the name still leads to Probe, and the rejected
    // type can't be found by its C++ type.
    EXPECT_EQ(registry.find(typeid(Impostor)), nullptr);
    EXPECT_EQ(&registry.component<Probe>("Probe"), &probeType) << "the same type again is no conflict";
}

}  // namespace
