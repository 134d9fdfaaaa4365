// An exception escaping any lifecycle hook is logged with the object and component and the frame
// goes on, for that component and everyone else.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core_fixture.hpp"

namespace {

using coretest::Recorder;
using coretest::takeJournal;
using Lines = std::vector<std::string>;

// Gets the journal, cleared for each test, and the registered Recorder type from the core fixture.
class ExceptionIsolation : public coretest::CoreTest {};

// Every hook of a whole life, except the one that throws.
Lines lifeWithout(const std::string& hook, const std::string& label) {
    Lines life;
    // Listed in the order of a component's life, since the tests compare whole sequences and not
    // just sets of calls.
    for (const char* h : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        if (h != hook) life.push_back(label + "." + h);
    }
    return life;
}

// Takes a throwing component and a healthy one through a full life, once for each hook that can
// throw. Even a component whose Awake failed is expected to get all its later calls.
TEST_F(ExceptionIsolation, AThrowingHookIsLoggedAndEveryOtherHookStillRuns) {
    for (const char* hook : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(hook);
        runtime().log().clearLines();
        auto& thrower = object("Thrower");
        thrower.addComponent<Recorder>("T", hook);
        auto& witness = object("Witness");
        witness.addComponent<Recorder>("W");
        frames(1);
        // Switching off comes before destroying, and the journal is read only after one more
        // frame, so that OnDisable and OnDestroy have both been called by then.
        thrower.setActive(false);
        witness.setActive(false);
        runtime().destroy(thrower);
        runtime().destroy(witness);
        frames(1);

        Lines thrown, witnessed;
        // The labels "T" and "W" begin each line, so the first letter tells whose call it was.
        // Taking the journal also empties it for the next round.
        for (const std::string& line : takeJournal()) (line[0] == 'T' ? thrown : witnessed).push_back(line);
        EXPECT_EQ(thrown, lifeWithout(hook, "T"));
        // An empty name matches no hook, so the witness must show all six calls.
        EXPECT_EQ(witnessed, lifeWithout("", "W"));
        EXPECT_TRUE(logged(std::string("Exception in Thrower/Recorder.") + hook + ": boom in " + hook));
    }
}

TEST_F(ExceptionIsolation, AThrowingUpdateDoesNotStopLaterUpdatesOrTheNextFrames) {
    object("Thrower").addComponent<Recorder>("T", "Update");
    object("Witness").addComponent<Recorder>("W");
    frames(3);
    Lines witnessed;
    for (const std::string& line : takeJournal()) {
        if (line == "W.Update") witnessed.push_back(line);
    }
    EXPECT_EQ(witnessed.size(), 3u);
    int reports = 0;
    // Adds one for each matching line. Three reports in three frames mean that the component goes
    // on being updated after it has thrown.
    for (const std::string& line : runtime().log().lines()) reports += line.find("Thrower/Recorder.Update") != std::string::npos;
    EXPECT_EQ(reports, 3);
}

TEST_F(ExceptionIsolation, AThrowingEngineHookIsLoggedAndTheFrameGoesOn) {
    const auto breaker = runtime().addHook(engine::Phase::Physics, 0, "breaker", [] { throw std::runtime_error("engine hook broke"); });
    int tweens = 0;
    const auto counter = runtime().addHook(engine::Phase::Tweens, 0, "counter", [&tweens] { ++tweens; });
    object("Witness").addComponent<Recorder>("W");
    frames(2);
    EXPECT_EQ(tweens, 2);
    EXPECT_TRUE(logged("engine hook broke"));
    // The witness is neither switched off nor destroyed, so its life stops at the second Update,
    // with Start called only once.
    EXPECT_EQ(takeJournal(), (Lines{"W.Awake", "W.OnEnable", "W.Start", "W.Update", "W.Update"}));
}

}  // namespace
