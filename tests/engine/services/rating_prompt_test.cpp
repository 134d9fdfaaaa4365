// The rating popup: scripted answers for headless runs, the player's answers on the simulated
// card, and the modal freeze it shares with the advertisement cards.

#include <stdexcept>
#include <string>
#include <thread>

#include "ads_fixture.hpp"

namespace {

using engine::RatingOptions;
using engine::RatingOutcome;
using engine::ScriptedRating;
using reeftest::GameBelow;

// Shows the rating popup and checks which answer the game gets, when it comes and what happens to
// game time meanwhile. The popup is opened through the registered prompt, as a game would do it,
// while its state and the player's direct choices go through the simulated prompt. Answers come
// from a script, from taps on the card or from calls such as `never`, and are delivered on a later
// frame, so frames must be stepped before checking them. The callback writes into the fixture's
// fields, which keep only the latest answer; tests that loop reset the count for each case.
class RatingPromptTest : public reeftest::AdsTest {
protected:
    engine::RatingPrompt& prompt() { return *runtime().service<engine::RatingPrompt>(); }
    void showRecording() {
        prompt().showNow([this](RatingOutcome o, const std::string& m) {
            ++calls;
            outcome = o;
            message = m;
            answeredAt = frame();
            thread = std::this_thread::get_id();
        });
    }
    // Hides the base fixture's helper of the same name, so inside these tests `scripted` takes a
    // rating script, not an ads script.
    static RatingOptions scripted(ScriptedRating script) {
        RatingOptions o;
        o.scripted = std::move(script);
        return o;
    }

    engine::RatingCardLayout layout;
    int calls = 0;
    // Starts with the value 0, which is also `Rated`, so a check for that outcome proves nothing
    // unless `calls` is checked as well.
    RatingOutcome outcome{};
    std::string message;
    std::uint64_t answeredAt = 0;
    std::thread::id thread;
};

TEST_F(RatingPromptTest, OutcomesHaveTheirValuesAndNames) {
    const std::pair<RatingOutcome, const char*> names[] = {
        {RatingOutcome::Rated, "Rated"},
        {RatingOutcome::NotNow, "NotNow"},
        {RatingOutcome::Never, "Never"},
        {RatingOutcome::NativeSuccess, "NativeSuccess"},
        {RatingOutcome::NativeFailed, "NativeFailed"},
    };
    // The position in the table is the expected numeric value, so the rows must stay in the order
    // of the enumeration.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(int(names[i].first), i);
        EXPECT_EQ(engine::ratingOutcomeName(names[i].first), names[i].second);
    }
    // 5 is the first value past the last outcome.
    EXPECT_THROW(engine::ratingOutcomeName(RatingOutcome(5)), std::out_of_range);
}

