/*
 * Sends obstacle exits to a score manager and checks the two text displays that follow its events.
 * Both labels start as "-", so a label still showing it has not been written to. The fixture
 * registers the call log type, loads the scene and hands the log its notes vector, after which
 * each rewrite of the score adds one note.
 */
#include <string>
#include <vector>

#include "../call_log.hpp"
#include "../event_probes.hpp"
#include "../game_test.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/score_manager.hpp"
#include "game/menus/high_score_ui.hpp"
#include "game/menus/score_ui.hpp"

namespace reeftest {
namespace {

constexpr const char* kDisplays = R"({
  "objects": [
    {"name": "Score", "components": [{"type": "ScoreManager"}]},
    {"name": "Log", "components": [{"type": "CallLog"}]},
    {"name": "Hud", "rect": {}, "components": [{"type": "Canvas"}],
     "children": [
       {"name": "Points", "rect": {"sizeDelta": [300, 100]},
        "components": [{"type": "Text", "fields": {"text": "-"}},
                       {"type": "ScoreUI", "fields": {"_text": "Hud/Points",
                        "_onTextChanged": [{"target": "Log", "type": "CallLog", "op": "Note", "arg": "changed"}]}}]},
       {"name": "Best", "rect": {"sizeDelta": [300, 100]},
        "components": [{"type": "Text", "fields": {"text": "-"}}, {"type": "HighScoreUI", "fields": {"_text": "Hud/Best"}}]}
     ]}
  ]})";

class ScoreDisplayTest : public GameTest {
protected:
    // Has to come before SetUp, since the scene loaded there names this type.
    ScoreDisplayTest() { CallLog::registerType(runtime().types()); }
    void SetUp() override {
        load(kDisplays);
        get<CallLog>("Log").notes = &notes;
    }
    std::string points() { return get<engine::Text>("Hud/Points").text(); }
    std::string best() { return get<engine::Text>("Hud/Best").text(); }
    // Each exit is worth one point, so pass(12) takes the score from 0 to 12.
    void pass(int obstacles) {
        for (int i = 0; i < obstacles; ++i) engine::EventProbe<ObstacleInteraction>::triggerExit(runtime());
    }
    ScoreManager& manager() { return get<ScoreManager>("Score"); }

    std::vector<std::string> notes;
};

TEST_F(ScoreDisplayTest, TheBestIsShownFromTheStartAndTheScoreFromItsFirstChange) {
    frames(1);
    EXPECT_EQ(best(), "HighScore : 0");
    EXPECT_EQ(points(), "-") << "the score of 0 at the start is not announced";
    pass(12);
    EXPECT_EQ(points(), "12");
    EXPECT_EQ(notes.size(), 12u) << "one signal per rewrite";
    manager().ResetScore();
    EXPECT_EQ(points(), "0");
    EXPECT_EQ(best(), "HighScore : 12");
    // The reset rewrites the label as well, adding one note to the twelve.
    EXPECT_EQ(notes.size(), 13u);
}

TEST_F(ScoreDisplayTest, ADisabledDisplayMissesEventsUntilTheNextOne) {
    frames(1);
    pass(1);
    get<UI::ScoreUI>("Hud/Points").setEnabled(false);
    get<UI::HighScoreUI>("Hud/Best").setEnabled(false);
    // Brings the score to 2 unseen, and the reset below makes 2 the best. The labels still read 1
    // and 0 after enabling, because the displays do not catch up by themselves.
    pass(1);
    manager().ResetScore();
    get<UI::ScoreUI>("Hud/Points").setEnabled(true);
    get<UI::HighScoreUI>("Hud/Best").setEnabled(true);
    EXPECT_EQ(points(), "1");
    EXPECT_EQ(best(), "HighScore : 0");
    EXPECT_EQ(notes.size(), 1u);
    // Three points beat that unseen best of 2, so the reset gives the display a new best to show.
    pass(3);
    manager().ResetScore();
    EXPECT_EQ(points(), "0");
    EXPECT_EQ(best(), "HighScore : 3");
}

}  // namespace
}  // namespace reeftest
