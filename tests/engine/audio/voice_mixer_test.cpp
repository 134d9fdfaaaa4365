/*
 * Checks the mixing of several voices into one stereo 16-bit stream, sample by sample, and the
 * decoding of WAV bytes that feeds it. Clips are made in memory at constant or hand-picked levels,
 * started on numbered voices, and pulled through the mixer in blocks; because a voice's position
 * carries over from one block to the next, the order and size of the blocks decide the expected
 * values. The last test writes whole and damaged files and loads them, with no mixer involved.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/voice_mixer.hpp"
#include "support/test_folder.hpp"
#include "support/wav_bytes.hpp"

namespace reeftest {
namespace {

using engine::VoiceMixer;

std::shared_ptr<engine::AudioClip> clip(int rate, int channels, const std::vector<int>& samples, int bits = 16) {
    return engine::AudioClip::fromBytes("made", wavBytes(rate, channels, samples, bits));
}

// `frames` stereo frames of the mix, left then right.
std::vector<std::int16_t> mixed(VoiceMixer& mixer, int frames) {
    // Filled with a value no test expects, so that a sample the mixer leaves unwritten is not
    // mistaken for silence.
    std::vector<std::int16_t> out(std::size_t(2 * frames), 12345);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, TwoVoicesSumAtTheirVolumesAndTheSumIsClampedNotWrapped) {
    struct Case {
        int a, b;
        float volumeA, volumeB;
        int heard;
    };
    // Each sample is a * volumeA + b * volumeB, then held to 16 bits: 20000 * 0.5 - 4000 is 6000,
    // while 30000 + 30000 is 60000 and becomes 32767, where plain wrapping would give -5536.
    const Case cases[] = {
        {10000, 12000, 1, 1, 22000},
        {20000, -4000, 0.5f, 1, 6000},
        {20000, 8000, 0.25f, 0, 5000},
        {30000, 30000, 1, 1, 32767},
        {-30000, -30000, 1, 1, -32768},
        {32767, 32767, 1, 0.5f, 32767},
    };
    for (const Case& c : cases) {
        const auto a = clip(44100, 1, level(200, c.a));
        const auto b = clip(44100, 1, level(200, c.b));
        VoiceMixer mixer;
        mixer.start(0, a->pcm(), c.volumeA, false);
        mixer.start(1, b->pcm(), c.volumeB, false);
        const std::vector<std::int16_t> out = mixed(mixer, 100);
        for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], c.heard) << c.a << " + " << c.b << ", sample " << i;
    }
}

// A clip of 100 frames of one level at the output's rate, through what a game does to a voice.
TEST(VoiceMixer, AVoicePlaysOnceOrLoopsPausesStopsAndMutesInPlace) {
    constexpr int kLevel = 8000;
    struct Step {
        void (*act)(VoiceMixer&);
        int frames;
        int sounding;  // frames of the clip's level, first; the rest silent
        bool active;   // afterwards
    };
    struct Case {
        const char* what;
        bool loop;
        std::vector<Step> steps;
    };
    const auto nothing = [](VoiceMixer&) {};
    // The clip is 100 frames long. Played once in blocks of 64, it gives 64 and then the remaining
    // 36. Pausing holds the position, so 50 frames are left after the silence; muting does not, so
    // 60 unheard frames leave 40. At volume zero the voice also runs to its end and is no longer
    // active.
    const Case cases[] = {
        {"once", false, {{nothing, 64, 64, true}, {nothing, 64, 36, false}, {nothing, 64, 0, false}}},
        {"looping", true, {{nothing, 250, 250, true}, {nothing, 250, 250, true}}},
        {"paused, then resumed where it was",
         false,
         {{nothing, 50, 50, true},
          {[](VoiceMixer& m) { m.setPaused(0, true); }, 100, 0, true},
          {[](VoiceMixer& m) { m.setPaused(0, false); }, 100, 50, false}}},
        {"stopped", true, {{nothing, 10, 10, true}, {[](VoiceMixer& m) { m.stop(0); }, 100, 0, false}}},
        {"muted, it plays on unheard",
         false,
         {{[](VoiceMixer& m) { m.setMuted(true); }, 60, 0, true},
          {[](VoiceMixer& m) { m.setMuted(false); }, 100, 40, false}}},
        {"at no volume", false, {{[](VoiceMixer& m) { m.setVolume(0, 0); }, 100, 0, false}}},
    };
    const auto sound = clip(44100, 1, level(100, kLevel));
    for (const Case& c : cases) {
        VoiceMixer mixer;
        mixer.start(0, sound->pcm(), 1, c.loop);
        int step = 0;
        for (const Step& s : c.steps) {
            s.act(mixer);
            const std::vector<std::int16_t> out = mixed(mixer, s.frames);
            // Counts only the unbroken run at the start of the block. Zeros are counted after it,
            // two to a frame, so sound returning later in the block fails the second check: 36
            // sounding of 64 must leave 56 zeros.
            int sounding = 0;
            while (sounding < s.frames && out[std::size_t(2 * sounding)] == kLevel && out[std::size_t(2 * sounding + 1)] == kLevel) ++sounding;
            int silent = 0;
            for (std::size_t i = std::size_t(2 * sounding); i < out.size(); ++i) silent += out[i] == 0;
            EXPECT_EQ(sounding, s.sounding) << c.what << ", step " << step;
            EXPECT_EQ(silent, 2 * (s.frames - sounding)) << c.what << ", step " << step << ": the rest is silence";
            EXPECT_EQ(mixer.active(0), s.active) << c.what << ", step " << step;
            ++step;
        }
    }
}

// A clip at another rate than the output's is resampled as it plays: it lasts as long in time,
// mono comes out on both sides, and a loop runs on across its loop point without a gap.
TEST(VoiceMixer, AClipAtAnotherRateKeepsItsLengthInTime) {
    constexpr int kFrames = 2205;
    constexpr int kLevel = 1000;
    struct Case {
        int clipRate, outputRate;
    };
    for (const Case c : {Case{22050, 44100}, Case{44100, 44100}, Case{22050, 48000}, Case{48000, 44100}, Case{44100, 22050}}) {
        const auto sound = clip(c.clipRate, 1, level(kFrames, kLevel));
        // The length in output frames: 2205 at 22050 Hz is a tenth of a second, 4410 frames at
        // 44100 Hz and 4800 at 48000 Hz. It need not be whole, 2205 frames from 44100 to 22050 Hz
        // being 1102.5, hence the tolerance of one frame below.
        const double expected = double(kFrames) * c.outputRate / c.clipRate;
        for (const bool loop : {false, true}) {
            VoiceMixer mixer;
            mixer.setOutputRate(c.outputRate);
            mixer.start(0, sound->pcm(), 1, loop);
            const int frames = int(expected) * 3;
            const std::vector<std::int16_t> out = mixed(mixer, frames);
            int sounding = 0;
            while (sounding < frames && out[std::size_t(2 * sounding)] == kLevel && out[std::size_t(2 * sounding + 1)] == kLevel) ++sounding;
            const std::string what = std::to_string(c.clipRate) + " Hz into " + std::to_string(c.outputRate) + (loop ? ", looping" : "");
            if (loop) {
                EXPECT_EQ(sounding, frames) << what << ": no gap at the loop point";
                EXPECT_TRUE(mixer.active(0)) << what;
            } else {
                EXPECT_NEAR(sounding, expected, 1.0) << what;
                EXPECT_FALSE(mixer.active(0)) << what;
            }
        }
    }
    EXPECT_EQ(clip(22050, 1, level(kFrames, kLevel))->pcm()->rate, 22050) << "the clip itself is left at its rate";
}

TEST(VoiceMixer, ResamplingGoesInASlopeBetweenFramesAndAStereoClipKeepsItsSides) {
    const auto ramp = clip(22050, 1, {0, 10000, 10000});
    VoiceMixer mixer;
    mixer.start(0, ramp->pcm(), 1, false);
    // The clip has half the mixer's rate, so output frames fall at clip positions 0, 0.5 and 1:
    // the middle one is halfway between 0 and 10000.
    EXPECT_EQ(mixed(mixer, 3), (std::vector<std::int16_t>{0, 0, 5000, 5000, 10000, 10000}));

    const auto sides = clip(44100, 2, {3000, -3000, 3000, -3000});
    mixer.start(1, sides->pcm(), 1, false);
    // The ramp goes on at positions 1.5, 2 and 2.5; past its last frame it holds 10000. The stereo
    // clip adds 3000 on the left and takes 3000 off the right for its two frames, then is over,
    // which leaves the ramp alone in the third.
    EXPECT_EQ(mixed(mixer, 3), (std::vector<std::int16_t>{13000, 7000, 13000, 7000, 10000, 10000}));
}

// A voice started without its samples waits where it is, silent, until it has them.
TEST(VoiceMixer, AVoiceWaitingForItsSamplesKeepsWhatWasDoneToIt) {
    const auto sound = clip(44100, 1, level(100, 4000));
    VoiceMixer mixer;
    mixer.start(0, nullptr, 0.5f, false);
    EXPECT_EQ(mixed(mixer, 50), std::vector<std::int16_t>(100, 0));
    EXPECT_TRUE(mixer.active(0));
    mixer.setSamples(0, *sound->pcm());
    EXPECT_EQ(mixed(mixer, 100), std::vector<std::int16_t>(200, 2000)) << "from its start, at the volume it was given";
    EXPECT_EQ(mixer.freeVoice(), 0) << "and its place is free once it ended";
}

TEST(VoiceMixer, EveryVoiceInUseLeavesNoneFree) {
    const auto sound = clip(44100, 1, level(100, 10));
    VoiceMixer mixer;
    for (int i = 0; i < VoiceMixer::kVoices; ++i) {
        ASSERT_EQ(mixer.freeVoice(), i);
        mixer.start(i, sound->pcm(), 1, true);
    }
    EXPECT_EQ(mixer.freeVoice(), -1);
    mixer.stop(7);
    EXPECT_EQ(mixer.freeVoice(), 7);
}

// A chunk of another kind, of an odd length (so padded), between the format and the samples.
std::string withChunkBeforeTheSamples(std::string wav) {
    // The chunk's length is 3 as a little-endian 32-bit number; the zero after "abc" pads it to an
    // even size and is not counted, so 12 bytes are added.
    const std::string list = std::string("LIST") + char(3) + std::string(3, '\0') + "abc" + '\0';
    // Offset 36 is where a plain WAV's data chunk begins: 12 bytes of RIFF header and 24 of format
    // chunk.
    wav.insert(36, list);
    const std::uint32_t riff = std::uint32_t(wav.size() - 8);
    for (int i = 0; i < 4; ++i) wav[std::size_t(4 + i)] = char((riff >> (8 * i)) & 0xff);
    return wav;
}

// What is played must be a WAV file that is whole; anything else is refused, naming the file,
// and other sample sizes come out as 16 bits.
TEST(AudioClipDecoding, AFileThatIsNoWholeWavIsRefusedNamingIt) {
    std::ifstream in(std::filesystem::path(REEF_SOURCE_DIR) / "assets/sounds/thrust.wav", std::ios::binary);
    const std::string thrust{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    struct Case {
        const char* file;
        std::string bytes;
        int firstSample;  // decoded, 16 bits (give or take one); or -1: refused
    };
    // Cutting at 30 ends inside the format chunk, and at 44 right before the first sample. The
    // expected value for thrust.wav is put together from bytes 44 and 45, low byte first, so that
    // asset has to keep a plain 44-byte header.
    const Case cases[] = {
        {"noise.wav", "this is not a sound file at all, only words", -1},
        {"cut.wav", thrust.substr(0, thrust.size() / 2), -1},
        {"header.wav", thrust.substr(0, 30), -1},
        {"no-data.wav", thrust.substr(0, 44), -1},
        {"thrust.wav", thrust, int(std::int16_t(std::uint16_t(std::uint8_t(thrust[44])) | std::uint16_t(std::uint8_t(thrust[45]) << 8)))},
        {"eight-bits.wav", wavBytes(8000, 1, {64, -64}, 8), 64 * 256},
        {"stereo.wav", wavBytes(22050, 2, {-1234, 4321}), -1234},
        {"with-a-list.wav", withChunkBeforeTheSamples(wavBytes(44100, 1, {777, 0})), 777},
        {"list-cut-short.wav", withChunkBeforeTheSamples(wavBytes(44100, 1, {777, 0})).substr(0, 40), -1},
    };
    const TestFolder folder("reef-clip-decoding");
    for (const Case& c : cases) {
        const std::filesystem::path file = folder.path() / c.file;
        std::ofstream(file, std::ios::binary) << c.bytes;
        // Bytes that cannot be decoded do not make load() throw: it returns a clip with no
        // samples, length zero and the reason in problem().
        const auto sound = engine::AudioClip::load(file);
        const engine::Pcm* pcm = sound->pcm();
        if (c.firstSample == -1) {
            EXPECT_EQ(pcm, nullptr) << c.file;
            EXPECT_NE(sound->problem().find("cannot play sound " + file.string() + ": "), std::string::npos) << sound->problem();
            EXPECT_EQ(sound->length(), 0.0f) << c.file;
        } else {
            ASSERT_NE(pcm, nullptr) << c.file << ": " << sound->problem();
            EXPECT_NEAR(pcm->samples[0], c.firstSample, 1) << c.file;
            EXPECT_TRUE(sound->problem().empty()) << c.file;
            EXPECT_GT(sound->length(), 0.0f) << c.file;
        }
    }
}

}  // namespace
}  // namespace reeftest