TEST_F(RatingPromptTest, ScriptedAnswersArriveOnceOnTheMainThreadOnTheFrameDue) {
    struct Case {
        RatingOutcome outcome;
        int showFrames;
        int delay;
    };
    const Case cases[] = {
        {RatingOutcome::Rated, 1, 0},        {RatingOutcome::NotNow, 4, 0},       {RatingOutcome::Never, 1, 7},
        {RatingOutcome::NativeSuccess, 2, 2}, {RatingOutcome::NativeFailed, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        // The script is filled in by position: outcome, message, frames shown, then the callback
        // delay.
        start({}, scripted({c.outcome, "from the script", c.showFrames, c.delay}));
        calls = 0;
        const std::uint64_t shownAt = frame();
        showRecording();
        EXPECT_EQ(calls, 0) << "called inside the show";
        // The 30 frames beyond the longest wait would expose a second answer.
        frames(c.showFrames + c.delay + 30);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(message, "from the script");
        // The answer comes in the frame after the popup's last one, plus the delay: `Never` with 1
        // frame shown and a delay of 7 is due 1 + 1 + 7 = 9 frames after the show.
        EXPECT_EQ(answeredAt, shownAt + std::uint64_t(c.showFrames + 1 + c.delay));
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
}

TEST_F(RatingPromptTest, ScriptedCallbackThatIsNeverCalledStillClosesThePopup) {
    ScriptedRating script;
    script.callbackDelayFrames = ScriptedRating::never;
    start({}, scripted(script));
    showRecording();
    frames(60);
    EXPECT_EQ(calls, 0);
    // The popup closes and time runs again on the script's schedule, whether or not an answer
    // follows.
    EXPECT_FALSE(rating().showing());
    EXPECT_EQ(runtime().time().timeScale(), 1.0f);
}

TEST_F(RatingPromptTest, ThePlayersPressDecidesTheOutcome) {
    struct Case {
        const char* name;
        engine::Vec2 at;
        RatingOutcome outcome;
        std::string message;
    };
    const engine::RatingCardLayout l;
    // Stars are numbered from 0 in the layout and from 1 in the message, so `star(2)` gives "Rated
    // 3 of 5 stars".
    const Case cases[] = {
        {"one star", l.star(0).centre(), RatingOutcome::Rated, "Rated 1 of 5 stars"},
        {"three stars", l.star(2).centre(), RatingOutcome::Rated, "Rated 3 of 5 stars"},
        {"five stars", l.star(4).centre(), RatingOutcome::Rated, "Rated 5 of 5 stars"},
        {"not now", l.notNow.centre(), RatingOutcome::NotNow, "Asked again later"},
        {"never", l.never.centre(), RatingOutcome::Never, "Will not ask again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        calls = 0;
        showRecording();
        tapAndSettle(l.panel.min + engine::Vec2{10, 10});  // the card itself is not an answer
        EXPECT_TRUE(rating().showing());
        tapAndSettle(c.at);
        EXPECT_FALSE(rating().showing());
        // The answer follows the closing of the popup, so one more frame is stepped before
        // counting it.
        frames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(RatingPromptTest, StarsOutsideOneToFiveAreRejected) {
    start();
    showRecording();
    // Here stars count from 1, unlike in the layout. 0 and 6 lie just outside both ends, and a
    // rejected choice leaves the popup open and unanswered.
    EXPECT_THROW(rating().chooseStars(0), std::out_of_range);
    EXPECT_THROW(rating().chooseStars(6), std::out_of_range);
    EXPECT_TRUE(rating().showing());
}

TEST_F(RatingPromptTest, ASecondShowIsAnsweredFailedAndLeavesTheOpenOneAlone) {
    start();
    showRecording();
    // Counted apart from the fixture's fields, so the refused show's answer cannot be mistaken for
    // that of the open popup.
    int secondCalls = 0;
    RatingOutcome second{};
    prompt().showNow([&](RatingOutcome o, const std::string&) { ++secondCalls, second = o; });
    frames(2);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(second, RatingOutcome::NativeFailed);
    EXPECT_TRUE(rating().showing());
    EXPECT_EQ(calls, 0);
    // The first popup still has its own callback, which the refused show must not have replaced or
    // used up.
    rating().never();
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outcome, RatingOutcome::Never);
}

TEST_F(RatingPromptTest, ThePopupFreezesTheGameLikeAnAdvertisement) {
    start();
    GameBelow& below = game();
    showRecording();
    // Time stops within the show call, before any frame is stepped.
    EXPECT_EQ(runtime().time().timeScale(), 0.0f);
    tapAndSettle({540, 200});
    frames(30);
    EXPECT_EQ(below.presses, 0);
    // Exactly zero, because the game object was created without a frame passing before the popup
    // opened.
    EXPECT_EQ(below.gameSeconds, 0.0f);
    rating().notNow();
    EXPECT_EQ(runtime().time().timeScale(), 1.0f);
    // The same point as before: now the press counts, so it was the popup and not the position
    // that kept the first one from the game.
    tapAndSettle({540, 200});
    EXPECT_EQ(below.presses, 1);
}

TEST_F(RatingPromptTest, AStackOfCardsRestoresTheGameOnlyWhenTheLastCloses) {
    engine::AdsOptions ads;
    for (auto& k : ads.kinds) k.loadSeconds = 0;
    start(ads);
    services().ads().initialise();
    frames(1);
    // Not the default of 1, so restoring the old scale can be told from resetting it.
    runtime().time().setTimeScale(0.75f);
    services().ads().showRewardedVideo({});
    showRecording();  // on top of the video: presses go to the popup
    // Aimed at the video's own skip button, which would close the video if the press got through
    // the popup.
    tapAndSettle(engine::AdCardLayout{}.skipButton.centre());
    EXPECT_TRUE(services().ads().card().has_value());
    tapAndSettle(layout.star(3).centre());
    EXPECT_FALSE(rating().showing());
    EXPECT_EQ(runtime().time().timeScale(), 0.0f) << "the video is still up";
    tapAndSettle(engine::AdCardLayout{}.skipButton.centre());
    EXPECT_FALSE(services().ads().card().has_value());
    // The popup opened while the scale was already 0, so the game's own 0.75 has to survive both
    // cards and return only with the last.
    EXPECT_EQ(runtime().time().timeScale(), 0.75f);
}

}  // namespace
