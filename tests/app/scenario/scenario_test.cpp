// Scenario files as `reefrun --headless --scenario FILE` runs them: the real command line, session,
// scene and trace.

#include "app/scenario/scenario.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/session/game_session.hpp"
#include "engine/core/component.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/services/simulated_card_layout.hpp"
#include "engine/services/simulated_rating_prompt.hpp"
#include "game/gameplay/character_controller.hpp"
#include "scenario_run.hpp"

namespace {

using reeftest::ScenarioTest;
using reeftest::entriesAbout;
using reeftest::hasEvent;
using nlohmann::json;
namespace sitting = reeftest::sitting;

// Plays scenario lines through the real headless game and judges the outcome by its trace, frame
// by frame. run() returns the traced frames by number; where a test must look inside, it takes a
// session, adds a hook or a component and only then starts it. Sessions of one test share a
// settings folder, so a second launch meets what the first one stored, and the trace of the first
// must be read before the second writes over it. A frame without a sounds list counts as silent.
bool hasSound(const json& frame, const std::string& clip) {
    for (const json& s : frame.value("sounds", json::array())) {
        if (s["clip"] == clip) return true;
    }
    return false;
}

// The lines are out of frame order, 160 before 130, with an empty line among them, and each tap
// still lands in its own frame. Both ways to start have to give the same run.
TEST_F(ScenarioTest, ATapOrAClickStartsTheRunAndLaterTapsThrustInTheirFrames) {
    for (const std::string start : {R"("tap": [270, 480])", R"("click": "Title/TapSurface")"}) {
        const auto frames = run("{\"frame\": 30, " + start + "}\n"
                                "\n"
                                "{\"frame\": 100, \"tap\": [100, 700]}\n"
                                "{\"frame\": 160, \"tap\": [400, 100]}\n"
                                "{\"frame\": 130, \"tap\": [270, 480]}\n");
        ASSERT_TRUE(frames.contains(30)) << start;
        EXPECT_EQ(frames.at(30)["ui"][0], (json{{"object", "Title"}, {"canvasEnabled", false}})) << start;
        EXPECT_TRUE(hasEvent(frames, "OnCharacterInPlace")) << start;
        // Taps before the fish, falling from the glide's end, reaches the sand.
        for (long tap : {100, 130, 160}) {
            ASSERT_TRUE(frames.contains(tap)) << start << " " << tap;
            EXPECT_TRUE(hasSound(frames.at(tap), "thrust")) << start << " " << tap;
        }
        int thrusts = 0;
        // A frame counts once however many thrust sounds it holds. Four presses give three
        // thrusts, as the one at frame 30 only starts the run.
        for (const auto& [n, f] : frames) thrusts += hasSound(f, "thrust");
        EXPECT_EQ(thrusts, 3) << start << ": the start is no thrust";
    }
}

// The coral's x in the trace, per obstacle: each one comes in beyond the window's right edge and
// goes beyond its left, in a landscape window as in a portrait one (the world fills either, 7.2
// units high).
TEST_F(ScenarioTest, ObstaclesComeInBeyondTheRightEdgeAndLeaveBeyondTheLeftInEveryWindow) {
    struct Window {
        int width, height;
    };
    for (const Window w : {Window{540, 960}, Window{1920, 1080}}) {
        const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
        const auto frames = run(R"({"frame": 1, "text": ""})",
                                {"--window", size, "--autoplay", "perfect", "--frames", "1800", "--trace-objects", "Coral"});
        // A portrait window gives 3.6 * 540 / 960 + 0.36 = 2.385, the landscape one 3.6 * 1920 /
        // 1080 + 0.36 = 6.76.
        const float edge = 3.6f * float(w.width) / float(w.height) + 0.36f;  // half the view, and the pillar's cap
        // The x of each obstacle at the last traced frame, by its place in the trace's list, which
        // has to keep its order from frame to frame.
        std::vector<float> last;
        int entries = 0, exits = 0;
        for (const auto& [n, f] : frames) {
            if (!f.contains("objects")) continue;
            const json& coral = f["objects"]["Coral"];
            // A single coral is traced as a bare object, several as an array; wrapping the one
            // lets the loop treat both alike.
            const json poses = coral.is_array() ? coral : json::array({coral});
            for (std::size_t i = 0; i < poses.size(); ++i) {
                const float x = poses[i]["position"][0].get<float>();
                if (i >= last.size()) {
                    last.push_back(x);
                    ++entries;
                    EXPECT_GT(x, edge) << size << " frame " << n << ": made in view";
                } else if (x > last[i]) {
                    // Obstacles drift left, so a larger x means this one was taken from the left
                    // end and placed anew on the right. In portrait a step from -2.5 to 4 passes,
                    // as -2.5 is below -2.385 and 4 above 2.385.
                    ++entries;
                    ++exits;
                    EXPECT_LT(last[i], -edge) << size << " frame " << n << ": recycled in view";
                    EXPECT_GT(x, edge) << size << " frame " << n << ": placed in view";
                }
                // Stored after the checks, which need the x of the frame before.
                last[i] = x;
            }
        }
        EXPECT_GE(exits, int(last.size())) << size << ": every obstacle came round";
        EXPECT_EQ(last.size(), w.width > w.height ? 5u : 3u) << size;
    }
}

TEST_F(ScenarioTest, KeysAndTextReachTheInputInTheirFrame) {
    const auto game = session("{\"frame\": 12, \"key\": \"F2\"}\n"
                              "{\"frame\": 14, \"text\": \"abc\"}\n");
    engine::Runtime& runtime = game->runtime();
    std::map<long, std::string> seen;
    const auto probe = runtime.addHook(engine::Phase::Physics, engine::hook_order::kPhysics, "input probe", [&] {
        const engine::Input& input = runtime.input();
        // Appending shows repeats: a key or text reported twice would give a longer string or a
        // further frame, and the map would not be equal.
        if (input.keyPressed(engine::Key::F2)) seen[long(runtime.time().frameCount())] += "F2";
        if (!input.text().empty()) seen[long(runtime.time().frameCount())] += input.text();
    });
    EXPECT_EQ(game->run(), 0);
    EXPECT_EQ(seen, (std::map<long, std::string>{{12, "F2"}, {14, "abc"}}));
    // No frame count was given, so the run ends by itself: 14 + 60 = 74 frames.
    EXPECT_EQ(runtime.time().frameCount(), 14u + 60u) << "a second past the last action";
}

TEST_F(ScenarioTest, EachKindOfBadLineStopsWithItsOwnMessageAndLine) {
    const std::string good = "{\"frame\": 30, \"tap\": [270, 480]}\n";
    // Some faults show when the file is read, others, such as a name that matches nothing, only at
    // their frame; failureOf() gives the message of either. 3000000000 is past the top of the
    // range, 2147483647. Messages are matched in part, so a row may hold just the beginning.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "line 2: not a JSON object"},
        {"[1, 2]", "line 2: not a JSON object"},
        {R"({"tap": [1, 2]})", "line 2: no \"frame\""},
        {R"({"frame": 0, "tap": [1, 2]})", "line 2: \"frame\" needs a whole number from 1 to 2147483647, not 0"},
        {R"({"frame": 1.5, "tap": [1, 2]})", "line 2: \"frame\" needs a whole number"},
        {R"({"frame": "soon", "tap": [1, 2]})", "line 2: \"frame\" needs a whole number"},
        {R"({"frame": 3000000000, "tap": [1, 2]})", "line 2: \"frame\" needs a whole number"},
        {R"({"frame": 40})", "line 2: no action (one of tap, click, key, text, app, ads)"},
        {R"({"frame": 40, "jump": true})", "line 2: unknown action \"jump\" (the actions are tap, click, key, text, app, ads)"},
        {R"({"frame": 40, "app": "sideways"})", "line 2: \"app\" needs \"background\" or \"foreground\""},
        {R"({"frame": 40, "ads": {}})", "line 2: \"ads\" needs {\"fill\": 0 or 1"},
        {R"({"frame": 40, "ads": {"fill": 0.5}})", "line 2: \"ads\" needs {\"fill\": 0 or 1"},
        {R"({"frame": 40, "ads": {"rewarded": "maybe"}})", "line 2: \"ads\" needs {\"fill\": 0 or 1"},
        {R"({"frame": 40, "ads": {"fill": 1, "interstitial": true}})", "line 2: \"ads\" needs {\"fill\": 0 or 1"},
        {R"({"frame": 40, "tap": [1, 2], "key": "F2"})", "line 2: one action per line"},
        {R"({"frame": 40, "tap": [1]})", "line 2: \"tap\" needs [x, y] in view pixels"},
        {R"({"frame": 40, "tap": "middle"})", "line 2: \"tap\" needs [x, y]"},
        {R"({"frame": 40, "key": "F13"})", "line 2: \"key\" needs one of Space,"},
        {R"({"frame": 40, "text": 5})", "line 2: \"text\" needs a string"},
        {R"({"frame": 40, "click": ""})", "line 2: \"click\" needs the path of an interface element"},
        {R"({"frame": 40, "click": "Title/Nothing"})", "line 2: \"Title/Nothing\" names no interface element at frame 40"},
        {R"({"frame": 40, "click": "Fish"})", "line 2: \"Fish\" names no interface element at frame 40"},
        {R"({"frame": 90, "click": "Title/TapSurface"})",
         "line 2: the interface element \"Title/TapSurface\" is not shown at frame 90"},
    };
    for (const auto& [line, message] : cases) {
        const std::string failure = failureOf(good + line + "\n");
        // A line that raises no error gives an empty text, in which the message is not found, so a
        // wrongly accepted line fails too.
        EXPECT_NE(failure.find("scenario.jsonl " + message), std::string::npos) << line << "\n gave: " << failure;
    }
}

