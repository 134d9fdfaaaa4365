// The notification test panel as a player reaches it in the game: F2, its buttons, the panels'
// own buttons, played from the scenario file by the real session, with the trace written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/session/game_session.hpp"
#include "engine/core/hook_order.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "support/test_folder.hpp"

namespace {

TEST(NotificationScenario, TheTestPanelFiresEveryKindAndTheTraceHoldsEveryAnswer) {
    reeftest::TestFolder folder("reefrun-notifications");
    const auto trace = folder.path() / "trace.jsonl";
    const auto parsed = reefrun::parseCommandLine({"--headless", "--scenario", REEF_TEST_DIR "/scenarios/notification_test_panel.jsonl",
                                                   "--settings", folder.path().string(), "--trace", trace.string()});
    ASSERT_EQ(parsed.error, "");
    auto game = std::make_unique<reefrun::GameSession>(parsed.options, std::filesystem::path(REEF_SOURCE_DIR) / "assets");
    game->runtime().log().setEcho(false);

    engine::Runtime& runtime = game->runtime();
    const std::vector<std::string> panels = {"Info", "Field", "Graphic", "Progress", "Loading", "SlidingText", "SlidingResponse"};
    std::set<std::string> seen;
    const auto seeing = runtime.addHook(engine::Phase::EndOfFrame, engine::hook_order::kRecorders, "panels seen", [&] {
        for (const std::string& p : panels) {
            const engine::SceneObject* o = runtime.keptScene().find("Notifications/" + p);
            if (o && o->activeSelf()) seen.insert(p);
        }
    });
    ASSERT_EQ(game->run(), 0);
    EXPECT_EQ(seen, std::set<std::string>(panels.begin(), panels.end()));
    game.reset();  // the trace is complete once the session is gone

    std::vector<std::string> answers;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        for (const auto& l : nlohmann::json::parse(line).value("log", nlohmann::json::array())) {
            answers.push_back(l.get<std::string>());
        }
    }
    // Continue on the information panel, an empty field and the field's close write nothing.
    EXPECT_EQ(answers, (std::vector<std::string>{"Captain Nemo", "Accepted", "Declined", "Accepted", "Declined"}));
}

}  // namespace
