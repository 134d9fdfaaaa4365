// The stored settings when the game goes to the background, where a phone may end it without a
// word: flushed then, without the frame ever waiting for the disk.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/settings_store.hpp"
#include "engine/core/settings_writer.hpp"
#include "support/stuck_disk.hpp"
#include "support/test_folder.hpp"

namespace reeftest {
namespace {

namespace fs = std::filesystem;
using engine::AppState;

std::unique_ptr<engine::Runtime> runtimeFor(const fs::path& file, std::unique_ptr<engine::SettingsWriter> writer = nullptr) {
    engine::RuntimeOptions options;
    options.settingsFile = file;
    options.settingsWriter = std::move(writer);
    options.echoLog = false;
    return std::make_unique<engine::Runtime>(std::move(options));
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BackgroundFlush, AFrameNeverWaitsForAStuckDiskAndTheSaveItLostIsMadeOnceTheDiskIsBack) {
    TestFolder folder("reef-background-flush");
    const fs::path file = folder.path() / engine::SettingsStore::kFileName;
    fs::path temporary = file;
    temporary += ".tmp";
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);  // the writer hangs opening it

    auto runtime = runtimeFor(file);
    engine::HeadlessPlatform platform(*runtime);
    runtime->settings().setInt("HighScore", 7);
    platform.script().appState(2, AppState::Background);
    {
        Watchdog unstick([&] { drainFifo(temporary); });
        runtime->runFrames(3);
        EXPECT_FALSE(unstick.cancel()) << "a frame waited for the disk";
    }
    ASSERT_EQ(platform.lifecycle().state(), AppState::Background);

    // The disk comes back: the stuck save fails (a fifo cannot be synced), and the flush asked for
    // at the background tries it once more; nothing changes and nobody waits on the store here.
    Watchdog unstickReader([&] { ::close(::open(temporary.c_str(), O_WRONLY | O_NONBLOCK)); });
    drainFifo(temporary);
    EXPECT_FALSE(unstickReader.cancel()) << "the writer never opened " << temporary;
    EXPECT_TRUE(soon([&] { return readText(file).find("\nHighScore=7\n") != std::string::npos; }))
        << "the value never reached the file";
}

// A platform's own writer (a page's storage) hears each move to the background as persist(), after
// what the game stored on its way there.
class RecordingWriter final : public engine::SettingsWriter {
public:
    struct Shared {
        std::mutex mutex;
        std::vector<std::string> calls;  // the text of each write, "beside NAME" and "persist"
    };
    explicit RecordingWriter(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    std::string write(std::string_view text) override { return note(std::string(text)); }
    std::string writeBeside(std::string_view name, std::string_view) override { return note("beside " + std::string(name)); }
    std::string persist() override { return note("persist"); }

private:
    std::string note(std::string call) {
        std::lock_guard lock(shared_->mutex);
        shared_->calls.push_back(std::move(call));
        return {};
    }
    std::shared_ptr<Shared> shared_;
};

TEST(BackgroundFlush, APlatformsOwnWriterPersistsAtEveryMoveToTheBackgroundAfterWhatTheGameStoredThen) {
    TestFolder folder("reef-background-persist");
    auto shared = std::make_shared<RecordingWriter::Shared>();
    auto runtime = runtimeFor(folder.path() / engine::SettingsStore::kFileName, std::make_unique<RecordingWriter>(shared));
    engine::HeadlessPlatform platform(*runtime);
    int backgrounds = 0;
    const auto storeOnLeaving = platform.lifecycle().changed().connect(engine::Delegate<AppState>::lambda([&](AppState state) {
        if (state == AppState::Background) runtime->settings().setInt("Leaving", ++backgrounds);
    }));
    const auto calls = [&] {
        std::lock_guard lock(shared->mutex);
        return shared->calls;
    };
    const auto persists = [&] {
        int n = 0;
        for (const std::string& call : calls()) n += call == "persist";
        return n;
    };

    platform.script().appState(2, AppState::Background);
    platform.script().appState(4, AppState::Foreground);
    platform.script().appState(6, AppState::Background);
    runtime->runFrames(3);
    ASSERT_TRUE(soon([&] { return persists() == 1; }));
    runtime->runFrames(4);
    ASSERT_TRUE(soon([&] { return persists() == 2; }));
    const std::vector<std::string> seen = calls();
    for (std::size_t i = 0, leaving = 0; i < seen.size(); ++i) {
        if (seen[i] != "persist") continue;
        ++leaving;
        ASSERT_GT(i, 0u);
        EXPECT_NE(seen[i - 1].find("\nLeaving=" + std::to_string(leaving) + "\n"), std::string::npos)
            << "persist " << leaving << " came before the value stored on leaving";
    }
}

}  // namespace
}  // namespace reeftest
