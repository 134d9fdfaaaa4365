// Named sequences of tween components on one timeline, and ResetUI, through the running engine.

#include <stdexcept>
#include <string>
#include <vector>

#include "animation_scene.hpp"
#include "game/animations/animation_sequence.hpp"
#include "game/animations/custom_tween_animation.hpp"
#include "game/animations/reset_ui.hpp"
#include "game/menus/ui_interaction.hpp"

namespace reeftest {
namespace {

using UI::AnimationsHandlers::AnimationSequence;
using UI::AnimationsHandlers::CustomTweenAnimation;
using engine::Vec2;

// A half-second slide of its own element from (0, 0) to (0, 100), announcing "<name> start" and
// "<name> done", after `delay` seconds.
std::string slide(const std::string& name, float delay = 0, const std::string& extra = "") {
    // `extra` goes in after the last field, so it must begin with its own comma, as in `,
    // "ShouldKillTween": true`. The names in the notes come from `name`, which is also the
    // element's name under the canvas.
    return element(name, R"({"type": "SlideUI", "fields": {"_to": [0, 100], "_duration": 0.5, "_delay": )" +
                             std::to_string(delay) + R"(, "_onStart": )" + noting(name + " start") +
                             R"(, "_onCompletion": )" + noting(name + " done") + extra + "}}");
}

// A sequence record; `chains` is the contents of its _animations array.
std::string sequence(const std::string& name, const std::string& chains, bool shouldKill = false) {
    // `shouldKill` chooses between a timeline that is kept and restarted and one that is built
    // anew for each play. The two bound lists note "<name> started" and "<name> completed", so
    // records that share a name cannot be told apart by these notes.
    return R"({"_sequenceName": ")" + name + R"(", "_shouldKill": )" + (shouldKill ? "true" : "false") +
           R"(, "_animations": [)" + chains + R"(], "OnSequenceStarted": )" + noting(name + " started") +
           R"(, "OnSequenceCompleted": )" + noting(name + " completed") + "}";
}

// The fixture has a member of the same name that hides this function inside the tests, which is
// why they call it as ::reeftest::sequencer.
std::string sequencer(const std::string& sequences) {
    return R"({"name": "Sequencer", "components": [{"type": "AnimationSequence", "fields": {"_animationSequences": [)" +
           sequences + "]}}]}";
}

class AnimationSequences : public AnimationTest {
protected:
    AnimationSequence& sequencer() { return get<AnimationSequence>("Sequencer"); }
    // Looks the component up by its base type, so a SlideUI on the element is found without naming
    // it.
    CustomTweenAnimation& animation(const std::string& path) { return get<CustomTweenAnimation>(path); }
    Vec2 position(const std::string& path) { return rect(path).anchoredPosition(); }
};

// Chains A (start list a1, a2; main am; end list a3) and B (main bm), a2 with half a second of
// delay: every component announces its start while the timeline is built, in timeline order;
// then each plays after the one before has finished.
TEST_F(AnimationSequences, ChainsPlayOneComponentAfterAnotherOnOneTimeline) {
    // Worked through: a1 plays 0 to 0.5, a2 waits until 1 and plays to 1.5, am ends at 2, a3 at
    // 2.5 and bm, the second chain, at 3. The delay pushes back everything behind it, and the
    // chains follow each other instead of running together.
    load(animationScene(slide("a1") + ", " + slide("a2", 0.5f) + ", " + slide("am") + ", " + slide("a3") + ", " + slide("bm"),
                        ::reeftest::sequencer(sequence("Intro", R"(
        {"_animationsAtStart": ["Canvas/a1", "Canvas/a2"], "_customTweenAnimation": "Canvas/am", "_animationsAtEnd": ["Canvas/a3"]},
        {"_customTweenAnimation": "Canvas/bm"})"))));
    sequencer().PlaySequence();
    // No frame has run yet, so all six notes come from inside PlaySequence, a2's start included
    // although its delay is still ahead.
    EXPECT_EQ(notes(), (std::vector<std::string>{"Intro started 0", "a1 start 0", "a2 start 0", "am start 0", "a3 start 0",
                                                 "bm start 0"}));
    // At 0.75 a1 has finished and a2 is in the middle of its wait, which lasts from 0.5 to 1.
    run(0.75);
    EXPECT_EQ(position("Canvas/a1"), Vec2(0, 100));
    EXPECT_EQ(position("Canvas/a2"), Vec2(0, 0));  // waiting its delay
    run(3);
    // The first six notes are the start notes checked above, so only the completions are compared
    // here.
    EXPECT_EQ(std::vector<std::string>(notes().begin() + 6, notes().end()),
              (std::vector<std::string>{"a1 done 0.5", "a2 done 1.5", "am done 2", "a3 done 2.5", "bm done 3",
                                        "Intro completed 3"}));
    for (const char* name : {"Canvas/a1", "Canvas/a2", "Canvas/am", "Canvas/a3", "Canvas/bm"}) {
        EXPECT_EQ(position(name), Vec2(0, 100)) << name;
    }
}

// Building resets every component; one that keeps a tween gives that same tween to the timeline.
TEST_F(AnimationSequences, AComponentWithAKeptTweenLendsItToTheTimeline) {
    load(animationScene(slide("a1") + ", " + slide("a2"),
                        ::reeftest::sequencer(sequence("Intro", R"({"_animationsAtStart": ["Canvas/a1"], "_customTweenAnimation": "Canvas/a2"})"))));
    // Played on its own first, so that a2 already holds a tween when the timeline is built.
    animation("Canvas/a2").PlayAnimation();
    run(0.25);
    // The handle is taken before the sequence plays; asking it afterwards shows that this very
    // tween moved into the timeline.
    const engine::Tween kept = animation("Canvas/a2").CurrentTween();
    sequencer().PlaySequence();
    EXPECT_TRUE(kept.inSequence());
    // A quarter second into its slide a2 had left its start; building the timeline put it back.
    EXPECT_EQ(position("Canvas/a2"), Vec2(0, 0));
    EXPECT_FALSE(animation("Canvas/a1").CurrentTween().isAlive());  // built for the timeline, not kept
    // One tween for a1 and the lent one for a2; a third would mean that a2 had been built again.
    EXPECT_EQ(manager().tweenCount(), 2u);
    run(1);
    // Played at 0.25 with two slides of half a second, the sequence ends at 0.25 + 1 = 1.25.
    EXPECT_EQ(notes().back(), "Intro completed 1.25");
}

TEST_F(AnimationSequences, PlayASequenceFindsTheFirstRecordOfExactlyThatName) {
    // Both records carry the same name but move different elements, so the positions tell which of
    // them was played.
    load(animationScene(slide("a") + ", " + slide("b"),
                        ::reeftest::sequencer(sequence("Intro", R"({"_customTweenAnimation": "Canvas/a"})") + ", " +
                                              sequence("Intro", R"({"_customTweenAnimation": "Canvas/b"})"))));
    // A difference in case, a trailing space and an unknown name each match nothing, and the call
    // passes without effect or error.
    sequencer().PlayASequence("intro");
    sequencer().PlayASequence("Intro ");
    sequencer().PlayASequence("Outro");
    EXPECT_EQ(notes(), std::vector<std::string>{});
    sequencer().PlayASequence("Intro");
    run(1);
    EXPECT_EQ(notes(), (std::vector<std::string>{"Intro started 0", "a start 0", "a done 0.5", "Intro completed 0.5"}));
    EXPECT_EQ(position("Canvas/b"), Vec2(0, 0));
}

TEST_F(AnimationSequences, AKeptTimelineIsRestartedAsItIsAtEveryPlay) {
    load(animationScene(slide("a"), ::reeftest::sequencer(sequence("Intro", R"({"_customTweenAnimation": "Canvas/a"})"))));
    sequencer().PlaySequence();
    run(1);
    sequencer().PlaySequence();
    EXPECT_EQ(position("Canvas/a"), Vec2(0, 0));  // rewound
    run(0.25);
    // This play rewinds the running timeline from its middle, at 1.25, so it ends at 1.75 and the
    // interrupted play never reports a completion.
    sequencer().PlaySequence();  // while it runs
    run(1);
    // "a start" appears once for three plays, because components announce their start while the
    // timeline is built and a restart builds nothing. "Intro started" belongs to the play and
    // comes each time.
    EXPECT_EQ(notes(), (std::vector<std::string>{"Intro started 0", "a start 0", "a done 0.5", "Intro completed 0.5",
                                                 "Intro started 1", "Intro started 1.25", "a done 1.75",
                                                 "Intro completed 1.75"}));
    EXPECT_EQ(manager().sequenceCount(), 1u);
}

TEST_F(AnimationSequences, AKilledTimelineIsRebuiltAtEveryPlayAndASecondRunsBesideTheFirst) {
    // The kill flag is set on both the component and the record, so neither a tween nor a timeline
    // is left over for the next play.
    load(animationScene(slide("a", 0, R"(, "ShouldKillTween": true)"),
                        ::reeftest::sequencer(sequence("Intro", R"({"_customTweenAnimation": "Canvas/a"})", true))));
    sequencer().PlaySequence();
    run(1);
    // The timeline left the manager when it completed, which is what makes the next play build
    // another.
    EXPECT_EQ(manager().sequenceCount(), 0u);
    sequencer().PlaySequence();
    run(0.25);
    sequencer().PlaySequence();
    // The play from time 1 is still running; the new one joins it and does not replace it.
    EXPECT_EQ(manager().sequenceCount(), 2u);
    run(1);
    // The two later plays overlap on the same element and each runs its full half second: 1 to 1.5
    // and 1.25 to 1.75. Unlike a kept timeline, every play brings its own "a start".
    EXPECT_EQ(notes(), (std::vector<std::string>{"Intro started 0", "a start 0", "a done 0.5", "Intro completed 0.5",
                                                 "Intro started 1", "a start 1", "Intro started 1.25", "a start 1.25",
                                                 "a done 1.5", "Intro completed 1.5", "a done 1.75",
                                                 "Intro completed 1.75"}));
    EXPECT_EQ(manager().sequenceCount(), 0u);
}

// A kept timeline that the tween manager has killed since counts as none.
TEST_F(AnimationSequences, AKeptTimelineKilledMeanwhileIsBuiltAgain) {
    load(animationScene(slide("a"), ::reeftest::sequencer(sequence("Intro", R"({"_customTweenAnimation": "Canvas/a"})"))));
    sequencer().PlaySequence();
    run(0.25);
    // Kills the timeline behind the record's back, a quarter second into its play.
    manager().killAll();
    sequencer().PlaySequence();
    run(1);
    // The second "a start" at 0.25 shows a rebuild, since a restart would not announce it again.
    // The full half second then runs from there to 0.75, and the killed play leaves no completion
    // note.
    EXPECT_EQ(notes(), (std::vector<std::string>{"Intro started 0", "a start 0", "Intro started 0.25", "a start 0.25",
                                                 "a done 0.75", "Intro completed 0.75"}));
}

TEST_F(AnimationSequences, PlayingAllStartsEveryRecordInOrderAndTheyRunTogether) {
    // Three records moving three elements, so none of the tweens compete for the same position.
    load(animationScene(slide("a") + ", " + slide("b") + ", " + slide("c"),
                        ::reeftest::sequencer(sequence("One", R"({"_customTweenAnimation": "Canvas/a"})") + ", " +
                                              sequence("Two", R"({"_customTweenAnimation": "Canvas/b"})") + ", " +
                                              sequence("Three", R"({"_customTweenAnimation": "Canvas/c"})"))));
    sequencer().PlayAllSequencesSequentially();
    EXPECT_EQ(notes(), (std::vector<std::string>{"One started 0", "a start 0", "Two started 0", "b start 0",
                                                 "Three started 0", "c start 0"}));
    run(1);
    // Only the starting is in order. Played one after another the slides would end at 0.5, 1 and
    // 1.5, but all three end at 0.5, and within that frame the notes keep the record order.
    EXPECT_EQ(std::vector<std::string>(notes().begin() + 6, notes().end()),
              (std::vector<std::string>{"a done 0.5", "One completed 0.5", "b done 0.5", "Two completed 0.5",
                                        "c done 0.5", "Three completed 0.5"}));
}

TEST_F(AnimationSequences, ThePlaysCompletionActionRunsBeforeTheRecordsOwnAnnouncement) {
    load(animationScene(slide("a"), ::reeftest::sequencer(sequence("Intro", R"({"_customTweenAnimation": "Canvas/a"})"))));
    // Calls the record directly, since the component's own methods used in these tests take no
    // completion action.
    sequencer()._animationSequences[0].PlaySequence(sequencer(), [this] { get<Recorder>("Recorder").Note("action"); });
    run(1);
    EXPECT_EQ(notes(), (std::vector<std::string>{"Intro started 0", "a start 0", "a done 0.5", "action 0.5",
                                                 "Intro completed 0.5"}));
}

// PlaySequence needs a record; a bound list logs the refusal and makes its next call.
TEST_F(AnimationSequences, PlayingTheFirstOfAnEmptyListIsARangeErrorThatBoundListsLog) {
    // The sequencer is given no fields, so its list of records is empty. The caller's list puts
    // the failing call first and a note second, to show whether the list carries on.
    load(animationScene("", R"({"name": "Sequencer", "components": [{"type": "AnimationSequence"}]},
        {"name": "Caller", "components": [{"type": "InteractiveBackground", "fields": {"OnSceneInteracted": [
            {"target": "Sequencer", "type": "AnimationSequence", "op": "PlaySequence"},
            {"target": "Recorder", "type": "Recorder", "op": "Note", "arg": "went on"}]}}]})"));
    EXPECT_THROW(sequencer().PlaySequence(), std::out_of_range);
    // Unlike PlaySequence, looking up a name and playing all accept an empty list and do nothing.
    sequencer().PlayASequence("Intro");
    sequencer().PlayAllSequencesSequentially();
    get<UI::UIInteraction>("Caller").DoAction();
    EXPECT_EQ(notes(), std::vector<std::string>{"went on 0"});
    // One line only: the direct call above threw to its caller and was not logged.
    EXPECT_EQ(linesContaining("Exception in Sequencer/AnimationSequence.PlaySequence: _animationSequences:"), 1);
}

// Empty entries are reported once, at creation, by where they are; plays skip them.
TEST_F(AnimationSequences, EmptyEntriesAreReportedOnceAndSkipped) {
    // The first chain has a gap at the front, no main component and a gap at the end; the second
    // has nothing at all. An empty array is valid and not reported, but an unset main reference
    // is.
    load(animationScene(slide("a") + ", " + slide("b"),
                        ::reeftest::sequencer(sequence("Intro", R"(
        {"_animationsAtStart": [null, "Canvas/a"], "_animationsAtEnd": ["Canvas/b", null]},
        {"_animationsAtStart": []})")) + R"(, {"name": "Reset", "components": [{"type": "ResetUI", "fields": {"_animations": ["Canvas/a", null]}}]})"));
    for (const char* entry : {"_animationSequences[0]._animations[0]._animationsAtStart[0]",
                              "_animationSequences[0]._animations[0]._customTweenAnimation",
                              "_animationSequences[0]._animations[0]._animationsAtEnd[1]",
                              "_animationSequences[0]._animations[1]._customTweenAnimation"}) {
        EXPECT_EQ(linesContaining("AnimationSequence on 'Sequencer': the reference '" + std::string(entry) + "' is not set"), 1)
            << entry;
    }
    EXPECT_EQ(linesContaining("ResetUI on 'Reset': the reference '_animations[1]' is not set"), 1);
    sequencer().PlaySequence();
    run(1.5);
    // Skipped entries take up no time: a plays 0 to 0.5, b follows directly to 1, and the empty
    // second chain adds nothing.
    EXPECT_EQ(notes(), (std::vector<std::string>{"Intro started 0", "a start 0", "b start 0", "a done 0.5", "b done 1",
                                                 "Intro completed 1"}));
    get<UI::AnimationsHandlers::ResetUI>("Reset").ResetAnims();
    EXPECT_EQ(position("Canvas/a"), Vec2(0, 0));
    // Four from the sequencer and one from ResetUI, the same as before the play and the reset, so
    // neither reports again.
    EXPECT_EQ(linesContaining("is not set"), 5);
}

TEST_F(AnimationSequences, ResetUIPutsEveryListedComponentBackInListOrder) {
    // Three cases side by side: a keeps its tween, b kills it, and c is not listed and must be
    // left alone.
    load(animationScene(slide("a") + ", " + slide("b", 0, R"(, "ShouldKillTween": true)") + ", " + slide("c"),
                        R"({"name": "Reset", "components": [{"type": "ResetUI", "fields": {"_animations": ["Canvas/b", "Canvas/a"]}}]},
                           {"name": "Nothing", "components": [{"type": "ResetUI"}]})"));
    for (const char* name : {"Canvas/a", "Canvas/b", "Canvas/c"}) animation(name).PlayAnimation();
    run(0.25);
    // The handle is taken while b still plays, so that its tween can be asked about after the
    // reset.
    const engine::Tween killed = animation("Canvas/b").CurrentTween();
    get<UI::AnimationsHandlers::ResetUI>("Nothing").ResetAnims();
    get<UI::AnimationsHandlers::ResetUI>("Reset").ResetAnims();
    EXPECT_EQ(position("Canvas/a"), Vec2(0, 0));
    EXPECT_EQ(position("Canvas/b"), Vec2(0, 0));
    // Half of the 0.5 s slide has passed, so c stands halfway to 100 and was not touched.
    EXPECT_EQ(position("Canvas/c"), Vec2(0, 50));
    EXPECT_FALSE(killed.isAlive());
    EXPECT_TRUE(animation("Canvas/a").CurrentTween().isAlive());
    run(1);
    EXPECT_EQ(position("Canvas/a"), Vec2(0, 0));  // paused
    // Skips the three start notes. Neither a nor b reports a completion after being reset; c,
    // started at 0, finishes at 0.5.
    EXPECT_EQ(std::vector<std::string>(notes().begin() + 3, notes().end()), std::vector<std::string>{"c done 0.5"});
}

}  // namespace
}  // namespace reeftest
