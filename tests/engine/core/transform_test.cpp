// A number that is not finite never gets into a transform: the object keeps its pose and the first
// refusal is logged, so nothing placed relative to it turns NaN.

#include <cmath>
#include <functional>
#include <limits>

#include "core_fixture.hpp"

namespace {

class TransformTest : public coretest::CoreTest {};

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");

TEST_F(TransformTest, ANonFiniteValueIsRefusedTheObjectKeepsItsPoseAndItIsSaidOnce) {
    const std::pair<const char*, std::function<void(engine::Transform&)>> writes[] = {
        {"position", [](engine::Transform& t) { t.setPosition({kInf, 0, 0}); }},
        {"position", [](engine::Transform& t) { t.setLocalPosition({0, kNaN, 0}); }},
        {"rotation", [](engine::Transform& t) { t.setRotation({0, 0, kNaN, 1}); }},
        {"rotation", [](engine::Transform& t) { t.setLocalEulerAngles({0, 0, kInf}); }},
        {"scale", [](engine::Transform& t) { t.setLocalScale({1, -kInf, 1}); }},
    };
    for (const auto& [what, write] : writes) {
        runtime().log().clearLines();
        engine::SceneObject& parent = object("Parent");
        engine::SceneObject& child = object("Child");
        child.transform().setParent(&parent.transform());
        parent.transform().setPosition({1, 2, 0});
        parent.transform().setLocalEulerAngles({0, 0, 30});
        child.transform().setLocalPosition({0.5f, 0, 0});
        const engine::Vec3 childAt = child.transform().position();
        write(parent.transform());
        write(parent.transform());
        EXPECT_EQ(parent.transform().position(), (engine::Vec3{1, 2, 0})) << what;
        EXPECT_NEAR(parent.transform().eulerAngles().z, 30, 1e-4f) << what;
        EXPECT_EQ(parent.transform().localScale(), engine::Vec3::one()) << what;
        EXPECT_EQ(child.transform().position(), childAt) << what << ": the child stays where it was";
        ASSERT_EQ(runtime().log().lines().size(), 1u) << what;
        EXPECT_EQ(runtime().log().lines()[0], std::string("Parent: a ") + what +
                                                  " that is not a finite number was refused; the object stays where it was");
        runtime().destroy(parent);
        frames(1);
    }
}

}  // namespace
