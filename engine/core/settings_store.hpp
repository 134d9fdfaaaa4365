#pragma once
// Persistent integers by string key (the game's stored settings).
//
// Reads and writes happen on the main thread against an in-memory table. A write never blocks the
// frame on the disk: it marks the table dirty and a background thread hands a snapshot to the
// store's writer (settings_writer.hpp; by default a temporary file, flushed and renamed over the old
// one, so the file on disk is always a whole old or a whole new version). When the game goes to the
// background the platform asks for a flush without waiting (`requestFlush`); when it quits, `flush`
// waits for the current values to be in lasting storage. A damaged file is reported once
// through the log: its whole, well-formed lines are read, it is kept beside the new file under a
// name with the time ("settings.txt.damaged-20250101T120000Z"), and the new file is written at once
// with what was read. A failed save is logged once until a save succeeds again, and
// is delivered from the main thread by the next change or flush. All calls come from the main thread.
//
// Files that go with the values (a game's best run with its best score) are saved beside the file
// by the same writer, the same way, and before any value changed after them.
//
// Where there are no threads (the page), each change is saved in place, into the page's own file
// system, which is in memory.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/settings_writer.hpp"

namespace engine {

class Log;

class SettingsStore {
public:
    // An empty path keeps the values in memory only. `log` may be null. `header` is the file's
    // first line, which names the program and the format's version ("mygame-settings 1"); a file
    // with another first line reads as damaged. `writer` saves the text (null: a FileSettingsWriter
    // of `file`); the file is what is read at start.
    explicit SettingsStore(std::filesystem::path file = {}, Log* log = nullptr, std::string header = kDefaultHeader,
                           std::unique_ptr<SettingsWriter> writer = nullptr);
    ~SettingsStore();  // flushes
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const;
    // The stored value brought into lowest..highest: one outside (a file edited by hand, or kept
    // by another version) reads as the nearest bound, with one warning per key.
    int getIntInRange(std::string_view key, int defaultValue, int lowest, int highest) const;
    void setInt(std::string_view key, int value);
    // Told of every setInt, on the main thread (the trace writer listens here).
    void setWriteObserver(std::function<void(std::string_view key, int value)> observer) {
        writeObserver_ = std::move(observer);
    }
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    // Has the writer save what is not saved yet, try a failed save once more (the disk may have
    // recovered) and persist the result; returns at once, however long the disk takes.
    void requestFlush();
    // The same, and waits until it is done.
    void flush();

    // Saves `text` whole (or not at all) as the file `name` beside the settings file, before the
    // values changed after this call reach the disk; a later text for the same name replaces one
    // not yet written. A save that fails is one warning. In memory only, nothing is kept.
    void saveBeside(std::string_view name, std::string text);

    const std::filesystem::path& file() const { return file_; }
    // Where this user's settings of `program` go: $XDG_DATA_HOME/<program>, else
    // $HOME/.local/share/<program>, else the same under the home folder the user database gives
    // (a service or `env -i` may start the game without HOME), else nowhere: the settings then stay
    // in memory. `note` says what the player should hear about it, or is empty.
    struct Folder {
        std::filesystem::path path;  // empty: in memory only
        std::string note;
    };
    static Folder defaultFolder(std::string_view program);
    static constexpr const char* kDefaultHeader = "settings 1";
    static constexpr const char* kFileName = "settings.txt";
    // A file above this size is damaged, not read: tens of thousands of keys, where a game keeps tens.
    static constexpr std::size_t kLargestFile = std::size_t(1) << 20;

private:
    std::function<void(std::string_view, int)> writeObserver_;
    mutable std::set<std::string, std::less<>> warnedOutOfRange_;
    using Table = std::map<std::string, int, std::less<>>;

    void load();
    void markChanged();
    void writerLoop();
    void writeBeside(const std::vector<std::pair<std::string, std::string>>& files);
    // On the writer thread, with mutex_ held by `lock`, which they release while the writer works.
    void save(std::unique_lock<std::mutex>& lock);
    bool inPlace() const;  // no writer thread (the page): each change saves itself
    void saveInPlace();
    void persist(std::unique_lock<std::mutex>& lock);
    // A save's or persist's outcome ("" for success); with mutex_ held.
    void noteOutcome(std::string problem);
    // The log is not thread-safe, so the writer leaves its report for the main thread to deliver.
    void deliverWriterReport();

    std::filesystem::path file_;
    std::string header_;
    Log* log_;
    std::unique_ptr<SettingsWriter> output_;
    // The writer's own, kept from save to save: a save allocates nothing (short keys, files that open).
    Table snapshot_;
    std::string text_;

    // Shared with the writer thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    Table values_;
    std::uint64_t changeVersion_ = 0;   // bumped by every change
    std::uint64_t writtenVersion_ = 0;  // the version of the last attempt to save, good or bad
    bool lastWriteFailed_ = false;
    std::uint64_t flushesAsked_ = 0;
    std::uint64_t flushesDone_ = 0;
    std::string writerReport_;  // first failure of a streak, not yet logged
    std::vector<std::pair<std::string, std::string>> beside_;  // name and text, not yet taken by the writer
    std::vector<std::string> besideReports_;                   // failed saves beside, not yet logged
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace engine
