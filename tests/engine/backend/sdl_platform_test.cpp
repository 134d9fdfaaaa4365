#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/backend/sdl/sdl_audio.hpp"
#include "engine/backend/sdl/sdl_platform.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/camera.hpp"
#include "support/headless.hpp"
#include "support/test_folder.hpp"
#include "support/wav_bytes.hpp"

namespace reeftest {
namespace {

// Sets an environment variable for the life of the scope, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before setenv(), which may leave the pointer from getenv() stale.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty()) unsetenv(name_);
        else setenv(name_, old_.c_str(), 1);
    }

private:
    // Only the pointer is kept, so the name has to outlive the scope; the callers pass literals.
    const char* name_;
    std::string old_;
};

// The real SDL platform on SDL's dummy drivers: a window without a display, sound without a
// device, and no events but the ones a test pushes.
class SdlPlatformTest : public HeadlessTest {
protected:
    // With the desktop game's keys: Escape quits, space is a tap.
    SdlPlatformTest() : platform(std::make_unique<engine::SdlPlatform>(runtime(), gameKeys())) {}
    // Static because the constructor calls it while the fixture's members are still being set up.
    static engine::SdlOptions gameKeys() {
        engine::SdlOptions options;
        options.keys = {.escapeQuits = true, .spaceIsPrimary = true};
        return options;
    }
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
    }
    // Events start zeroed, so whatever a test leaves out, such as key repeat, reads as 0.
    SDL_Event key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    SDL_Event window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = Uint8(id);
        return e;
    }
    // Both variables are declared before the platform on purpose: members are built in this order
    // and destroyed in reverse, so the dummy drivers are chosen before SDL starts and stay chosen
    // until the platform is gone.
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<engine::SdlPlatform> platform;
};

// Height is the limit here: 768 * 9 / 16 = 432, well inside the 1024 across.
TEST_F(SdlPlatformTest, PortraitWindowWithSoundOnTheDummyDevice) {
    // The largest 9:16 window on the dummy driver's 1024x768 display.
    EXPECT_EQ(platform->screen().windowSize(), (engine::Vec2{432, 768}));
    EXPECT_NE(runtime().service<engine::AudioBackend>(), nullptr);
    EXPECT_EQ(runtime().service<engine::Screen>(), &platform->screen());
}

TEST_F(SdlPlatformTest, MouseAndSpacePressThePrimaryPointer) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 120;
    down.button.y = 300;
    push(down);
    platform->run(1);
    // Pressed means pressed in the latest frame. It can still be read here because run(1) has
    // returned and no further frame has begun.
    EXPECT_TRUE(runtime().input().primaryDown());
    EXPECT_EQ(runtime().input().pointerPosition(), (engine::Vec2{120, 300}));
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    push(up);
    platform->run(1);
    EXPECT_TRUE(runtime().input().primaryUp());

    // The mouse button has been let go by now, so this press can only come from the key.
    push(key(SDL_KEYDOWN, SDLK_SPACE));
    platform->run(1);
    EXPECT_TRUE(runtime().input().primaryDown());
    EXPECT_EQ(runtime().input().pointerPosition(), (engine::Vec2{120, 300})) << "space presses where the pointer is";
}

