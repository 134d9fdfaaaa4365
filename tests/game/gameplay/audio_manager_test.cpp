/*
 * Loads a flight scene with an audio manager, its effects and music sources and one fish, then
 * checks the manager through volumes, playing state and the sound events recorded by the headless
 * platform. The sound switch is worked by raising its class-wide event through a probe, so no
 * toggle has to exist in the scene. Thrusts come from the fish's controller, which shows how the
 * game's own sounds fare when the manager is muted or gone.
 */
#include <string>
#include <vector>

#include "../event_probes.hpp"
#include "../game_test.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "flight_scene.hpp"
#include "game/gameplay/audio_manager.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/menus/music_toggle.hpp"

namespace reeftest {
namespace {

// A whole scene of its own with a second manager and its two sources, loaded after the first to
// make them compete for the instance.
constexpr const char* kSecondManager = R"({"objects": [{"name": "Audio2",
     "components": [{"type": "AudioManager", "fields": {"_effects": "Audio2/Effects", "_loopSound": "Audio2/Music"}}],
     "children": [{"name": "Effects", "components": [{"type": "AudioSource"}]},
                  {"name": "Music", "components": [{"type": "AudioSource"}]}]}]})";

class AudioManagerTest : public GameTest {
protected:
    void SetUp() override {
        load(flightScene({fishObject("Fish", {-1, 0, 0})}));
        frames(1);
    }
    AudioManager& manager() { return get<AudioManager>("Audio"); }
    engine::AudioSource& effects() { return get<engine::AudioSource>("Audio/Effects"); }
    engine::AudioSource& music() { return get<engine::AudioSource>("Audio/Music"); }
    // Copies the recorded events of one source, given by its object path, in the order they
    // happened, so effects and music can be judged apart.
    std::vector<engine::AudioEvent> eventsOf(const std::string& source) {
        std::vector<engine::AudioEvent> found;
        for (const auto& e : platform.audio().events()) {
            if (e.source == source) found.push_back(e);
        }
        return found;
    }
    // Borrows the music's clip, since the effects test needs some loaded clip and does not care
    // which.
    std::shared_ptr<engine::AudioClip> aClip() { return music().clip(); }
};

TEST_F(AudioManagerTest, TheFirstOneCreatedIsTheInstanceAndALaterOneRemovesItsObject) {
    AudioManager* first = &manager();
    EXPECT_EQ(AudioManager::Instance(runtime()), first);
    // From here on `get` and `at` search the newly loaded scene, which is why the first manager's
    // pointer is taken before this line.
    engine::Scene& second = load(kSecondManager);
    EXPECT_EQ(AudioManager::Instance(runtime()), first);
    EXPECT_EQ(second.find("Audio2"), nullptr);
    frames(1);
    EXPECT_EQ(AudioManager::Instance(runtime()), first);
}

TEST_F(AudioManagerTest, TheSoundSwitchSetsBothVolumesTogether) {
    // The last value is false on purpose: it leaves the sound off for the thrust below.
    for (const bool on : {false, true, false}) {
        engine::EventProbe<UI::MusicToggle>::musicToggled(runtime(), on);
        EXPECT_FLOAT_EQ(effects().volume(), on ? 1 : 0);
        EXPECT_FLOAT_EQ(music().volume(), on ? 1 : 0);
    }
    // Switched off, a thrust is silent too.
    get<CharacterController>("Fish").AddUpwardForce();
    const auto played = eventsOf("Audio/Effects");
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().kind, engine::AudioEventKind::OneShot);
    // Muting does not suppress the event; the one-shot is still played, at volume 0.
    EXPECT_FLOAT_EQ(played.back().volume, 0);
}

TEST_F(AudioManagerTest, StopMusicPausesAndPlayMusicPlaysAgain) {
    ASSERT_TRUE(music().isPlaying());
    manager().StopMusic();
    EXPECT_FALSE(music().isPlaying());
    manager().PlayMusic();
    EXPECT_TRUE(music().isPlaying());
    const auto played = eventsOf("Audio/Music");
    // Guards the indexing below and expects at least one event from the music's start before the
    // pause and the resume.
    ASSERT_GE(played.size(), 3u);
    EXPECT_EQ(played[played.size() - 2].kind, engine::AudioEventKind::Pause);
    EXPECT_EQ(played.back().kind, engine::AudioEventKind::Resume);
}

TEST_F(AudioManagerTest, EffectsPlayOnTopOfEachOther) {
    manager().PlayEffect(aClip());
    manager().PlayEffect(aClip());
    const auto played = eventsOf("Audio/Effects");
    ASSERT_EQ(played.size(), 2u);
    for (const auto& e : played) EXPECT_EQ(e.kind, engine::AudioEventKind::OneShot);
    EXPECT_TRUE(music().isPlaying()) << "effects do not touch the music";
}

TEST_F(AudioManagerTest, ADestroyedInstanceReadsAsNoneAndAThrustGoesOnWithoutSound) {
    runtime().destroy(at("Audio"));
    // Checked before another frame runs, so the instance must read as none as soon as destruction
    // is asked for.
    EXPECT_EQ(AudioManager::Instance(runtime()), nullptr);
    frames(1);
    // Drops what was recorded so far, so that the empty list below speaks for the thrust alone.
    platform.audio().clearEvents();
    get<CharacterController>("Fish").AddUpwardForce();
    EXPECT_TRUE(platform.audio().events().empty());
    EXPECT_GT(get<engine::Rigidbody2D>("Fish").velocity().y, 0);
}

TEST_F(AudioManagerTest, WhileDisabledItDoesNotFollowTheSwitch) {
    manager().setEnabled(false);
    engine::EventProbe<UI::MusicToggle>::musicToggled(runtime(), false);
    EXPECT_FLOAT_EQ(effects().volume(), 1);
    manager().setEnabled(true);
    // The switch is raised again after enabling, to show that the manager listens once more.
    engine::EventProbe<UI::MusicToggle>::musicToggled(runtime(), false);
    EXPECT_FLOAT_EQ(effects().volume(), 0);
}

}  // namespace
}  // namespace reeftest
