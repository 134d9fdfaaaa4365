// A number that is not finite never gets into a transform: the object keeps its pose and the first
// refusal is logged, so nothing placed relative to it turns NaN. World values kept between changes
// are the very numbers a fresh computation gives, after any change up the chain.

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core_fixture.hpp"

namespace {

class TransformTest : public coretest::CoreTest {};

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");

TEST_F(TransformTest, ANonFiniteValueIsRefusedTheObjectKeepsItsPoseAndItIsSaidOnce) {
    // Each entry spoils one component through a different setter, world or local, quaternion or
    // Euler angles. The label is the word expected in the log line, so two entries may share it.
    const std::pair<const char*, std::function<void(engine::Transform&)>> writes[] = {
        {"position", [](engine::Transform& t) { t.setPosition({kInf, 0, 0}); }},
        {"position", [](engine::Transform& t) { t.setLocalPosition({0, kNaN, 0}); }},
        {"rotation", [](engine::Transform& t) { t.setRotation({0, 0, kNaN, 1}); }},
        {"rotation", [](engine::Transform& t) { t.setLocalEulerAngles({0, 0, kInf}); }},
        {"scale", [](engine::Transform& t) { t.setLocalScale({1, -kInf, 1}); }},
    };
    for (const auto& [what, write] : writes) {
        // Lines left by the case before would spoil the count below. Each case also makes its own
        // parent and expects a line of its own, even when its label has been used already.
        runtime().log().clearLines();
        engine::SceneObject& parent = object("Parent");
        engine::SceneObject& child = object("Child");
        child.transform().setParent(&parent.transform());
        parent.transform().setPosition({1, 2, 0});
        parent.transform().setLocalEulerAngles({0, 0, 30});
        child.transform().setLocalPosition({0.5f, 0, 0});
        // Taken before the bad writes and later compared exactly: a refused write must not shift
        // the child even by rounding.
        const engine::Vec3 childAt = child.transform().position();
        write(parent.transform());
        // The second write is refused like the first but must add no line, hence the count of 1
        // below.
        write(parent.transform());
        EXPECT_EQ(parent.transform().position(), (engine::Vec3{1, 2, 0})) << what;
        // The angle goes through a quaternion and back, so it is compared with a tolerance, unlike
        // the position and the scale.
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

// Bit for bit: a kept value that missed a change differs in the last bits too.
template <class V>
bool sameBits(const V& a, const V& b) {
    // Stricter than ==, which takes 0.0 and -0.0 for equal. It fits types made of floats alone,
    // since padding bytes would be compared too.
    return std::memcmp(&a, &b, sizeof(V)) == 0;
}

// The world values computed afresh from the local ones, the way a transform computes them.
struct Fresh {
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 scale;
};
Fresh freshly(const engine::Transform& t) {
    std::vector<const engine::Transform*> chain;  // the root first
    // Walks from the transform up to the root and puts each parent in front, so chain[0] is the
    // root, or the transform itself when it has no parent.
    for (const engine::Transform* at = &t; at; at = at->parent()) chain.insert(chain.begin(), at);
    // A root's local position is its world position; below a root the parent places the point.
    // Rotation and scale start from the root and are built up in the loop.
    Fresh f{t.parent() ? t.parent()->transformPoint(t.localPosition()) : t.localPosition(), chain[0]->localRotation(),
            chain[0]->localScale()};
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // From the root downwards, one factor at a time: quaternion products depend on their
        // order, and grouping them differently would round differently and fail the comparison of
        // bits.
        f.rotation = f.rotation * chain[i]->localRotation();
        // Scales are multiplied without regard to the rotations between them. With the root at 0.5
        // and the middle at 1.5 in x, the leaf gets 0.75.
        f.scale = f.scale.scaled(chain[i]->localScale());
    }
    return f;
}

TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
    engine::Transform& root = object("Root").transform();
    engine::Transform& mid = object("Mid").transform();
    engine::Transform& leaf = object("Leaf").transform();
    engine::Transform& other = object("Other").transform();
    mid.setParent(&root);
    leaf.setParent(&mid);
    // The changes run in this order on the same four transforms and build on each other: the turn
    // of the other one reaches the middle and the leaf only because the step before put them under
    // it. Moving a change means checking the ones after it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the root moves", [&] { root.setPosition({1.25f, -2, 0}); }},
        {"the root turns", [&] { root.setLocalEulerAngles({0, 0, 33}); }},
        {"the middle grows", [&] { mid.setLocalScale({1.5f, 0.75f, 1}); }},
        {"the middle moves", [&] { mid.setLocalPosition({0.3f, 0.7f, 0}); }},
        {"the leaf turns in the world", [&] { leaf.setRotation(engine::Quat::euler(0, 0, -71)); }},
        {"the leaf is placed in the world", [&] { leaf.setPosition({-4, 3.5f, 0}); }},
        {"the root shrinks", [&] { root.setLocalScale({0.5f, 0.5f, 1}); }},
        {"the middle goes under another, keeping its world pose", [&] { mid.setParent(&other); }},
        {"the other turns", [&] { other.setLocalEulerAngles({0, 0, 12}); }},
        {"the middle comes back, keeping its local values", [&] { mid.setParent(&root, false); }},
    };
    for (const auto& [what, change] : changes) {
        // Has the world values computed before the change, so that there is something kept that
        // could go stale. Without these reads the checks below could pass on values computed for
        // the first time.
        for (engine::Transform* t : {&root, &mid, &leaf}) (void)t->position(), (void)t->lossyScale(), (void)t->eulerAngles();
        change();
        // The fourth transform is checked as well, both while it stands alone and while the middle
        // hangs under it.
        for (const engine::Transform* t : {&root, &mid, &leaf, &other}) {
            const std::string at = std::string(what) + ": " + t->gameObject().name();
            const Fresh f = freshly(*t);
            EXPECT_TRUE(sameBits(t->position(), f.position)) << at;
            EXPECT_TRUE(sameBits(t->rotation(), f.rotation)) << at;
            EXPECT_TRUE(sameBits(t->lossyScale(), f.scale)) << at;
            EXPECT_TRUE(sameBits(t->eulerAngles(), f.rotation.eulerAngles())) << at;
        }
    }
}

