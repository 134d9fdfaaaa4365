// The generation-checked slots under handles, routines, tweens and interface textures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/slot_table.hpp"

namespace {

TEST(SlotTable, ADeadIdNeverReadsAliveAgainHoweverOftenItsSlotIsReused) {
    engine::SlotTable<std::string> table;
    const engine::SlotId first = table.add("first");
    table.remove(first);
    std::vector<engine::SlotId> reused;
    // Each removal frees the slot for the next add, which gives 100 ids with one index that differ
    // only in generation.
    for (int i = 0; i < 100; ++i) {
        reused.push_back(table.add("again"));
        table.remove(reused.back());
    }
    const engine::SlotId live = table.add("live");
    // Without this reuse the lookups below would prove little, as the old ids would point at a
    // slot nobody had taken again.
    EXPECT_EQ(live.index, first.index) << "the one slot is reused";
    EXPECT_EQ(table.find(first), nullptr);
    for (const engine::SlotId id : reused) EXPECT_EQ(table.find(id), nullptr);
    ASSERT_NE(table.find(live), nullptr);
    EXPECT_EQ(*table.find(live), "live");
    EXPECT_EQ(table.find(engine::SlotId{}), nullptr) << "an empty id names nothing";
}

TEST(SlotTable, ASlotWhoseGenerationsAreUsedUpIsNeverHandedOutAgain) {
    engine::SlotIds ids(3);  // generations 1, 2 and 3, then the slot is spent
    std::vector<engine::SlotId> dead;
    for (int i = 0; i < 3; ++i) {
        dead.push_back(ids.add());
        EXPECT_EQ(dead.back().index, 0u);
        ids.remove(dead.back());
    }
    // The fourth add finds slot 0 spent and has to open another one. Starting again at generation
    // 1 would bring the first dead id back to life.
    const engine::SlotId next = ids.add();
    EXPECT_NE(next.index, 0u) << "a new slot, not a wrapped generation of the spent one";
    for (const engine::SlotId id : dead) EXPECT_FALSE(ids.contains(id));
    EXPECT_TRUE(ids.contains(next));
    EXPECT_EQ(ids.liveCount(), 1u);
}

TEST(SlotTable, ARetiredSlotKeepsItsValueUntilReleased) {
    engine::SlotTable<std::string> table;
    const engine::SlotId id = table.add("running");
    // Retiring ends the id at once but leaves the value in place, reachable by index alone;
    // release later empties the slot and frees it.
    table.retire(id);
    EXPECT_EQ(table.find(id), nullptr);
    EXPECT_EQ(table.at(id.index), "running") << "code still inside the record may read it";
    EXPECT_NE(table.add("other").index, id.index) << "not reused before release";
    table.release(id.index);
    EXPECT_EQ(table.at(id.index), "");
    // "other" still holds its own slot, so the released one is the one to be taken.
    EXPECT_EQ(table.add("reuse").index, id.index);
}

}  // namespace
