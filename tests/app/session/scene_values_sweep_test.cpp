// Every number of the game scene set, one at a time, to values a designer's slip or a damaged file
// could leave there: each scene is refused with a message naming the value's place, or plays ten
// seconds with taps without a crash and without a non-finite pose.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game_fuzz.hpp"

namespace {

using nlohmann::json;

json gameScene() {
    std::ifstream in(std::filesystem::path(REEF_SOURCE_DIR) / "assets" / "scenes" / "game.json");
    return json::parse(in);
}

void collectNumbers(const json& v, const json::json_pointer& at, std::vector<std::string>& out) {
    if (v.is_number()) out.push_back(at.to_string());
    if (v.is_object()) {
        for (const auto& [key, item] : v.items()) collectNumbers(item, at / key, out);
    }
    if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) collectNumbers(v[i], at / i, out);
    }
}

std::vector<std::string> numbersOfTheGameScene() {
    std::vector<std::string> out;
    collectNumbers(gameScene(), json::json_pointer(), out);
    return out;
}

class SceneValuesSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneValuesSweep, EachEdgeValueIsRefusedWithItsPlaceOrPlaysCleanly) {
    const json scene = gameScene();
    const json::json_pointer at(GetParam());
    for (const json& value : {json(0), json(-1), json(1e38), json(-1e38), json(1e-38), json(2147483647)}) {
        json changed = scene;
        changed[at] = value;
        const gametest::PlayOutcome outcome = gametest::playScene(changed.dump(), 600);
        const std::string what = GetParam() + " = " + value.dump();
        EXPECT_EQ(outcome.problem, "") << what;
        if (outcome.refusal.empty()) {
            EXPECT_EQ(outcome.framesPlayed, 600) << what;
        } else {
            EXPECT_NE(outcome.refusal.find("played.json: " + GetParam()), std::string::npos) << what << ": " << outcome.refusal;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GameScene, SceneValuesSweep, ::testing::ValuesIn(numbersOfTheGameScene()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                             std::string name;
                             for (char c : p.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