// Touches come as fractions of the window; the first finger is the primary pointer, a second one
// is not, and the mouse copy SDL makes of a touch does not press again.
TEST_F(SdlPlatformTest, TheFirstTouchIsThePrimaryPointerInWindowPixels) {
    // Used to turn fractions into pixels: on a 432x768 window the first touch at (0.25, 0.5) lands
    // on (108, 384).
    const engine::Vec2 size = platform->screen().windowSize();
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    push(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    // SDL marks its copy with SDL_TOUCH_MOUSEID. The copy's position is left at 0, 0, so taking it
    // for a real click would also move the pointer into the corner and fail the position check.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    push(copy);
    platform->run(1);
    EXPECT_TRUE(runtime().input().primaryDown());
    EXPECT_EQ(runtime().input().pointerPosition(), (engine::Vec2{0.25f * size.x, 0.5f * size.y}));

    // Both fingers act in the same frame, and the pointer must follow finger 7 alone: half the
    // window, not 0.9 of it.
    push(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    push(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    platform->run(1);
    EXPECT_FALSE(runtime().input().primaryDown()) << "a second finger presses nothing";
    EXPECT_EQ(runtime().input().pointerPosition(), (engine::Vec2{0.5f * size.x, 0.5f * size.y}));

    push(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    platform->run(1);
    EXPECT_FALSE(runtime().input().primaryUp()) << "nor does lifting it";
    // Lifting the finger carries a place of its own, and the pointer ends there: (324, 192) on a
    // 432x768 window.
    push(finger(SDL_FINGERUP, 7, 0.75f, 0.25f));
    platform->run(1);
    EXPECT_TRUE(runtime().input().primaryUp());
    EXPECT_EQ(runtime().input().pointerPosition(), (engine::Vec2{0.75f * size.x, 0.25f * size.y}));
}

TEST_F(SdlPlatformTest, MinimisingAndFocusAreBackgroundAndForeground) {
    struct Case {
        SDL_WindowEventID event;
        engine::AppState state;
    };
    // The states take turns, so each event has to undo what the one before it left.
    const Case cases[] = {{SDL_WINDOWEVENT_MINIMIZED, engine::AppState::Background},
                          {SDL_WINDOWEVENT_RESTORED, engine::AppState::Foreground},
                          {SDL_WINDOWEVENT_FOCUS_LOST, engine::AppState::Background},
                          {SDL_WINDOWEVENT_FOCUS_GAINED, engine::AppState::Foreground}};
    for (const Case& c : cases) {
        push(window(c.event));
        platform->run(1);
        EXPECT_EQ(platform->lifecycle().state(), c.state) << int(c.event);
        // Sound follows the life cycle: muted in the background, heard in the foreground.
        EXPECT_EQ(platform->audio()->muted(), c.state == engine::AppState::Background);
    }
}

TEST_F(SdlPlatformTest, EscapeAsksToQuitAndEndsTheLoop) {
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    // Of the 100 frames allowed only one is run: the loop ends with the frame that took the key.
    EXPECT_EQ(platform->run(100), 1);
    EXPECT_TRUE(runtime().quitRequested());
}

// Without the game's rules the keys are only keys: the engine decides nothing about them.
TEST_F(SdlPlatformTest, WithoutKeyRulesSpaceIsOnlyAKeyAndEscapeDoesNotQuit) {
    // Default options carry no key rules, unlike the fixture's gameKeys().
    platform = std::make_unique<engine::SdlPlatform>(runtime());
    push(key(SDL_KEYDOWN, SDLK_SPACE));
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    platform->run(1);
    EXPECT_TRUE(runtime().input().keyPressed(engine::Key::Space));
    EXPECT_TRUE(runtime().input().keyPressed(engine::Key::Escape));
    EXPECT_FALSE(runtime().input().primaryDown());
    EXPECT_FALSE(runtime().quitRequested());
}

TEST_F(SdlPlatformTest, LoopIsPacedToTheTargetFrameRate) {
    // Twenty frames at 100 a second should take about 0.2 s. A loop that did not wait would finish
    // far below the lower limit, while the upper one leaves room for a busy machine.
    runtime().time().setTargetFrameRate(100);
    const Uint64 start = SDL_GetPerformanceCounter();
    platform->run(20);
    const double seconds = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    EXPECT_GT(seconds, 0.15);
    EXPECT_LT(seconds, 1.0);
}

TEST_F(SdlPlatformTest, TheWindowIsCentredOnTheScreen) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(platform->window(), &x, &y);
    // (1024 - 432) / 2 leaves 296 pixels on either side; the window is as tall as the screen, so y
    // is 0.
    EXPECT_EQ(x, (1024 - 432) / 2);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(platform->windowedWidth(), 432);
    EXPECT_EQ(platform->windowedHeight(), 768);
}

TEST_F(SdlPlatformTest, ARememberedSizeIsKeptWhileItFitsAndTheIconLoads) {
    // Takes the first platform down before the next is built, so the two do not overlap.
    platform.reset();
    engine::SdlOptions options;
    // The last two numbers are the size. 300x600 is not 9:16, so this also shows that a remembered
    // shape is kept as it is.
    options.remembered = {0, 0, 300, 600};
    options.icon = std::filesystem::path(REEF_SOURCE_DIR) / "assets/icons/reefrun.svg";
    platform = std::make_unique<engine::SdlPlatform>(runtime(), options);
    EXPECT_EQ(platform->screen().windowSize(), (engine::Vec2{300, 600}));
    EXPECT_FALSE(logged("no window icon"));

    platform.reset();
    // The width alone rules this size out, and the window falls back to the one worked out from
    // the screen.
    options.remembered = {0, 0, 2000, 600};
    // A missing icon costs one log line; the window still opens.
    options.icon = "no_such_icon.svg";
    platform = std::make_unique<engine::SdlPlatform>(runtime(), options);
    EXPECT_EQ(platform->screen().windowSize(), (engine::Vec2{432, 768})) << "too wide for this screen";
    EXPECT_TRUE(logged("no window icon: no_such_icon.svg"));
}

TEST_F(SdlPlatformTest, ResizingIsRememberedButNotTheFullscreenSize) {
    SDL_SetWindowSize(platform->window(), 360, 640);
    // The new size is taken in while the loop runs, so a frame has to pass before it is read.
    platform->run(1);
    EXPECT_EQ(platform->windowedWidth(), 360);
    platform->setFullscreen(true);
    // This frame gives the platform the chance to see the fullscreen size; the remembered one must
    // still be 360x640.
    platform->run(1);
    EXPECT_TRUE(platform->fullscreen());
    EXPECT_EQ(platform->windowedWidth(), 360);
    EXPECT_EQ(platform->windowedHeight(), 640);
}

TEST_F(SdlPlatformTest, ScreenshotOfTheWindow) {
    object("Camera").addComponent<engine::Camera>().setBackgroundColor({1, 0, 0, 1});
    const reeftest::TestFolder folder("reef-sdl-platform");
    const auto file = folder.path() / "shot.png";
    platform->requestScreenshot(file);
    platform->run(1);
    EXPECT_TRUE(platform->lastScreenshotSucceeded());
    EXPECT_TRUE(std::filesystem::exists(file));
}

// The device opens on its own thread; these play on SDL's dummy device, on its disk device (which
// writes what it plays to a file, so the test hears the mix), or on a driver that is not there.
class SdlAudioTest : public ::testing::Test {
protected:
    SdlAudioTest() { log.setEcho(false); }
    engine::Voice play(engine::SdlAudio& audio, const std::shared_ptr<engine::AudioClip>& clip, bool loop, float volume = 1) {
        return audio.play({*clip, source, volume, loop, !loop});
    }
    static std::shared_ptr<engine::AudioClip> steady(int rate, int frames, int value) {
        return engine::AudioClip::fromBytes("steady", wavBytes(rate, 1, level(frames, value)));
    }
    // Until the disk device has written `bytes` (a few of its buffers), or a few seconds passed.
    void heardAtLeast(std::uintmax_t bytes) const {
        for (int i = 0; i < 500; ++i) {
            std::error_code e;
            if (std::filesystem::file_size(heardFile, e) >= bytes && !e) return;
            SDL_Delay(10);
        }
    }
    // What the disk device wrote, once its audio is gone: stereo 16-bit frames.
    std::vector<std::int16_t> heard() const {
        std::ifstream in(heardFile, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
    static int loudest(const std::vector<std::int16_t>& samples) {
        int most = 0;
        for (const std::int16_t s : samples) most = std::max(most, std::abs(int(s)));
        return most;
    }
    engine::Log log;
    const std::filesystem::path sounds = std::filesystem::path(REEF_SOURCE_DIR) / "assets/sounds";
    std::shared_ptr<engine::AudioClip> music = engine::AudioClip::load(sounds / "music_loop.wav");
    std::shared_ptr<engine::AudioClip> click = engine::AudioClip::load(sounds / "click.wav");  // 0.05 s
    engine::AudioSource source;
    const TestFolder folder{"reef-sdl-audio"};
    const std::filesystem::path heardFile = folder.path() / "heard.raw";
    const ScopedEnv diskFile{"SDL_DISKAUDIOFILE", heardFile.c_str()};
};

TEST_F(SdlAudioTest, NoDeviceMeansOneLogLineAndSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    engine::SdlAudio audio(log);
    // Asked for straight away, before it is known that no device will come.
    const engine::Voice asked = play(audio, music, true);
    audio.waitForDevice();
    EXPECT_EQ(audio.device(), engine::SdlAudio::Device::Off);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Sound is off"), std::string::npos);
    EXPECT_FALSE(audio.isPlaying(asked)) << "what waited for the device is dropped";
    // Once the device is known to be off, play() gives back an empty voice and does not log a
    // second time.
    EXPECT_FALSE(play(audio, music, true));
    EXPECT_EQ(log.lines().size(), 1u);
}

// The title's music is asked for before the device is open: it starts when the device opens, with
// what was done to it meanwhile; a sound stopped meanwhile never starts.
TEST_F(SdlAudioTest, SoundsAskedForWhileTheDeviceOpensStartOnceItIs) {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    struct Case {
        const char* what;
        void (*meanwhile)(engine::SdlAudio&, engine::Voice);
        bool playing, paused;
        int loudest;  // of what the device played
    };
    const Case cases[] = {
        {"nothing", [](engine::SdlAudio&, engine::Voice) {}, true, false, 10000},
        {"quieter", [](engine::SdlAudio& a, engine::Voice v) { a.setVolume(v, 0.5f); }, true, false, 5000},
        {"paused", [](engine::SdlAudio& a, engine::Voice v) { a.pause(v); }, false, true, 0},
        {"paused and resumed", [](engine::SdlAudio& a, engine::Voice v) { a.pause(v); a.resume(v); }, true, false, 10000},
        {"stopped", [](engine::SdlAudio& a, engine::Voice v) { a.stop(v); }, false, false, 0},
    };
    const auto loop = steady(44100, 4410, 10000);
    for (const Case& c : cases) {
        {
            engine::SdlAudio audio(log);
            const engine::Voice voice = play(audio, loop, true);
            ASSERT_TRUE(voice) << c.what;
            c.meanwhile(audio, voice);
            EXPECT_EQ(audio.isPlaying(voice), c.playing) << c.what << ", while the device opens";
            audio.waitForDevice();
            ASSERT_EQ(audio.device(), engine::SdlAudio::Device::Open);
            EXPECT_EQ(audio.isPlaying(voice), c.playing) << c.what;
            EXPECT_EQ(audio.isPaused(voice), c.paused) << c.what;
            heardAtLeast(4 * 4 * engine::SdlAudio::kFramesPerCallback);
            audio.stop(voice);
            EXPECT_FALSE(audio.isPlaying(voice)) << c.what << ", stopped once open";
        }
        EXPECT_EQ(loudest(heard()), c.loudest) << c.what;
    }
    EXPECT_TRUE(log.lines().empty());
}

// A click asked for well before the device opened would be heard late: it is left out. The music
// asked for at the same time still starts.
TEST_F(SdlAudioTest, AOneShotThatWouldHaveEndedByTheTimeTheDeviceOpensIsLeftOut) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::SdlAudio audio(log);
    const engine::Voice late = play(audio, click, false);
    const engine::Voice loop = play(audio, music, true);
    SDL_Delay(Uint32(click->length() * 1000) + 20);
    audio.waitForDevice();
    EXPECT_FALSE(audio.isPlaying(late));
    EXPECT_TRUE(audio.isPlaying(loop));
}

// What the device plays is the sum of the voices, each as long as its clip: a 22.05 kHz clip
// lasts twice its frames at the device's 44.1 kHz, beside another at the device's own rate.
TEST_F(SdlAudioTest, TheDevicePlaysTheSumOfItsVoicesForAsLongAsEachClipLasts) {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const auto slow = steady(22050, 2205, 1000), fast = steady(44100, 1000, 20000);
    {
        engine::SdlAudio audio(log);
        audio.waitForDevice();
        const engine::Voice a = play(audio, slow, false), b = play(audio, fast, false);
        for (int i = 0; i < 500 && (audio.isPlaying(a) || audio.isPlaying(b)); ++i) SDL_Delay(10);
        EXPECT_FALSE(audio.isPlaying(a)) << "a voice that ended reads as not playing";
        EXPECT_FALSE(audio.isPlaying(b));
    }
    const std::vector<std::int16_t> samples = heard();
    const auto count = [&samples](int value) { return std::count(samples.begin(), samples.end(), std::int16_t(value)); };
    EXPECT_EQ(count(21000), 2 * 1000) << "both, for the shorter one's 1000 frames on both sides";
    EXPECT_EQ(count(1000), 2 * (4410 - 1000)) << "the slow one alone for the rest of its 4410 frames";
    EXPECT_EQ(loudest(samples), 21000);
}

// The music is decoded once, at its own 22.05 kHz, and mixed from there: no copy of it at the
// device's rate. It mutes with the rest, pauses and resumes, and plays beside short sounds and
// beside another long clip.
TEST_F(SdlAudioTest, TheMusicPlaysFromItsOwnSamplesBesideOtherSounds) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::SdlAudio audio(log);
    audio.waitForDevice();
    const engine::Voice streamed = play(audio, music, true, 0.5f);
    EXPECT_TRUE(audio.isPlaying(streamed));
    EXPECT_EQ(music->pcm()->rate, 22050);
    audio.setMuted(true);
    EXPECT_TRUE(audio.muted());
    EXPECT_TRUE(audio.isPlaying(streamed)) << "muted, not stopped";
    audio.setMuted(false);
    audio.pause(streamed);
    EXPECT_TRUE(audio.isPaused(streamed));
    EXPECT_FALSE(audio.isPlaying(streamed));
    audio.resume(streamed);
    EXPECT_TRUE(audio.isPlaying(streamed));

    const engine::Voice click1 = play(audio, click, false);
    EXPECT_TRUE(audio.isPlaying(click1)) << "short sounds play beside it";

    std::ifstream in(sounds / "music_loop.wav", std::ios::binary);
    auto other = engine::AudioClip::fromBytes("other", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    const engine::Voice next = play(audio, other, true);
    EXPECT_TRUE(audio.isPlaying(next));
    EXPECT_TRUE(audio.isPlaying(streamed)) << "a second long clip plays beside the first";
    audio.stop(streamed);
    EXPECT_FALSE(audio.isPlaying(streamed));
    EXPECT_TRUE(audio.isPlaying(next)) << "stopping one voice leaves the other";
    audio.stop(next);
    EXPECT_FALSE(audio.isPlaying(next));
}

// A sound file that cannot be decoded is told once, naming it, whenever it is first played, and
// never plays.
TEST_F(SdlAudioTest, AClipThatCannotBeDecodedIsToldOnceAndNotPlayed) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const auto noise = engine::AudioClip::fromBytes("noise", "not a sound at all");
    engine::SdlAudio audio(log);
    const engine::Voice asked = play(audio, noise, true);
    audio.waitForDevice();
    EXPECT_FALSE(audio.isPlaying(asked));
    EXPECT_FALSE(play(audio, noise, false));
    EXPECT_FALSE(play(audio, noise, true));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cannot play sound noise: "), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(play(audio, click, false)) << "other sounds still play";
}

TEST_F(SdlAudioTest, WithoutASoundCardAlsaAddsNoLinesOfItsOwn) {
    ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    ::testing::internal::CaptureStderr();
    // Built after the capture of stderr begins, so that whatever is printed while the device opens
    // on its thread is caught.
    engine::SdlAudio audio(log);
    audio.waitForDevice();
    // Read before either skip, so that stderr is given back on each way out of the test.
    const std::string printed = ::testing::internal::GetCapturedStderr();
    if (audio.device() == engine::SdlAudio::Device::Open) GTEST_SKIP() << "this machine has a sound card";
    // The log line does not name ALSA when the failure has another cause, such as an SDL built
    // without that driver, and then there is nothing to test.
    if (log.lines().empty() || log.lines()[0].find("ALSA") == std::string::npos) GTEST_SKIP() << "no ALSA here";
    // The ALSA library reports errors on stderr by itself; the failure should show only as the one
    // line in the log.
    EXPECT_EQ(printed, "");
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace reeftest