// "fill" 0 leaves no app-open card to show on the return.
TEST_F(ScenarioTest, BackgroundThenForegroundLogsBothAndShowsTheAppOpenAdvertisementWhenOneIsReady) {
    for (const bool filled : {true, false}) {
        const auto frames = run(std::string("{\"frame\": 10, \"ads\": {\"fill\": ") + (filled ? "1" : "0") + "}}\n"
                                "{\"frame\": 200, \"app\": \"background\"}\n"
                                "{\"frame\": 230, \"app\": \"foreground\"}\n");
        ASSERT_TRUE(frames.contains(200));
        EXPECT_EQ(frames.at(200)["log"][0], "App State changed to : Background");
        ASSERT_TRUE(frames.contains(230));
        EXPECT_EQ(frames.at(230)["log"][0], "App State changed to : Foreground");
        // Checks both ways: the card has to show when filled and must stay away when not.
        EXPECT_EQ(hasEvent(frames, "ad card app-open"), filled) << "filled " << filled;
    }
}

// A death on the sand, the panel, the revive pressed: the network's scripted answer decides.
TEST_F(ScenarioTest, TheRewardedAnswerOfTheScriptDecidesTheRevive) {
    struct Case {
        const char* rewarded;
        bool revived;
        bool answered;
    };
    // The columns are what the script answers, whether the run goes on, and whether the button is
    // spent. A skip answers without reviving; with "never" no answer comes, so the button stays.
    for (const Case c : {Case{"watched", true, true}, Case{"skipped", false, true}, Case{"never", false, false}}) {
        // After the tap at 30 nothing thrusts, so the fish falls and the panel is up by 260. The
        // tap in the corner at 600 keeps the session going long enough for the answer and the next
        // run.
        const auto frames = run(std::string("{\"frame\": 5, \"ads\": {\"fill\": 1, \"rewarded\": \"") + c.rewarded + "\"}}\n"
                                "{\"frame\": 30, \"tap\": [270, 480]}\n"
                                "{\"frame\": 260, \"click\": \"GameOver/Card/Revive\"}\n"
                                "{\"frame\": 600, \"tap\": [1, 1]}\n");
        int runs = 0;
        bool reviveHidden = false;
        for (const auto& [n, f] : frames) {
            for (const json& e : f.value("events", json::array())) runs += e == "OnCharacterInPlace";
            for (const json& u : f.value("ui", json::array())) {
                // Only changes after the click at 260 count. An entry that changes something else
                // about the button has no "active" and is read as true, so it does not pass for
                // hiding.
                reviveHidden |= n > 260 && u.value("object", "") == "GameOver/Card/Revive" && u.value("active", true) == false;
            }
        }
        EXPECT_TRUE(hasEvent(frames, "ad card rewarded video")) << c.rewarded;
        EXPECT_EQ(runs, c.revived ? 2 : 1) << c.rewarded;
        // A skip spends the revive; after a watched one the next death offers none.
        EXPECT_EQ(reviveHidden, c.answered) << c.rewarded;
    }
}

