// A component that another one on its object needs is not destroyed from under it.

#include "core_fixture.hpp"

namespace {

// Declares a dependency between two component types and checks when destroy honours it. Dependent
// states its need in Reflect, the fixture registers the types with the runtime, and destroy then
// refuses a component that a live one on the same object still needs.
class Needed : public engine::Component {};
// Meets a need for Needed through inheritance, which the second test relies on.
class OtherNeeded : public Needed {};
class Dependent : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Dependent>& t) { t.requires_<Needed>(); }
};

class RequiredComponents : public coretest::CoreTest {
protected:
    RequiredComponents() {
        // The registered names are the ones the log message uses, as in "Fish/Needed".
        runtime().types().component<Needed>("Needed");
        runtime().types().component<OtherNeeded>("OtherNeeded");
        runtime().types().component<Dependent>("Dependent");
    }
};

TEST_F(RequiredComponents, DestroyingANeededComponentIsRefusedWithALoggedErrorAndItStays) {
    engine::SceneObject& o = object("Fish");
    auto& needed = o.addComponent<Needed>();
    o.addComponent<Dependent>();
    const engine::Ref<Needed> handle(&needed);
    runtime().destroy(needed);
    // Lets a frame end, when destroyed components are freed, so a destruction merely put off would
    // show.
    frames(1);
    EXPECT_TRUE(handle) << "still there for its dependent";
    ASSERT_EQ(runtime().log().lines().size(), 1u);
    EXPECT_EQ(runtime().log().lines()[0],
              "Cannot destroy Fish/Needed: Dependent on the same object needs it (destroy that first, or the whole object)");
}

TEST_F(RequiredComponents, ItGoesOnceNothingNeedsItOrAnotherMeetsTheNeedOrWithItsObject) {
    struct Case {
        const char* what;
        bool destroyDependentFirst;
        bool anotherMeetsTheNeed;
        bool wholeObject;
    };
    for (const Case c : {Case{"dependent first", true, false, false}, Case{"another meets it", false, true, false},
                         Case{"whole object", false, false, true}}) {
        runtime().log().clearLines();
        engine::SceneObject& o = object("Fish");
        auto& needed = o.addComponent<Needed>();
        auto& dependent = o.addComponent<Dependent>();
        if (c.anotherMeetsTheNeed) o.addComponent<OtherNeeded>();
        const engine::Ref<Needed> handle(&needed);
        // The dependent stops counting at once: needed is destroyed below without a frame in
        // between.
        if (c.destroyDependentFirst) runtime().destroy(dependent);
        // Destroying the object takes the dependent along, so its need does not stand in the way.
        if (c.wholeObject) runtime().destroy(o);
        else runtime().destroy(needed);
        EXPECT_FALSE(handle) << c.what;
        // An empty log shows that the destroy was not refused on the way.
        EXPECT_TRUE(runtime().log().lines().empty()) << c.what;
        frames(1);
    }
}

}  // namespace
