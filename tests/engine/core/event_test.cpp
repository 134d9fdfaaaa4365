// The rules of class-wide and per-object events: order, runs of another event's callbacks,
// removal of the last occurrence, raising while the list changes, and delegate equality.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/event.hpp"

namespace {

using Lines = std::vector<std::string>;
using Callback = engine::Delegate<>;

// Writes its name into a list shared with the other listeners, so one list shows who was called
// and in what order. The mark added by hearToo tells the two methods of one object apart.
struct Listener {
    std::string name;
    Lines* heard;
    void hear() { heard->push_back(name); }
    void hearToo() { heard->push_back(name + "'"); }
};

class EventRules : public ::testing::Test {
protected:
    Lines heard;
    Listener a{"a", &heard}, b{"b", &heard}, c{"c", &heard}, x{"x", &heard}, y{"y", &heard};
    engine::Event<> event;

    // Binding the same object and method again gives an equal delegate, so a test can remove a
    // callback without having kept the one it added.
    static Callback cb(Listener& l) { return Callback::bind<&Listener::hear>(&l); }
    // Clears first, so the result holds the calls of this one raise.
    Lines raised() {
        heard.clear();
        event.raise();
        return heard;
    }
};

TEST_F(EventRules, RaisingCallsEveryCallbackInTheOrderAdded) {
    event += cb(b);
    event += cb(a);
    event += cb(b);
    EXPECT_EQ(raised(), (Lines{"b", "a", "b"}));
}

TEST_F(EventRules, AThrowingCallbackStopsNoOtherAndItsExceptionReachesTheRaiserAfterAll) {
    // Raises once and returns the message of what came out. It catches only std::runtime_error;
    // another type would escape and fail the test.
    auto failure = [this] {
        heard.clear();
        try {
            event.raise();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("nothing");
    };
    event += cb(a);
    event += Callback::lambda([] { throw std::runtime_error("gill cramp"); });
    event += cb(b);
    EXPECT_EQ(failure(), "gill cramp");
    EXPECT_EQ(heard, (Lines{"a", "b"}));
    event += Callback::lambda([] { throw std::out_of_range("fin"); });
    // std::out_of_range is not a std::runtime_error. With two failures the raiser gets one
    // combined exception that gives their number and the first message, where a single failure
    // kept its own text.
    EXPECT_EQ(failure(), "2 listeners failed; the first: gill cramp");
    EXPECT_EQ(heard, (Lines{"a", "b"}));
}

TEST_F(EventRules, RaisingPassesTheArgumentsToEveryCallback) {
    std::vector<int> got;
    engine::Event<int, const std::string&> scored;
    scored += engine::Delegate<int, const std::string&>::lambda([&](int n, const std::string& s) {
        got.push_back(n + int(s.size()));
    });
    scored += engine::Delegate<int, const std::string&>::lambda([&](int n, const std::string&) { got.push_back(-n); });
    scored.raise(5, "abc");
    // 5 plus the three letters of "abc" makes 8, then the second callback adds -5.
    EXPECT_EQ(got, (std::vector<int>{8, -5}));
}

TEST_F(EventRules, RemovingTakesOutOnlyTheLastOccurrence) {
    event += cb(a);
    event += cb(b);
    event += cb(a);
    event += cb(c);
    // The list is a, b, a, c, so the third entry goes and the first stays ahead of b. Removing the
    // first one instead would give b, a, c.
    event -= cb(a);
    EXPECT_EQ(raised(), (Lines{"a", "b", "c"}));
    event -= cb(a);
    EXPECT_EQ(raised(), (Lines{"b", "c"}));
}

TEST_F(EventRules, RemovingWhatWasNeverAddedChangesNothing) {
    event -= cb(a);
    EXPECT_TRUE(event.empty());
    event += cb(a);
    event += cb(b);
    event -= cb(c);
    // Same object but another method, so it doesn't match the callback already there.
    event -= Callback::bind<&Listener::hearToo>(&a);
    EXPECT_EQ(raised(), (Lines{"a", "b"}));
}

TEST_F(EventRules, AnEmptyEventRaisesNothingAlsoAfterItsLastCallbackLeft) {
    EXPECT_TRUE(event.empty());
    EXPECT_EQ(raised(), Lines{});
    event += cb(a);
    event -= cb(a);
    EXPECT_TRUE(event.empty());
    EXPECT_EQ(event.size(), 0u);
    EXPECT_EQ(raised(), Lines{});
}

// One row of the run test: how the event is put together, and what a raise should call once the
// run has been removed.
struct RunCase {
    const char* name;
    // Builds the event from callbacks (a, b, c, x, y) and the run "R" = [x, y].
    std::vector<std::string> build;
    Lines afterRemovingTheRun;
};

TEST_F(EventRules, AnotherEventsListIsAddedAsOneRunAndRemovedByItsLastOccurrence) {
    // In the first row the list is a, x, y, b, x, y, and the last x, y pair goes. Matching looks
    // at neighbouring callbacks in order, not at how they were added, so x and y added singly
    // count as the run, but x, b, y does not.
    const RunCase cases[] = {
        {"last of two runs", {"a", "R", "b", "R"}, {"a", "x", "y", "b"}},
        {"same callbacks side by side count as the run", {"a", "x", "y"}, {"a"}},
        {"callbacks of the run apart are not the run", {"x", "b", "y"}, {"x", "b", "y"}},
        {"reversed is not the run", {"y", "x"}, {"y", "x"}},
        {"the run alone", {"R"}, {}},
    };
    const std::map<std::string, Listener*> byName = {{"a", &a}, {"b", &b}, {"c", &c}, {"x", &x}, {"y", &y}};
    engine::Event<> run;
    run += cb(x);
    run += cb(y);
    for (const RunCase& rc : cases) {
        SCOPED_TRACE(rc.name);
        // The event is shared by the rows, and what is left of one would change the next.
        event.clear();
        for (const std::string& item : rc.build) {
            if (item == "R") event.add(run);
            else event += cb(*byName.at(item));
        }
        event.remove(run);
        EXPECT_EQ(raised(), rc.afterRemovingTheRun);
    }
}

TEST_F(EventRules, ARunIsCopiedWhenAddedSoLaterChangesToItsSourceDoNotReachIt) {
    engine::Event<> run;
    run += cb(x);
    event += cb(a);
    // Takes the list as it stands, only x; the y added to the source afterwards is not heard.
    event.add(run);
    run += cb(y);
    EXPECT_EQ(raised(), (Lines{"a", "x"}));
    event -= cb(x);  // a single callback can also be taken out of a run
    EXPECT_EQ(raised(), (Lines{"a"}));
}

// Adds and removes while the event is being raised.
struct Meddler {
    // Plain pointers to the test's own objects, which must outlive every raise that reaches this
    // one.
    engine::Event<>* event;
    Listener* late;
    Listener* doomed;
    Lines* heard;
    void meddle() {
        heard->push_back("meddler");
        *event += Callback::bind<&Listener::hear>(late);
        *event -= Callback::bind<&Listener::hear>(doomed);
    }
};

TEST_F(EventRules, AddingOrRemovingDuringARaiseChangesOnlyTheNextRaise) {
    Meddler meddler{&event, &c, &b, &heard};
    event += Callback::bind<&Meddler::meddle>(&meddler);
    event += cb(b);
    // The meddler has already removed b and added c by the time b is due, yet this raise goes on
    // with the list it began with.
    EXPECT_EQ(raised(), (Lines{"meddler", "b"}));
    // Taken out so that the next raise makes no further changes; the only callback left is c.
    event -= Callback::bind<&Meddler::meddle>(&meddler);
    EXPECT_EQ(raised(), (Lines{"c"}));
}

TEST_F(EventRules, DelegatesEqualEachOtherExactlyWhenObjectAndMethodMatch) {
    EXPECT_EQ(cb(a), cb(a));
    EXPECT_FALSE(cb(a) == cb(b));
    EXPECT_FALSE(cb(a) == Callback::bind<&Listener::hearToo>(&a));
    // A lambda has no object and method to compare, so equality follows the delegate itself:
    // copies are equal, and two made from identical code are not. To remove one later, a copy has
    // to be kept.
    const Callback lambda = Callback::lambda([] {});
    const Callback copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == Callback::lambda([] {}));

    event += lambda;
    // A newly made lambda matches nothing in the list, so the size stays 1 until the kept copy is
    // used.
    event -= Callback::lambda([] {});
    EXPECT_EQ(event.size(), 1u);
    event -= copy;
    EXPECT_TRUE(event.empty());
}

TEST_F(EventRules, AddsFromSeveralThreadsAreNeverLost) {
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this] {
            // The threads add equal callbacks to one event without a lock of their own. If two of
            // them read the same old list and each stored its own extension, one addition would
            // vanish and the total would fall below 4 x 500 = 2000.
            for (int i = 0; i < kEach; ++i) event += cb(a);
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(event.size(), std::size_t(kThreads * kEach));
}

}  // namespace
