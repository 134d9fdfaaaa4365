/*
 * Scripts input for numbered frames on the headless platform and checks what a component sees of
 * it during Update. The fixture attaches the logging component before a test runs any frames;
 * frames() then plays the script, and the test compares the frame numbers, text and pointer
 * position gathered.
 */
#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/runtime.hpp"
#include "support/headless.hpp"

namespace reeftest {
namespace {

// Notes, every frame, what the input said during Update.
class InputLog : public engine::Component {
public:
    std::vector<std::uint64_t> downFrames, upFrames;
    engine::Vec2 lastPointer{};
    std::string text;

protected:
    void Update() override {
        const engine::Input& in = runtime().input();
        if (in.primaryDown()) downFrames.push_back(runtime().time().frameCount());
        if (in.primaryUp()) upFrames.push_back(runtime().time().frameCount());
        lastPointer = in.pointerPosition();
        text += in.text();
    }
};

class InputScriptTest : public HeadlessTest {
protected:
    // Without spaceIsPrimary the scripted Space key would not count as a press.
    InputScriptTest() : platform(runtime(), {.keys = {.spaceIsPrimary = true}}), log(object("Input").addComponent<InputLog>()) {}
    engine::HeadlessPlatform platform;
    InputLog& log;
};

TEST_F(InputScriptTest, PressesLandOnTheirFrames) {
    platform.script().tap(3, {100, 200});
    platform.script().key(6, engine::Key::Space);
    platform.script().press(9, {10, 20});
    platform.script().release(12, {30, 40});
    frames(14);
    // The tap at 3 and the key at 6 let go by themselves one frame later, at 4 and 7; the press at
    // 9 holds until its scripted release at 12.
    EXPECT_EQ(log.downFrames, (std::vector<std::uint64_t>{3, 6, 9}));
    EXPECT_EQ(log.upFrames, (std::vector<std::uint64_t>{4, 7, 12}));
    EXPECT_EQ(log.lastPointer, (engine::Vec2{30, 40}));
    EXPECT_TRUE(platform.script().finished());
}

TEST_F(InputScriptTest, TextAndPointerMoves) {
    platform.script().type(2, "fi");
    platform.script().type(3, "sh");
    platform.script().move(3, {5, 6});
    frames(3);
    EXPECT_EQ(log.text, "fish");
    EXPECT_EQ(log.lastPointer, (engine::Vec2{5, 6}));
    // Moving the pointer is not a press.
    EXPECT_TRUE(log.downFrames.empty());
}

}  // namespace
}  // namespace reeftest