TEST_F(TransformTest, StampsTellWhatChangedAboveAndNothingBelowOrBeside) {
    engine::Transform& root = object("Root").transform();
    engine::Transform& child = object("Child").transform();
    engine::Transform& sibling = object("Sibling").transform();
    child.setParent(&root);
    sibling.setParent(&root);
    // The first stamp follows the transform's own local values; the other three also follow what
    // happens above it.
    struct Seen {
        std::uint64_t own, pose, rotation, scale;
    };
    // Returns the stamps by value, so a later comparison is with the numbers from before the
    // change.
    const auto seen = [](const engine::Transform& t) {
        return Seen{t.localPoseStamp(), t.poseStamp(), t.rotationStamp(), t.scaleStamp()};
    };

    // The sibling moves, grows and turns, one change for each kind of stamp, and none of them may
    // reach the child.
    Seen before = seen(child);
    sibling.setLocalPosition({1, 0, 0});
    sibling.setLocalScale({2, 2, 1});
    sibling.setLocalEulerAngles({0, 0, 5});
    EXPECT_EQ(seen(child).pose, before.pose) << "a sibling";
    EXPECT_EQ(seen(child).rotation, before.rotation) << "a sibling";
    EXPECT_EQ(seen(child).scale, before.scale) << "a sibling";

    // Changes travel down only: a child that grows leaves the stamps of its parent alone.
    const Seen rootBefore = seen(root);
    child.setLocalScale({3, 3, 1});
    EXPECT_EQ(seen(root).pose, rootBefore.pose) << "a child";
    EXPECT_EQ(seen(root).scale, rootBefore.scale) << "a child";

    before = seen(child);
    root.setLocalPosition({0, 1, 0});
    // The child's local values have not changed, only the place they are relative to.
    EXPECT_EQ(seen(child).own, before.own);
    EXPECT_GT(seen(child).pose, before.pose) << "the parent moved";
    EXPECT_EQ(seen(child).rotation, before.rotation) << "a move is no turn";
    EXPECT_EQ(seen(child).scale, before.scale) << "a move is no scale";

    before = seen(child);
    root.setLocalEulerAngles({0, 0, 40});
    EXPECT_GT(seen(child).pose, before.pose);
    EXPECT_GT(seen(child).rotation, before.rotation) << "the parent turned";
    EXPECT_EQ(seen(child).scale, before.scale) << "a turn is no scale";

    before = seen(child);
    root.setLocalScale({2, 1, 1});
    // The child sits at the root's origin, so its world position is the same as before, yet the
    // pose stamp grows: a stamp tells of a change above, not of a different result.
    EXPECT_GT(seen(child).pose, before.pose);
    EXPECT_EQ(seen(child).rotation, before.rotation) << "growing is no turn";
    EXPECT_GT(seen(child).scale, before.scale) << "the parent grew";

    before = seen(child);
    // Leaving a parent keeps the world pose by default, so the local values are rewritten and the
    // own stamp grows too. Rotation and scale count as changed even where the world values come
    // out the same.
    child.setParent(nullptr);
    EXPECT_GT(seen(child).own, before.own);
    EXPECT_GT(seen(child).rotation, before.rotation) << "a new parent is a new rotation";
    EXPECT_GT(seen(child).scale, before.scale) << "and a new scale";
}

}  // namespace