// In these autoplay sittings a death leaves the fish at rest inside a coral's gap, and the pilot
// puts it back: the fish leaves the gap without having passed it. A revive keeps the run's points,
// a restart begins at none.
TEST_F(ScenarioTest, AFishPutBackOutOfTheGapItDiedInScoresNothingForIt) {
    // Put on the fish, it notes each frame in which the fish leaves a collider named Gap; whether
    // that exit scored is then read from the trace.
    struct GapsLeft : engine::Component, engine::ITriggerListener {
        void OnTriggerExit2D(const engine::Collider2D& other) override {
            if (other.gameObject().name() == "Gap") frames.push_back(long(runtime().time().frameCount()));
        }
        std::vector<long> frames;
    };
    // The seeds pick sittings in which the pilot dies in a gap. If a change to the game shifts
    // them, the assertion that a way back was found fails, and other seeds are needed.
    const struct {
        const char* name;
        const char* seed;
        const char* frames;
        const char* putBack;  // the first event of the fish's way back
        bool keepsPoints;
    } cases[] = {
        {"a revive", "135", "4400", "ad card rewarded video", true},
        {"a restart", "405", "5500", "OnScoreChange(0)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto game = session("", {"--seed", c.seed, "--autoplay", "--frames", c.frames, "--trace", (folder_ / "trace.jsonl").string()});
        engine::SceneObject& fish = game->runtime().findObjectOfType<CharacterController>()->gameObject();
        // Added before the run, so no exit is missed; the reference holds as long as the game
        // does.
        const GapsLeft& left = fish.addComponent<GapsLeft>();
        EXPECT_EQ(game->run(), 0);
        const auto leftAGap = [&](long from, long to) {
            return std::any_of(left.frames.begin(), left.frames.end(), [&](long n) { return n >= from && n <= to; });
        };
        // Each way back, from the death to the next run's start, and the first point after it.
        struct WayBack {
            // Frame numbers start at 1, so 0 can stand for not yet seen.
            long death = 0, putBack = 0, inPlace = 0;
            int scoreAtDeath = 0;
            long scoredAt = 0;
            std::string scored;
        };
        std::vector<WayBack> ways;
        int score = 0;
        std::ifstream trace(folder_ / "trace.jsonl");
        for (std::string line; std::getline(trace, line);) {
            const json frame = json::parse(line);
            if (frame.contains("end")) continue;
            const long n = frame["frame"].get<long>();
            for (const json& e : frame.value("events", json::array())) {
                const std::string event = e.get<std::string>();
                WayBack* way = ways.empty() ? nullptr : &ways.back();
                // A death opens a new entry with the score so far, and later events fill in the
                // latest entry in order: put back first, then in place.
                if (event == "OnCollision") ways.push_back({n, 0, 0, score, 0, ""});
                else if (way && !way->putBack && event == c.putBack) way->putBack = n;
                else if (way && way->putBack && !way->inPlace && event == "OnCharacterInPlace") way->inPlace = n;
                // A collision ends here too, which matters because push_back may have moved the
                // entries that way points into.
                if (!event.starts_with("OnScoreChange(")) continue;
                // The prefix is 14 characters long and stoi stops at the bracket, so
                // OnScoreChange(12) gives 12.
                score = std::stoi(event.substr(14));
                // A restart's OnScoreChange(0) marks the way back and is not a point, hence the
                // test for more than 0.
                if (way && way->putBack && !way->scoredAt && score > 0) {
                    way->scoredAt = n;
                    way->scored = event;
                }
            }
        }
        // What makes the sitting worth playing: the fish was in a gap when it was put back.
        const auto way = std::find_if(ways.begin(), ways.end(), [&](const WayBack& w) {
            // An entry cut short by the end of the run has no inPlace and is passed over.
            return w.putBack && w.inPlace && leftAGap(w.putBack, w.inPlace);
        });
        ASSERT_NE(way, ways.end()) << "the fish lay in no gap when it was put back, in " << ways.size() << " deaths";
        ASSERT_TRUE(way->scoredAt) << "no point after the way back from the death at " << way->death;
        EXPECT_GT(way->scoredAt, way->inPlace) << way->scored << " before the next run went on";
        // With 4 points at the death, a revive expects OnScoreChange(5) and a restart
        // OnScoreChange(1); a point for the gap left on the way back would break this or come
        // before inPlace.
        EXPECT_EQ(way->scored, "OnScoreChange(" + std::to_string((c.keepsPoints ? way->scoreAtDeath : 0) + 1) + ")");
    }
}

TEST_F(ScenarioTest, AClickThatFailsEndsTheRunInItsFrame) {
    const auto game = session("{\"frame\": 20, \"click\": \"Nothing\"}\n"
                              "{\"frame\": 50, \"tap\": [1, 1]}\n");
    EXPECT_THROW(game->run(), reefrun::ScenarioError);
    // The tap at 50 would keep the session going, so a count of 20 shows that it stopped at the
    // click.
    EXPECT_EQ(game->runtime().time().frameCount(), 20u);
}

// The player opens the settings, switches the sound off and quits with the quit option and its
// question (the store is flushed on the way out); launched again with the same settings folder, the
// game is silent from its first frame and shows the off icon.
TEST_F(ScenarioTest, TheSoundSwitchedOffStaysOffAfterARelaunch) {
    const auto first = run("{\"frame\": 10, \"click\": \"Title/SettingsButton\"}\n"
                           "{\"frame\": 50, \"click\": \"Title/Fan/Options/Sound\"}\n"
                           "{\"frame\": 90, \"click\": \"Title/Fan/Options/Quit\"}\n"
                           "{\"frame\": 100, \"click\": \"Pause/QuitQuestion/Card/Quit\"}\n",
                           {"--trace-objects", "Fish"});
    EXPECT_EQ(first.rbegin()->first, 101) << "the question's Quit ends the game at its click";
    // Equality with a list of one also shows that the switch was stored once.
    EXPECT_EQ(entriesAbout(first, "settings", "MusicToggle"), std::vector<json>{(json{{"key", "MusicToggle"}, {"value", 0}})});
    EXPECT_EQ(entriesAbout(first, "ui", "Title/Fan/Options/Sound/Icon").back(),
              (json{{"object", "Title/Fan/Options/Sound/Icon"}, {"sprite", "iconSoundOff"}}));

    const auto again = run("");
    ASSERT_TRUE(again.contains(1));
    const json& start = again.at(1);
    EXPECT_EQ(start["events"], json::array({"OnHighScoreChange(0)", "OnMusicToggled(false)"}));
    for (const char* source : {"Audio/Effects", "Audio/Music"}) {
        // One key silences both sources, and a single entry for each shows that no louder volume
        // came before it or after.
        EXPECT_EQ(entriesAbout(again, "audio", source), std::vector<json>{(json{{"object", source}, {"volume", 0.0}})}) << source;
    }
    // front() looks at the first icon change, where back() above looked at the last: here the icon
    // must be right from the start.
    EXPECT_EQ(entriesAbout(again, "ui", "Title/Fan/Options/Sound/Icon").front(),
              (json{{"object", "Title/Fan/Options/Sound/Icon"}, {"sprite", "iconSoundOff"}}));
    int music = 0;
    for (const auto& [n, f] : again) {
        for (const json& s : f.value("sounds", json::array())) {
            EXPECT_EQ(s["volume"], 0.0) << "frame " << n << ": " << s;
            music += s["clip"] == "music";
        }
    }
    EXPECT_EQ(music, 1) << "the music plays, silently";
}

// The player rates with five stars on the rating card; launched again with the same settings
// folder, the rate option never shows the prompt again. The window has the cards' reference size,
// so the card's own layout says where to tap.
TEST_F(ScenarioTest, OnceRatedThePromptNeverShowsAgainAfterARelaunch) {
    // Stars count from 0, so star(4) is the fifth. At 1080x1920 layout units and window pixels
    // agree, so its centre can be tapped as it is.
    const engine::Vec2 fiveStars = engine::RatingCardLayout{}.star(4).centre();
    const std::string openAndRate = "{\"frame\": 10, \"click\": \"Title/SettingsButton\"}\n"
                                    "{\"frame\": 50, \"click\": \"Title/Fan/Options/Rate\"}\n";
    const auto first = run(openAndRate + "{\"frame\": 70, \"tap\": [" + std::to_string(fiveStars.x) + ", " +
                               std::to_string(fiveStars.y) + "]}\n",
                           {"--window", "1080x1920"});
    EXPECT_EQ(entriesAbout(first, "settings", "HasRated"), std::vector<json>{(json{{"key", "HasRated"}, {"value", 1}})});
    const json rated = {{"object", "Title/Fan/Options/Rate/Icon"}, {"sprite", "iconRated"}};
    EXPECT_EQ(entriesAbout(first, "ui", "Title/Fan/Options/Rate/Icon").back(), rated) << "the star says thanks";
    bool closedLogged = false;
    for (const auto& [n, f] : first) {
        for (const json& line : f.value("log", json::array())) {
            closedLogged = closedLogged || line.get<std::string>().starts_with("Popup Closed-> Result: Rated, Message: ");
        }
    }
    EXPECT_TRUE(closedLogged);

    // The option is pressed twice, at frames 50 and 90, and the prompt may not show for either.
    const auto again = session(openAndRate + "{\"frame\": 90, \"click\": \"Title/Fan/Options/Rate\"}\n");
    engine::Runtime& runtime = again->runtime();
    // showing() is asked of the simulated prompt, so the service is cast to it; any other kind
    // gives null and stops the test.
    auto* prompt = dynamic_cast<engine::SimulatedRatingPrompt*>(runtime.service<engine::RatingPrompt>());
    ASSERT_NE(prompt, nullptr);
    int framesShown = 0;
    const auto probe = runtime.addHook(engine::Phase::Physics, engine::hook_order::kPhysics, "rating probe",
                                       [&] { framesShown += prompt->showing(); });
    EXPECT_EQ(again->run(), 0);
    EXPECT_EQ(framesShown, 0);
    const auto relaunched = run("");
    EXPECT_EQ(entriesAbout(relaunched, "ui", "Title/Fan/Options/Rate/Icon").front(), rated) << "from the first frame";
}

// One whole sitting as a player plays it, then a relaunch with the same settings folder.
TEST_F(ScenarioTest, AWholeSittingPlaysThroughAndItsBestSoundAndDeathsAreThereAfterARelaunch) {
    std::ifstream file(REEF_TEST_DIR "/scenarios/whole_sitting.jsonl");
    const std::string lines{std::istreambuf_iterator<char>(file), {}};
    // A missing file reads as empty and would leave nothing to play.
    ASSERT_FALSE(lines.empty());
    const std::vector<std::string> first = sitting::said(run(lines));
    // A text is traced when it changes: the prompt's and the count's first ones are there from the start.
    const std::vector<std::string> expected = {
        "ui Title/Hint/Text text Tap to start", "ui Pause/Prompt/Label text Tap to resume", "ui Pause/Count text 3",
        "OnMusicToggled(false)", "settings MusicToggle=0", "ui Title/Fan/Options/Sound/Icon sprite iconSoundOff",
        "ui Title canvasEnabled false", "OnCharacterInPlace", "OnScoreChange(3)",
        "OnCollision", "settings DeathCount=1", "ui GameOver canvasEnabled true",
        "notification Open \"Loading Rewarded Ad\": Please Wait Loading Ad", "ad card rewarded video",
        "ui GameOver canvasEnabled false", "OnCharacterInPlace",
        "OnCollision", "settings DeathCount=2", "ui GameOver canvasEnabled true", "ui GameOver/Card/Revive active false",
        "OnHighScoreChange(3)", "OnCharacterInPlace", "OnCollision", "settings DeathCount=3",
        "OnCharacterInPlace", "OnCollision", "settings DeathCount=4",
        "OnCharacterInPlace", "OnCollision", "notification Open \"Loading Ad\": This is Ad break.",
        "settings DeathCount=5", "settings DeathCount=0",
        "notification Close \"Loading Ad\": Ad Loaded", "ad card interstitial",
        "OnCharacterInPlace", "log App State changed to : Background",
        "log App State changed to : Foreground", "ad card app-open",
        "ui Pause/Prompt active true", "ui Pause/Prompt active false", "ui Pause/Count active true",
        "ui Pause/Count text 2", "ui Pause/Count text 1", "ui Pause/Count active false",
        "ui Pause/Menu active true", "ui Title canvasEnabled true", "ui Pause/QuitQuestion active true", "quit",
    };
    // The expected lines have to come in this order, with others allowed between. Within one frame
    // said() lists log, events, settings, interface and sound in that order, so an event stands
    // before the setting it leads to, as OnCollision before DeathCount=1.
    EXPECT_EQ(sitting::firstMissingInOrder(first, expected), "") << ::testing::PrintToString(first);
    // The ordered search would not notice a sixth death, so they are counted; the fifth brings the
    // ad break and sets DeathCount back to 0.
    EXPECT_EQ(std::count(first.begin(), first.end(), "OnCollision"), 5);

    const auto again = run("");
    ASSERT_TRUE(again.contains(1));
    const std::vector<std::string> start = sitting::said({{1, again.at(1)}});
    const std::vector<std::string> relaunched = {
        "OnHighScoreChange(3)", "OnMusicToggled(false)", "settings DeathCount=0",
        "ui Title/Fan/Options/Sound/Icon sprite iconSoundOff", "ui Title/Best/Text text HighScore : 3",
        "ui GameOver/Card/Best text HighScore : 3",
        "audio Audio/Effects volume 0.0", "audio Audio/Music volume 0.0",
    };
    EXPECT_EQ(sitting::firstMissingInOrder(start, relaunched), "") << ::testing::PrintToString(start);
    std::ifstream settings(folder_ / "settings.txt");
    const std::string stored{std::istreambuf_iterator<char>(settings), {}};
    // The newlines on both sides make it match a whole line, not the tail of a longer key or the
    // start of a longer value.
    EXPECT_NE(stored.find("\nDeathCount=0\n"), std::string::npos) << stored;
}

}  // namespace
