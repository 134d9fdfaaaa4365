/*
 * Follows the sound switch from its stored setting to the icon, the announcement and the volumes
 * of the effects and music sources. Each test stores a value or none, loads the scene and runs one
 * frame through start(), then compares these outputs, which have to agree while the switch is
 * enabled. Presses go through real pointer taps, except where the switch is disabled and its
 * handler is called directly.
 */
#include <optional>
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "game/menus/music_toggle.hpp"
#include "sound_switch_scene.hpp"

namespace reeftest {
namespace {

class MusicToggleTest : public GameTest {
protected:
    // Loads the switch with "MusicToggle" stored as `stored` (or absent) and runs its first frame.
    void start(std::optional<int> stored, bool initialToggled = false) {
        // Written before the scene loads, because the switch takes its starting state from the
        // settings. Without a value the key stays absent.
        if (stored) runtime().settings().setInt("MusicToggle", *stored);
        load(soundSwitchScene(initialToggled));
        frames(1);
    }
    UI::MusicToggle& toggle() { return get<UI::MusicToggle>("Canvas/SoundSwitch"); }
    std::string icon() {
        const auto& sprite = get<engine::Image>("Canvas/SoundSwitch").sprite();
        return sprite ? sprite->name() : "none";
    }
    float effectsVolume() { return get<engine::AudioSource>("Audio/Effects").volume(); }
    float musicVolume() { return get<engine::AudioSource>("Audio/Music").volume(); }
    void press() {
        tapAt(frameCount() + 1, kOnSoundSwitch);
        frames(3);
    }

    std::vector<bool> announced;
    // Listens from construction on, before start() loads the scene, so the opening announcement is
    // heard. It is declared after the vector it fills and is therefore destroyed before it.
    Listening<bool> listening{UI::MusicToggle::OnMusicToggled(runtime()), [this](bool on) { announced.push_back(on); }};
};

// In four of the five rows the scene's own flag is the opposite of the expected state, so a switch
// that followed the scene would fail.
struct StoredCase {
    const char* name;
    std::optional<int> stored;
    bool initialToggled;
    bool on;
    // Found by the test framework through argument lookup, so a failing row is printed by its
    // name.
    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class MusicToggleStartTest : public MusicToggleTest, public ::testing::WithParamInterface<StoredCase> {};

// Only a stored 1 is on; absent reads as 1; the scene's own initial state never counts.
TEST_P(MusicToggleStartTest, StartsFromTheStoredStateAndAnnouncesItBeforeTheFirstFrame) {
    const StoredCase& c = GetParam();
    start(c.stored, c.initialToggled);
    EXPECT_EQ(toggle().Toggled(), c.on);
    EXPECT_EQ(icon(), c.on ? "soundOn" : "soundOff");
    EXPECT_EQ(announced, std::vector<bool>{c.on});
    EXPECT_FLOAT_EQ(effectsVolume(), c.on ? 1 : 0);
    EXPECT_FLOAT_EQ(musicVolume(), c.on ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Stored, MusicToggleStartTest,
                         ::testing::Values(StoredCase{"Absent", std::nullopt, false, true}, StoredCase{"One", 1, false, true},
                                           StoredCase{"Zero", 0, true, false}, StoredCase{"Two", 2, true, false},
                                           StoredCase{"MinusOne", -1, false, false}),
                         [](const ::testing::TestParamInfo<StoredCase>& row) { return std::string(row.param.name); });

TEST_F(MusicToggleTest, EachPressFlipsEffectsAndMusicTogetherShowsTheIconAndStoresOneOrZero) {
    start(std::nullopt);
    std::vector<bool> toldToSwitch;
    // Added after start(), so it hears only the three presses, while the announced list also holds
    // the opening true.
    Listening<bool> own{toggle().OnToggled(), [&](bool on) { toldToSwitch.push_back(on); }};
    for (const bool on : {false, true, false}) {
        press();
        EXPECT_EQ(toggle().Toggled(), on);
        EXPECT_EQ(icon(), on ? "soundOn" : "soundOff");
        // The fallback of -7 is neither 1 nor 0, so a key that was not stored fails the check.
        EXPECT_EQ(runtime().settings().getInt("MusicToggle", -7), on ? 1 : 0);
        EXPECT_FLOAT_EQ(effectsVolume(), on ? 1 : 0);
        EXPECT_FLOAT_EQ(musicVolume(), on ? 1 : 0);
    }
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(toldToSwitch, (std::vector<bool>{false, true, false}));
}

// Disabled, it has taken its own listener off, so the sound does not follow; it still stores.
TEST_F(MusicToggleTest, WhileDisabledAPressStoresAndShowsTheStateButAnnouncesNothing) {
    start(std::nullopt);
    toggle().setEnabled(false);
    toggle().OnToggle();
    EXPECT_FALSE(toggle().Toggled());
    EXPECT_EQ(icon(), "soundOff");
    EXPECT_EQ(runtime().settings().getInt("MusicToggle", -7), 0);
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(musicVolume(), 1);
    // Enabling announces nothing by itself: the second true comes from the toggle below, which
    // turns the state from off back to on.
    toggle().setEnabled(true);
    toggle().OnToggle();
    EXPECT_EQ(announced, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace reeftest
