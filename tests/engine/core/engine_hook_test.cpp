// Engine hooks added or removed while a phase runs its hooks: one-shot hooks remove themselves, and
// a module may let go of another's hook from inside its own.

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/headless.hpp"

namespace {

class EngineHook : public reeftest::HeadlessTest {};

TEST_F(EngineHook, RemovingAHookDuringAPassSkipsNoOtherHook) {
    struct Case {
        const char* name;
        int remover;  // the hook that removes, on the first frame
        int removed;
        std::array<int, 3> runs;  // of each hook over three frames
    };
    // Removing an earlier hook on the first frame comes after its turn, so it has run once.
    // Removing a later one comes before its turn, so it never runs. The remaining hooks must still
    // reach 3, which they would not if a removal shifted the list under the pass.
    const std::vector<Case> cases = {
        {"itself", 1, 1, {3, 1, 3}},
        {"an earlier one", 1, 0, {1, 3, 3}},
        {"a later one", 0, 2, {3, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int, 3> runs{};
        std::array<engine::ScopedHandle, 3> hooks;
        for (int h = 0; h < 3; ++h) {
            // All three share the order 0, so they run as added. The lambda copies h because the
            // loop variable is gone by the time the frames run, and refers to the arrays, which
            // outlive the frames.
            hooks[std::size_t(h)] = runtime().addHook(engine::Phase::PlatformEvents, 0, "hook " + std::to_string(h), [&, h] {
                ++runs[std::size_t(h)];
                // The count limits the removal to the first frame.
                if (h == c.remover && runs[std::size_t(h)] == 1) hooks[std::size_t(c.removed)].reset();
            });
        }
        frames(3);
        EXPECT_EQ(runs, c.runs);
    }
}

TEST_F(EngineHook, AHookThatRemovesItselfStillHasWhatItCapturedUntilItReturns) {
    std::vector<std::string> seen;
    engine::ScopedHandle hook;
    // The label lives inside the callable itself, and the hook is dropped before the label is
    // read. If removal destroyed the callable at once, the next line would read a dead string; two
    // frames with a single entry show that the removal still took effect.
    hook = runtime().addHook(engine::Phase::Tweens, 0, "one-shot", [&, label = std::string(64, 'x')] {
        hook.reset();
        seen.push_back(label);
    });
    frames(2);
    EXPECT_EQ(seen, std::vector<std::string>{std::string(64, 'x')});
}

TEST_F(EngineHook, HooksRunByTheirOrderNotByWhenTheyWereAdded) {
    std::vector<std::string> ran;
    std::vector<engine::ScopedHandle> hooks;
    // Two hooks share the order 10, so the expected result also fixes the tie: equal orders run in
    // the order they were added.
    for (const auto& [order, name] : std::vector<std::pair<int, std::string>>{{30, "late"}, {10, "early"}, {20, "middle"}, {10, "early too"}}) {
        hooks.push_back(runtime().addHook(engine::Phase::Draw, order, name, [&ran, label = name] { ran.push_back(label); }));
    }
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "early too", "middle", "late"}));
}

TEST_F(EngineHook, AFailingHookIsLoggedByItsNameAndAHookAddedInItsPhaseStartsNextTime) {
    int added = 0;
    // The returned handle is kept in a variable although it is not used again, so that the hook
    // stays registered for both frames.
    const auto breaker = runtime().addHook(engine::Phase::Tweens, 0, "sparkle trail", [] { throw std::runtime_error("no sparkle"); });
    engine::ScopedHandle late;
    const auto adder = runtime().addHook(engine::Phase::Tweens, 5, "adder", [&] {
        // The new hook's order, 1, lies before the adder's 5, a place this pass has already gone
        // by. The check on the handle keeps the second frame from adding another.
        if (!late) late = runtime().addHook(engine::Phase::Tweens, 1, "added", [&added] { ++added; });
    });
    frames(1);
    EXPECT_TRUE(logged("Exception in the engine hook 'sparkle trail': no sparkle"));
    EXPECT_EQ(added, 0) << "not inside the pass that added it";
    frames(1);
    EXPECT_EQ(added, 1);
}

}  // namespace
