/*
 * Checks what a sound source reports to the audio backend and whether it counts itself as playing.
 * A headless platform on the test's runtime supplies a backend that records events; a test calls
 * the source, advances game time frame by frame where the end of a clip matters, and reads the
 * shared event record. The record grows in call order, so positions in it are part of what is
 * checked. The last test leaves the runtime aside and only loads files from disk.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/audio/audio_source.hpp"
#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/runtime.hpp"
#include "support/headless.hpp"
#include "support/test_folder.hpp"

namespace reeftest {
namespace {

using engine::AudioEventKind;

const std::filesystem::path kSounds = std::filesystem::path(REEF_SOURCE_DIR) / "assets/sounds";

class AudioSourceTest : public HeadlessTest {
protected:
    AudioSourceTest() : platform(runtime()) {}

    // Play-on-awake is on unless turned off, so it is switched off before the clip is given; the
    // first event in the record is then the test's own call. A source used only for one-shots
    // needs no clip.
    engine::AudioSource& source(const char* name, std::shared_ptr<engine::AudioClip> clip = nullptr, bool loop = false) {
        engine::SceneObject& o = object(name);
        auto& s = o.addComponent<engine::AudioSource>();
        s.setPlayOnAwake(false);
        s.setClip(std::move(clip));
        s.setLoop(loop);
        return s;
    }
    const engine::BoundedHistory<engine::AudioEvent>& events() { return platform.audio().events(); }

    engine::HeadlessPlatform platform;
    std::shared_ptr<engine::AudioClip> thrust = engine::AudioClip::load(kSounds / "thrust.wav");
    std::shared_ptr<engine::AudioClip> music = engine::AudioClip::load(kSounds / "music_loop.wav");
};

TEST_F(AudioSourceTest, WavLengthIsKnownAndAClipPlaysForIt) {
    ASSERT_GT(thrust->length(), 0.05f);
    ASSERT_LT(thrust->length(), 2.0f);
    engine::AudioSource& s = source("Effects", thrust);
    s.play();
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].kind, AudioEventKind::Play);
    EXPECT_EQ(events()[0].clip, "thrust");
    EXPECT_EQ(events()[0].source, "Effects");
    EXPECT_TRUE(s.isPlaying());
    // The clip's length in frames at 60 a second, cut to a whole number, plus two frames of slack:
    // half a second would give 32.
    frames(int(thrust->length() * 60) + 2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheSourceVolume) {
    engine::AudioSource& effects = source("Effects");
    effects.setVolume(0.5f);
    effects.playOneShot(thrust);
    effects.playOneShot(thrust, 0.5f);
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].kind, AudioEventKind::OneShot);
    EXPECT_FLOAT_EQ(events()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(events()[1].volume, 0.25f);
    // Muting the source silences what already plays, both one-shots.
    effects.setVolume(0);
    // The two one-shots already recorded plus one Volume event for each of them, four in all.
    ASSERT_EQ(events().size(), 4u);
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(events()[i].kind, AudioEventKind::Volume);
        EXPECT_EQ(events()[i].volume, 0.0f);
    }
    effects.playOneShot(thrust);
    EXPECT_EQ(events().back().volume, 0.0f);
}

TEST_F(AudioSourceTest, EveryOneShotStillPlayingFollowsTheSourceVolumeHoweverManyOverlap) {
    engine::AudioSource& effects = source("Effects");
    constexpr int kOverlapping = 20;
    for (int i = 0; i < kOverlapping; ++i) effects.playOneShot(music);  // seconds long: all still play
    // Cleared so that only the volume changes are counted: 20 after the first setVolume, 40 after
    // the second.
    platform.audio().clearEvents();
    effects.setVolume(0);
    EXPECT_EQ(events().size(), std::size_t(kOverlapping)) << "each one is silenced";
    for (const engine::AudioEvent& e : events()) {
        EXPECT_EQ(e.kind, AudioEventKind::Volume);
        EXPECT_EQ(e.volume, 0.0f);
    }
    effects.setVolume(1);
    EXPECT_EQ(events().size(), std::size_t(2 * kOverlapping)) << "and each one comes back";
}

TEST_F(AudioSourceTest, TheRecorderKeepsABoundedHistoryOfTheNewestEvents) {
    engine::AudioSource& effects = source("Effects");
    const std::size_t played = 3 * engine::RecordingAudio::kHistory;
    for (std::size_t i = 0; i < played; ++i) {
        // The last i is played - 1, odd when kHistory is even, which gives the newest one-shot the
        // volume 1.0. An odd kHistory would end on 0.5 and fail the last check.
        effects.setVolume(i % 2 ? 1.0f : 0.5f);
        effects.playOneShot(thrust);
        frames(1);
    }
    EXPECT_EQ(events().size(), engine::RecordingAudio::kHistory);
    EXPECT_EQ(events().back().kind, AudioEventKind::OneShot);
    EXPECT_FLOAT_EQ(events().back().volume, 1.0f) << "the newest is kept";
}

TEST_F(AudioSourceTest, PauseThenPlayResumesALoopThatOutlivesItsClip) {
    engine::AudioSource& s = source("Music", music, true);
    s.play();
    frames(int(music->length() * 60) + 10);
    EXPECT_TRUE(s.isPlaying()) << "a loop plays on past its clip's length";
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(s.isPlaying());
    // Three events for play, pause and play again: passing the loop point adds none, and the
    // second play() is a Resume, not a new Play.
    ASSERT_EQ(events().size(), 3u);
    EXPECT_EQ(events()[1].kind, AudioEventKind::Pause);
    EXPECT_EQ(events()[2].kind, AudioEventKind::Resume);
    EXPECT_TRUE(events()[0].loop);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    engine::SceneObject* o;
    engine::AudioSource* s;
    {
        // Built the way the scene loader builds: fields first, then brought to life.
        engine::Runtime::LifecycleHold hold(runtime());
        o = &object("Music");
        s = &o->addComponent<engine::AudioSource>();
        s->setClip(music);
        s->setLoop(true);
    }
    // Ending the hold does not start the object; that takes the explicit bringToLife() below.
    EXPECT_TRUE(events().empty());
    runtime().bringToLife(*o);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].kind, AudioEventKind::Play);
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(events().back().kind, AudioEventKind::Stop);
    s->setEnabled(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, BackgroundMutesEverythingAndForegroundUnmutes) {
    std::vector<engine::AppState> heard;
    const auto listening = platform.lifecycle().changed().connect(
        engine::Delegate<engine::AppState>::lambda([&heard](engine::AppState s) { heard.push_back(s); }));
    // Scripted by frame number: the first frame leaves the sound on, the second mutes it, and the
    // fourth brings it back.
    platform.script().appState(2, engine::AppState::Background);
    platform.script().appState(4, engine::AppState::Foreground);
    frames(1);
    EXPECT_FALSE(platform.audio().muted());
    frames(1);
    EXPECT_TRUE(platform.audio().muted());
    source("Effects").playOneShot(thrust);
    EXPECT_TRUE(events().back().muted);
    frames(2);
    EXPECT_FALSE(platform.audio().muted());
    EXPECT_EQ(heard, (std::vector<engine::AppState>{engine::AppState::Background, engine::AppState::Foreground}));
}

TEST_F(AudioSourceTest, WithoutAnAudioBackendSourcesPlaySilently) {
    engine::AudioSource& s = source("Effects", thrust);
    // Puts null in the place of the platform's backend, so the recorder hears nothing of the calls
    // that follow.
    const auto none = runtime().provide<engine::AudioBackend>(nullptr);
    s.play();
    s.playOneShot(thrust);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(events().empty());
}

// A scene names its sounds: what is not a readable sound file stops the load with the file's name.
TEST(AudioClipFile, WhatIsNoSoundFileIsRefusedNamingIt) {
    TestFolder folder("reef-clip");
    std::ofstream(folder.path() / "empty.wav").close();
    // Opening a FIFO for reading normally waits until something opens it for writing, and nothing
    // here does, so a loader that simply opened the path would hang the test instead of refusing.
    ASSERT_EQ(::mkfifo((folder.path() / "fifo.wav").c_str(), 0600), 0);
    for (const char* name : {"missing.wav", "empty.wav", "fifo.wav", "."}) {
        const std::filesystem::path file = folder.path() / name;
        try {
            engine::AudioClip::load(file);
            ADD_FAILURE() << name << " was taken as a sound";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
    EXPECT_FLOAT_EQ(engine::AudioClip::load(kSounds / "music_loop.wav")->length(), 20.0f) << "22050 Hz, 20 s";
}

}  // namespace
}  // namespace reeftest
