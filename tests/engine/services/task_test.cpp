/*
 * Checks how engine::Task runs, gives way for a frame, carries a result or an exception, and is
 * awaited by another task or by a component routine. The small coroutines at the top run inside
 * the call up to their first wait; after that the fixture's scheduler continues them as frames()
 * advances the runtime. The scheduler has to be alive when a task yields, and two tests destroy it
 * to see what happens to tasks without it.
 */
#include "engine/services/task.hpp"

#include <stdexcept>

#include "engine/core/type_registry.hpp"
#include "support/headless.hpp"

namespace {

class TaskTest : public reeftest::HeadlessTest {
protected:
    std::uint64_t frame() { return runtime().time().frameCount(); }
    // Held by pointer so that a test can destroy the scheduler while tasks still wait on it.
    std::unique_ptr<engine::TaskScheduler> tasks_ = std::make_unique<engine::TaskScheduler>(*runtime_);
};

engine::Task immediate(bool value) { co_return value; }

// Notes the frame before each wait and once after the last, so times = 3 gives four entries. The
// vector and the runtime are held by reference and must outlive the task.
engine::Task yieldingTimes(int times, std::vector<std::uint64_t>& frames, engine::Runtime& r) {
    for (int i = 0; i < times; ++i) {
        frames.push_back(r.time().frameCount());
        co_await engine::YieldOnce{r};
    }
    frames.push_back(r.time().frameCount());
    co_return true;
}

engine::Task failingAfterYield(engine::Runtime& r) {
    co_await engine::YieldOnce{r};
    throw std::runtime_error("the platform said no");
}

// Takes the inner task by value, so this coroutine's frame owns it while waiting. The result is
// negated, which tells the outer task's own result from the inner one passed through.
engine::Task awaiting(engine::Task inner, std::vector<std::string>& log) {
    log.push_back("before");
    const bool value = co_await inner;
    log.push_back(value ? "got true" : "got false");
    co_return !value;
}

TEST_F(TaskTest, TaskThatNeverGivesWayIsCompletedInsideTheCall) {
    engine::Task t = immediate(true);
    ASSERT_TRUE(t.isDone());
    EXPECT_FALSE(t.isFaulted());
    EXPECT_TRUE(t.result());
    EXPECT_FALSE(immediate(false).result());
}

TEST_F(TaskTest, EachYieldContinuesOnALaterFrame) {
    std::vector<std::uint64_t> seen;
    engine::Task t = yieldingTimes(3, seen, runtime());
    EXPECT_FALSE(t.isDone());
    // Asking for the result early throws instead of waiting.
    EXPECT_THROW(t.result(), std::logic_error);
    // Two frames more than the three yields need; they must add no entries.
    frames(5);
    ASSERT_TRUE(t.isDone());
    EXPECT_TRUE(t.result());
    const std::uint64_t start = seen.front();
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{start, start + 1, start + 2, start + 3}));
}

TEST_F(TaskTest, YieldFromInsideAFrameWaitsForTheNextOne) {
    struct Starter : engine::Component {
        std::vector<std::uint64_t> seen;
        std::optional<engine::Task> task;
        void Update() override {
            // Starts the task once, from within a frame. A yield that continued in that same frame
            // would record the same number twice.
            if (!task) task = yieldingTimes(1, seen, runtime());
        }
    };
    auto& starter = object().addComponent<Starter>();
    frames(3);
    ASSERT_EQ(starter.seen.size(), 2u);
    EXPECT_EQ(starter.seen[1], starter.seen[0] + 1);
}

TEST_F(TaskTest, FailureIsCarriedInTheTask) {
    engine::Task t = failingAfterYield(runtime());
    frames(1);
    ASSERT_TRUE(t.isFaulted());
    EXPECT_THROW(t.result(), std::runtime_error);
    try {
        std::rethrow_exception(t.error());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the platform said no");
    }
}

TEST_F(TaskTest, AwaitingATaskGivesItsResultOrItsFailure) {
    std::vector<std::string> log;
    std::vector<std::uint64_t> seen;
    engine::Task outer = awaiting(yieldingTimes(2, seen, runtime()), log);
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    // The inner task ends on the second frame and the outer one goes on in that same frame, with
    // no extra frame for the hand-over.
    frames(2);
    ASSERT_TRUE(outer.isDone());
    EXPECT_FALSE(outer.result());
    EXPECT_EQ(log, (std::vector<std::string>{"before", "got true"}));

    EXPECT_TRUE(awaiting(immediate(false), log).result()) << "awaiting a finished task goes on at once";

    engine::Task failed = awaiting(failingAfterYield(runtime()), log);
    frames(1);
    ASSERT_TRUE(failed.isFaulted());
    EXPECT_THROW(failed.result(), std::runtime_error);
}

TEST_F(TaskTest, RoutineWaitsUntilATaskIsDone) {
    struct Waiter : engine::Component {
        std::vector<std::string> log;
        engine::Routine run(engine::Task t) {
            log.push_back("waiting");
            // The routine keeps its own copy of the task handle, which it needs again for the
            // result after the wait.
            co_await engine::untilDone(t);
            log.push_back(t.result() ? "true" : "false");
        }
    };
    auto& waiter = object().addComponent<Waiter>();
    std::vector<std::uint64_t> seen;
    waiter.startRoutine(waiter.run(yieldingTimes(2, seen, runtime())));
    EXPECT_EQ(waiter.log, std::vector<std::string>{"waiting"});
    frames(3);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"waiting", "true"}));

    waiter.startRoutine(waiter.run(immediate(false)));
    EXPECT_EQ(waiter.log.back(), "false") << "a finished task lets the routine go on at once";
}

TEST_F(TaskTest, YieldWithoutASchedulerFailsTheTask) {
    // With no scheduler to take it, the yield throws inside the coroutine, so the task is faulted
    // before the call returns.
    tasks_.reset();
    std::vector<std::uint64_t> seen;
    engine::Task t = yieldingTimes(1, seen, runtime());
    ASSERT_TRUE(t.isFaulted());
    EXPECT_THROW(t.result(), std::logic_error);
}

TEST_F(TaskTest, SchedulerGoingAwayReleasesWaitingTasks) {
    std::vector<std::string> log;
    std::vector<std::uint64_t> seen;
    engine::Task outer = awaiting(yieldingTimes(5, seen, runtime()), log);
    frames(1);
    tasks_.reset();  // the leak checker sees any frame left behind
    // Nothing may resume the released coroutines: the outer task stays unfinished and logs no
    // "got" line.
    frames(2);
    EXPECT_FALSE(outer.isDone());
    EXPECT_EQ(log, std::vector<std::string>{"before"});
}

}  // namespace
