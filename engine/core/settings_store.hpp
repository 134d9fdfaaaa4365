#pragma once
// Persistent integers by string key (the game's stored settings).
//
// Reads and writes happen on the main thread against an in-memory table. A write never blocks the
// frame on the disk: it marks the table dirty and a background writer saves a snapshot by writing a
// temporary file, flushing it and renaming it over the old one, so the file on disk is always a
// whole old or a whole new version. `flush` waits for the current values to be on disk; the engine
// calls it when the game goes to the background and when it quits. A damaged file is reported once
// through the log and read as empty.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class Log;

class SettingsStore {
public:
    // An empty path keeps the values in memory only. `log` may be null.
    explicit SettingsStore(std::filesystem::path file = {}, Log* log = nullptr);
    ~SettingsStore();  // flushes
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void flush();

    const std::filesystem::path& file() const { return file_; }
    // The folder for this user's settings: $XDG_DATA_HOME/reefrun, else ~/.local/share/reefrun.
    static std::filesystem::path defaultFolder();
    static constexpr const char* kFileName = "settings.txt";

private:
    void load();
    void writerLoop();
    bool writeSnapshot(const std::map<std::string, int, std::less<>>& snapshot);

    std::filesystem::path file_;
    Log* log_;
    std::map<std::string, int, std::less<>> values_;  // main thread only

    // Shared with the writer thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::map<std::string, int, std::less<>> pending_;
    std::uint64_t pendingVersion_ = 0;
    std::uint64_t writtenVersion_ = 0;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace engine
