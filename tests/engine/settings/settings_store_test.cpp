/*
 * Runs the settings store against real files, mostly in a temporary folder of the test's own, and
 * checks what reaches the disk, what is read back and what is logged. Saving happens behind the
 * caller's back, so a test flushes or destroys the writing store before it looks at the file,
 * often through a second store that stands for the next launch. Log lines are counted as strictly
 * as values, because each kind of trouble may be reported only once. A fifo under the writer's
 * temporary name plays a hanging disk, and a killed child process plays a crash.
 */
#include "engine/core/settings_store.hpp"

#include "engine/core/log.hpp"
#include "support/stuck_disk.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using engine::Log;
using engine::SettingsStore;
using ::testing::HasSubstr;
using reeftest::drainFifo;
using reeftest::Watchdog;
using namespace std::string_literals;

namespace {

// The header the game gives its settings file; the cases below are written with it.
constexpr const char* kGameHeader = "reefrun-settings 1";

// Binary mode keeps line ends and odd bytes exactly as the test gives them. The stream closes on
// return, so a store opened next sees the whole text.
void writeText(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a new folder, so the tests that scan it or count copies see only files of their
// own.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, which is why this is a writable string; afterwards it
        // holds the name of the folder made.
        std::string pattern = (fs::temp_directory_path() / "reef-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / SettingsStore::kFileName;
        log_.setEcho(false);
    }
    // Takes everything with it, including kept copies of damaged files and fifos left behind.
    void TearDown() override { fs::remove_all(dir_); }

    // A fresh store's view of the file, as the next launch of the game would see it.
    struct Reopened {
        std::vector<std::string> logLines;
        // Empty when the key is missing, which keeps that apart from a stored 0.
        std::optional<int> value;
    };
    // Shows only what is on the disk now, so flush or destroy the writing store first. It has a
    // log of its own: warnings from this reading go into the result and leave `log_` as it was.
    Reopened reopen(std::string_view key) const {
        Log log;
        log.setEcho(false);
        SettingsStore store(file_, &log, kGameHeader);
        std::optional<int> value;
        if (store.hasKey(key)) value = store.getInt(key);
        return {log.lines(), value};
    }

    fs::path dir_;
    // A test may point this into a subfolder, but it must stay below `dir_` to be cleaned up.
    fs::path file_;
    Log log_;
};

TEST_F(SettingsStoreTest, ValuesSurviveIntoTheNextStoreWhateverTheKey) {
    // The keys are chosen to look like parts of the file format: separators, escapes, line breaks,
    // the end line and the header itself. Each has to be written so that the reader cannot take it
    // for structure.
    const std::vector<std::pair<std::string, int>> entries = {
        {"DeathCount", 3},
        {"HighScore", INT_MAX},
        {"MusicToggle", 0},
        {"HasRated", INT_MIN},
        {"", -1},
        {"a=b", 5},
        {"=", 6},
        {"back\\slash\\", 7},
        {"\\x41", 8},
        {"two\nlines", 9},
        {"tab\tand\rreturn", 10},
        {"nul\0inside"s, 11},
        {"\x7f", 12},
        {"end", 13},
        {"reefrun-settings 1", 14},
        {"caf\xc3\xa9 \xf0\x9f\x90\x9f", 15},
        {" spaced ", 16},
    };
    {
        // There is no flush here: leaving the scope must be enough to get the values saved.
        SettingsStore store(file_, &log_, kGameHeader);
        for (const auto& [key, value] : entries) store.setInt(key, value);
    }
    Log log;
    log.setEcho(false);
    SettingsStore reopened(file_, &log, kGameHeader);
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(reopened.hasKey(key)) << key;
        // The default 777 is none of the stored values, so a lost key cannot pass as a match.
        EXPECT_EQ(reopened.getInt(key, 777), value) << key;
    }
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(log_.lines().empty());
    // People read and edit this file by hand: plain keys stay plain.
    EXPECT_THAT(readText(file_), HasSubstr("\nDeathCount=3\n"));
}

// The header is the program's: another program's file reads as damaged.
TEST_F(SettingsStoreTest, TheFileStartsWithTheProgramsHeaderAndAnotherHeaderReadsAsDamaged) {
    {
        SettingsStore store(file_, &log_, "kelpkingdom-settings 1");
        store.setInt("HighScore", 9);
    }
    // A search from the back limited to position 0 finds the text only at the very start of the
    // file.
    EXPECT_EQ(readText(file_).rfind("kelpkingdom-settings 1\n", 0), 0u);
    Log log;
    log.setEcho(false);
    SettingsStore game(file_, &log, kGameHeader);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr("not a settings header"));
}

TEST_F(SettingsStoreTest, MissingFileIsEmptyAndSilentAndStaysUncreatedUntilAWrite) {
    SettingsStore store(file_, &log_, kGameHeader);
    EXPECT_FALSE(store.hasKey("HighScore"));
    EXPECT_EQ(store.getInt("HighScore"), 0);
    EXPECT_EQ(store.getInt("MusicToggle", 1), 1);
    // A flush with nothing changed must not create the file.
    store.flush();
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsStoreTest, OverwriteAndDeleteReachTheFile) {
    {
        SettingsStore store(file_, &log_, kGameHeader);
        store.setInt("HighScore", 4);
        store.setInt("HighScore", 9);
        store.setInt("HasRated", 1);
        EXPECT_EQ(store.getInt("HighScore"), 9);
        // Lets `reopen` see the value while this store is still open. The deletion below gets no
        // flush and relies on the end of the scope.
        store.flush();
        EXPECT_EQ(reopen("HighScore").value, 9);
        store.deleteKey("HasRated");
        EXPECT_FALSE(store.hasKey("HasRated"));
        EXPECT_EQ(store.getInt("HasRated", -5), -5);
    }
    EXPECT_EQ(reopen("HighScore").value, 9);
    EXPECT_EQ(reopen("HasRated").value, std::nullopt);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsStoreTest, EmptyPathKeepsValuesInMemoryOnly) {
    // An empty path means no file at all, so flushing is silent and the values last only as long
    // as the store.
    SettingsStore store({}, &log_, kGameHeader);
    store.setInt("DeathCount", 2);
    store.flush();
    EXPECT_EQ(store.getInt("DeathCount"), 2);
    store.deleteKey("DeathCount");
    EXPECT_FALSE(store.hasKey("DeathCount"));
    EXPECT_TRUE(store.file().empty());
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsStoreTest, CreatesMissingFolders) {
    // Neither "a" nor "b" exists yet; both have to be made before the first save can succeed.
    file_ = dir_ / "a" / "b" / SettingsStore::kFileName;
    {
        SettingsStore store(file_, &log_, kGameHeader);
        store.setInt("HighScore", 12);
    }
    EXPECT_EQ(reopen("HighScore").value, 12);
    EXPECT_TRUE(log_.lines().empty());
}

// One broken file and what may still be read from it. An empty optional means the key must be
// absent, not that it reads as 0.
struct Damage {
    const char* name;
    std::string text;
    std::optional<int> highScore;   // read from the whole "HighScore=3" line, when it is one
    std::optional<int> deathCount;  // its good, whole line is read too
};

TEST_F(SettingsStoreTest, DamagedFileIsKeptBesideTheNewOneWhichHoldsWhatCouldBeReadSaidInOneWarning) {
    // Good lines survive their damaged neighbours. In "number too big" 2147483648 is one above the
    // largest int, so that line is dropped and HighScore stays 3. In "key twice" the first value,
    // 3, wins over 4 and DeathCount after it is still read. Windows line ends spoil every line,
    // since "3\r" is not a number. An empty file counts as damaged, while a missing one does not.
    const std::vector<Damage> damages = {
        {"binary garbage", "\x89PNG\r\n\x1a\n\0\0HighScore=3\n\xff\xfe"s, {}, {}},
        {"empty", "", {}, {}},
        {"other version", "reefrun-settings 2\nHighScore=3\nend\n", 3, {}},
        {"no header", "HighScore=3\nend\n", 3, {}},
        {"windows line ends", "reefrun-settings 1\r\nHighScore=3\r\nend\r\n", {}, {}},
        {"cut after a line", "reefrun-settings 1\nHighScore=3\n", 3, {}},
        {"cut inside a line", "reefrun-settings 1\nHighScore=3\nDeathCount=1", 3, {}},
        {"word for a number", "reefrun-settings 1\nHighScore=3\nDeathCount=three\nend\n", 3, {}},
        {"number too big", "reefrun-settings 1\nHighScore=3\nDeathCount=2147483648\nend\n", 3, {}},
        {"number too small", "reefrun-settings 1\nHighScore=3\nDeathCount=-2147483649\nend\n", 3, {}},
        {"junk after a number", "reefrun-settings 1\nHighScore=3\nDeathCount=12abc\nend\n", 3, {}},
        {"no number", "reefrun-settings 1\nHighScore=3\nDeathCount=\nend\n", 3, {}},
        {"plus sign", "reefrun-settings 1\nHighScore=3\nDeathCount=+1\nend\n", 3, {}},
        {"no equals sign", "reefrun-settings 1\nHighScore=3\nDeathCount 1\nend\n", 3, {}},
        {"key twice", "reefrun-settings 1\nHighScore=3\nHighScore=4\nDeathCount=2\nend\n", 3, 2},
        {"unknown escape", "reefrun-settings 1\nHighScore=3\nDeath\\qCount=1\nend\n", 3, {}},
        {"short hex escape", "reefrun-settings 1\nHighScore=3\nDeath\\x4=1\nend\n", 3, {}},
        {"raw control byte", "reefrun-settings 1\nHighScore=3\nDe\0ath=1\nend\n"s, 3, {}},
        {"lines after the end", "reefrun-settings 1\nHighScore=3\nend\nDeathCount=1\n", 3, 1},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Copies kept for earlier cases must go, or the count of copies below would include them.
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        writeText(file_, damage.text);
        log_.clearLines();
        {
            SettingsStore store(file_, &log_, kGameHeader);
            // Asks `hasKey` first, because `getInt` would turn a missing key into 0.
            EXPECT_EQ(store.hasKey("HighScore") ? std::optional(store.getInt("HighScore")) : std::nullopt, damage.highScore);
            EXPECT_EQ(store.hasKey("DeathCount") ? std::optional(store.getInt("DeathCount")) : std::nullopt,
                      damage.deathCount);
            ASSERT_EQ(log_.lines().size(), 1u);
            // Each key that was read adds one, so "key twice" expects "2 values" and "no header"
            // expects "1 value". With nothing read the warning says "0 values".
            const std::size_t read = std::size_t(damage.highScore.has_value() + damage.deathCount.has_value());
            EXPECT_THAT(log_.lines()[0], HasSubstr(file_.string() + " is damaged ("));
            EXPECT_THAT(log_.lines()[0], HasSubstr("kept it as " + file_.string() + ".damaged-"));
            EXPECT_THAT(log_.lines()[0], HasSubstr("read the " + std::to_string(read) + (read == 1 ? " value" : " values")));
        }
        // Counted again once the store is closed: putting a whole file in the damaged one's place
        // must not log anything more.
        EXPECT_EQ(log_.lines().size(), 1u);
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            // The name goes on after this prefix with a part the test does not know, so the copy
            // is found by scanning the folder.
            if (entry.path().filename().string().starts_with("settings.txt.damaged-2")) copies.push_back(entry.path());
        }
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readText(copies[0]), damage.text) << "the damaged file is kept as it was";
        const Reopened next = reopen("HighScore");
        EXPECT_TRUE(next.logLines.empty()) << "the new file is whole, even with nothing written since";
        EXPECT_EQ(next.value, damage.highScore);
    }
}

// A file of valid keys beyond any game's settings, and one of 8 GB (sparse, so the test costs no
// disk) that a read would take seconds and all the memory for: refused by their size, unread.
TEST_F(SettingsStoreTest, AFileAboveTheLargestSettingsIsDamagedKeptAsItWasAndTheDefaultsAreUsed) {
    struct Case {
        const char* name;
        std::size_t keys;     // bytes of valid keys written, before the end line
        std::uintmax_t size;  // then grown to this size with zeros; 0: as written
    };
    // The first file is too large by its text alone: 2u << 20 is 2097152 bytes, above the limit of
    // 1 MB. The second holds little more than 100 bytes of text and becomes too large only by
    // being grown.
    for (const Case c : {Case{"two megabytes of valid keys", 2u << 20, 0}, Case{"eight gigabytes", 100, std::uintmax_t(8) << 30}}) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        std::string text = std::string(kGameHeader) + "\nHighScore=3\n";
        // The bound is the length of the text in bytes, not the number of keys.
        for (int key = 0; text.size() < c.keys; ++key) text += "Key" + std::to_string(key) + "=1\n";
        writeText(file_, text + "end\n");
        if (c.size) fs::resize_file(file_, c.size);
        // Taken before a store opens the file, since the store then puts a small one in its place.
        const std::uintmax_t size = fs::file_size(file_);
        log_.clearLines();
        {
            SettingsStore store(file_, &log_, kGameHeader);
            // The HighScore line is good and near the start, yet it is not read: a file refused
            // for its size gives no values, unlike a small damaged one.
            EXPECT_FALSE(store.hasKey("HighScore"));
            ASSERT_EQ(log_.lines().size(), 1u);
            EXPECT_THAT(log_.lines()[0], HasSubstr(file_.string() + " is damaged (larger than 1 MB)"));
            EXPECT_THAT(log_.lines()[0], HasSubstr("kept it as " + file_.string() + ".damaged-"));
            EXPECT_THAT(log_.lines()[0], HasSubstr("started from the defaults"));
        }
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().starts_with("settings.txt.damaged-2")) copies.push_back(entry.path());
        }
        ASSERT_EQ(copies.size(), 1u);
        // Sizes are compared and not contents, since reading the large copy would cost the very
        // memory the limit is there to save.
        EXPECT_EQ(fs::file_size(copies[0]), size) << "the damaged file is kept as it was";
        const Reopened next = reopen("HighScore");
        EXPECT_TRUE(next.logLines.empty()) << "a whole, small file took its place";
        EXPECT_EQ(next.value, std::nullopt);
    }
}

// Read into range, with one warning for each key found outside it, however often it is read.
TEST_F(SettingsStoreTest, ValuesReadIntoTheirRangeWarnOncePerKey) {
    SettingsStore store(file_, &log_, kGameHeader);
    store.setInt("Low", -5);
    store.setInt("High", 12);
    store.setInt("Inside", 3);
    struct Case {
        const char* key;
        int read;
    };
    // The second pass reads the same keys again, so four reads out of range must still leave only
    // two warnings.
    for (int pass = 0; pass < 2; ++pass) {
        // With the range 0 to 10 and the default 7, -5 is raised to 0, 12 is lowered to 10, and 3
        // stays. The missing key gives the default and no warning.
        for (const Case c : {Case{"Low", 0}, Case{"High", 10}, Case{"Inside", 3}, Case{"Missing", 7}}) {
            EXPECT_EQ(store.getIntInRange(c.key, 7, 0, 10), c.read) << c.key;
        }
    }
    EXPECT_EQ(store.getInt("Low"), -5) << "what is stored stays until it is written";
    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_THAT(log_.lines()[0], HasSubstr("Low is -5, outside 0 to 10; reading it as 0"));
    EXPECT_THAT(log_.lines()[1], HasSubstr("High is 12, outside 0 to 10; reading it as 10"));
}

// The first store leaves a whole file behind, which the second round overwrites with garbage
// again. Each round then makes one copy, and the second may not take the name of the first even
// when both fall in the same second.
TEST_F(SettingsStoreTest, TwoDamagedFilesInOneSecondKeepTwoCopies) {
    for (int i = 0; i < 2; ++i) {
        writeText(file_, "garbage\n");
        SettingsStore store(file_, &log_, kGameHeader);
    }
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) copies += entry.path().filename().string().starts_with("settings.txt.damaged-");
    EXPECT_EQ(copies, 2);
}

TEST_F(SettingsStoreTest, UnreadableFileIsReportedOnceAndReadAsEmpty) {
    fs::create_directory(file_);  // a folder where the file should be cannot be read by anyone
    SettingsStore store(file_, &log_, kGameHeader);
    EXPECT_FALSE(store.hasKey("HighScore"));
    ASSERT_EQ(log_.lines().size(), 1u);
    // The message must name the file, so that whoever reads the log can find what is in the way.
    EXPECT_THAT(log_.lines()[0], HasSubstr(file_.string()));
}

TEST_F(SettingsStoreTest, FailedSavesAreLoggedOncePerStreakAndNeverStopTheGame) {
    const fs::path folder = dir_ / "data";
    file_ = folder / SettingsStore::kFileName;
    // A plain file where the folder should be makes every save fail, for root too.
    const auto blockFolder = [&] {
        // Removes a saved file too, so from here on the value lives only in the store's memory.
        fs::remove_all(folder);
        writeText(folder, "not a folder");
    };
    // Opened before the folder is blocked, so that opening it logs nothing and the first line
    // counted below comes from a save.
    SettingsStore store(file_, &log_, kGameHeader);
    blockFolder();

    store.setInt("HighScore", 1);
    store.flush();
    // The flush returns only after the save was tried, so the warning can be counted at once.
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_THAT(log_.lines()[0], HasSubstr(file_.string()));
    store.setInt("HighScore", 2);
    store.flush();
    store.flush();
    // Later failures of the same streak stay silent, while the store goes on giving the newest
    // value.
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(store.getInt("HighScore"), 2);

    // Only the obstacle is removed; the folder itself has to be made again by the save.
    fs::remove(folder);
    store.flush();  // nothing changed since the failure: flush tries again
    EXPECT_EQ(reopen("HighScore").value, 2);
    EXPECT_EQ(log_.lines().size(), 1u);

    blockFolder();
    store.setInt("HighScore", 3);
    store.flush();
    // The save that succeeded in between ended the first streak, so this failure is worth a
    // warning again.
    EXPECT_EQ(log_.lines().size(), 2u);
}

// Counts finished saves: a save ends with the temporary file being renamed onto the settings file,
// which inotify reports as a move into the folder. The descriptor must be non-blocking, because
// the loop ends when `read` finds no more events and fails instead of waiting.
int countRenamesOnto(int inotify, const std::string& name) {
    // The bytes are read as inotify_event records, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[16 * 1024];
    int count = 0;
    for (;;) {
        const auto length = ::read(inotify, buffer, sizeof buffer);
        if (length <= 0) return count;
        // Records vary in length: each is the fixed part plus `len` bytes of padded name, so the
        // step to the next one has to be worked out from the record itself.
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if ((event->mask & IN_MOVED_TO) && event->len > 0 && name == event->name) ++count;
            at += sizeof(inotify_event) + event->len;
        }
    }
}

TEST_F(SettingsStoreTest, WritesReturnWhileTheDiskIsStuckAndCoalesceIntoOneSave) {
    // The writer's temporary file (the settings file's name plus ".tmp") is a fifo: opening it
    // waits for a reader, like a disk that hangs.
    fs::path temporary = file_;
    temporary += ".tmp";
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
    const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify, 0);
    // The watch is set before the store exists, so no rename can be missed.
    ASSERT_GE(::inotify_add_watch(inotify, dir_.c_str(), IN_MOVED_TO), 0);
    {
        SettingsStore store(file_, &log_, kGameHeader);
        // If `setInt` did wait for the disk, the watchdog would free the writer, and the test
        // would fail on the check below instead of hanging.
        Watchdog unstickWriter([&] { drainFifo(temporary); });
        for (int value = 1; value <= 100; ++value) store.setInt("HighScore", value);
        EXPECT_FALSE(unstickWriter.cancel()) << "setInt waited for the disk";
        EXPECT_EQ(store.getInt("HighScore"), 100);

        // The stuck save goes through the fifo (which cannot be synced, so it fails); the next save
        // carries all hundred writes at once.
        Watchdog unstickReader([&] { ::close(::open(temporary.c_str(), O_WRONLY | O_NONBLOCK)); });
        // Reading the fifo lets the writer's open return. The watchdog above covers the opposite
        // case: opening and closing a write end frees a reader that no writer ever joined.
        const std::string stuckSave = drainFifo(temporary);
        EXPECT_FALSE(unstickReader.cancel()) << "the writer never opened " << temporary;
        // Which value this save carries depends on how many writes came before the writer took its
        // snapshot, so only the key is checked.
        EXPECT_THAT(stuckSave, HasSubstr("\nHighScore="));
        store.flush();
        // The stuck save fails before its rename, and the hundred writes share the next save,
        // which leaves exactly one.
        EXPECT_EQ(countRenamesOnto(inotify, SettingsStore::kFileName), 1);
        // The one line is the warning about the stuck save.
        EXPECT_EQ(log_.lines().size(), 1u);
    }
    ::close(inotify);
    EXPECT_EQ(reopen("HighScore").value, 100);
}

// Written by the child, read by the parent after the kill.
struct CrashShared {
    // Set once the child has its store open, so the parent does not count the child's start-up as
    // writing time.
    std::atomic<int> started{0};
    // Set before the value is given to the store, which makes it an upper bound for what the file
    // can hold.
    std::atomic<int> lastWritten{0};
};

// Runs in the forked child and must not return, or the child would carry on with the parent's
// tests. An exception ends it through `_exit`, which skips the exit handlers inherited from the
// parent, and the parent notices that the child was not killed.
[[noreturn]] void writeForever(const fs::path& file, CrashShared& shared) {
    try {
        SettingsStore store(file, nullptr, kGameHeader);
        // Goes on from the value on the disk, so the values grow from round to round and the
        // parent can tell when one was lost.
        int value = store.getInt("HighScore");
        shared.started = 1;
        for (;;) {
            ++value;
            // This order matters: if it came after `setInt`, a kill between the two could leave a
            // value in the file above the recorded one.
            shared.lastWritten = value;
            store.setInt("HighScore", value);
            store.setInt("Echo", -value);
        }
    } catch (...) {
        ::_exit(1);
    }
}

TEST_F(SettingsStoreTest, FileStaysWholeWhenTheGameIsKilledMidWrite) {
    {
        // Gives the first child a whole file with both keys. The store is closed before the fork,
        // because fork copies only the calling thread and a writer thread would be missing in the
        // child.
        SettingsStore store(file_, nullptr, kGameHeader);
        store.setInt("HighScore", 0);
        store.setInt("Echo", 0);
    }
    // MAP_SHARED makes the child's stores visible to the parent and keeps them after the kill;
    // ordinary memory would be separate after the fork.
    void* memory = ::mmap(nullptr, sizeof(CrashShared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* shared = new (memory) CrashShared{};
    // A fixed seed repeats the same delays in every run, though where a kill lands in a save still
    // depends on the scheduler.
    std::mt19937 random(20240);
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
    int before = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        shared->started = 0;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeForever(file_, *shared);
        int status = 0;
        while (!shared->started && ::waitpid(child, &status, WNOHANG) == 0) std::this_thread::yield();
        // Up to 15 milliseconds, so that the kills fall at different stages of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that left through `_exit(1)` fails here, so its error is not taken for a result
        // of the kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writing child died by itself";

        Log log;
        log.setEcho(false);
        SettingsStore store(file_, &log, kGameHeader);
        // A half-written file would be reported as damaged on opening.
        EXPECT_TRUE(log.lines().empty()) << (log.lines().empty() ? "" : log.lines()[0]);
        const int value = store.getInt("HighScore", -1);
        // A kill may lose the newest writes but must not bring back a value older than the one an
        // earlier round found on the disk.
        EXPECT_GE(value, before);
        EXPECT_LE(value, shared->lastWritten.load());
        // Both keys come from one snapshot, taken before or after the second write of a step.
        const int echo = store.getInt("Echo", 1);
        // With the value 8 a snapshot after both writes holds 8 and -8, and one taken between them
        // holds 8 and -7.
        EXPECT_TRUE(echo == -value || echo == -(value - 1)) << value << " " << echo;
        before = value;
    }
    EXPECT_GT(before, 0) << "no child ever got a write to the disk";
    ::munmap(memory, sizeof(CrashShared));
}

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable. The old text is copied first, since changing the
    // environment may invalidate the pointer `getenv` returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was unset before is unset again and not left empty.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, perhaps after someone else had set it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the uses below pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Without HOME the home the user database gives is used, and said: never the current folder, which
// could be anyone's.
TEST(SettingsStoreFolder, FollowsXdgDataHomeThenHomeThenTheUsersHomeFolderAndSaysSo) {
    // Comes from the user database and not from HOME, so it stays right while the cases change the
    // environment.
    const fs::path own = fs::path(::getpwuid(::getuid())->pw_dir) / ".local" / "share" / "reefrun";
    const std::string said = "HOME is not set: settings go to " + own.string();
    struct Case {
        const char* dataHome;
        const char* home;
        fs::path expected;
        std::string note;
    };
    // An empty variable counts as unset, and a relative XDG_DATA_HOME is passed over in favour of
    // HOME. The note appears only when the user database had to be asked: in the last case HOME is
    // missing too, but XDG_DATA_HOME settles the folder and nothing is said.
    const std::vector<Case> cases = {
        {"/data", "/home/fish", "/data/reefrun", ""},
        {nullptr, "/home/fish", "/home/fish/.local/share/reefrun", ""},
        {"", "/home/fish", "/home/fish/.local/share/reefrun", ""},
        {"relative/data", "/home/fish", "/home/fish/.local/share/reefrun", ""},
        {nullptr, nullptr, own, said},
        {nullptr, "", own, said},
        {"/data", nullptr, "/data/reefrun", ""},
    };
    for (const auto& c : cases) {
        // Both last for one pass of the loop, so each case starts from the real environment.
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        const SettingsStore::Folder folder = SettingsStore::defaultFolder("reefrun");
        EXPECT_EQ(folder.path, c.expected) << (c.dataHome ? c.dataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
        EXPECT_EQ(folder.note, c.note) << (c.dataHome ? c.dataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace

namespace {

TEST_F(SettingsStoreTest, AFileSavedBesideIsWrittenWholeBeforeTheValuesChangedAfterIt) {
    // A fifo in place of the file's temporary name holds the writer on the file beside, like a
    // disk that hangs, while a value is changed after it.
    const fs::path beside = dir_ / "best-run.replay";
    fs::path temporary = beside;
    temporary += ".tmp";
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
    {
        SettingsStore store(file_, &log_, kGameHeader);
        // The writer takes this first and hangs on opening the fifo, so the value set next has to
        // wait behind it.
        store.saveBeside("best-run.replay", "stuck");
        store.setInt("HighScore", 7);
        // Time for a writer that ignored the order to get the value to the disk. A slow machine
        // can only hide such a mistake, not make a correct store fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The settings file does not exist yet, and opening a second store on a missing file does
        // not create it, so this look changes nothing.
        EXPECT_FALSE(reopen("HighScore").value) << "the value went to the disk before the file beside it";
        EXPECT_EQ(drainFifo(temporary), "stuck");  // a fifo cannot be synced: that save fails
        store.flush();
        // The value arrives although the save beside it failed: one failure must not hold up what
        // was queued after it.
        EXPECT_EQ(reopen("HighScore").value, 7);
        store.saveBeside("best-run.replay", "first");
        // Saved twice under one name, the file must end up with the later text.
        store.saveBeside("best-run.replay", "second");
        store.flush();
    }
    EXPECT_EQ(readText(beside), "second");
    const auto& lines = log_.lines();
    ASSERT_EQ(lines.size(), 1u) << "the failed save is one warning";
    EXPECT_THAT(lines[0], HasSubstr("Cannot save " + beside.string()));
    // The last save has used up the temporary name, so not even the fifo is left.
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(SettingsStoreTest, InMemoryAFileSavedBesideIsKeptNowhere) {
    SettingsStore store({}, &log_, kGameHeader);
    // Without a settings file there is no folder to save beside, so the text is dropped without a
    // warning.
    store.saveBeside("best-run.replay", "text");
    store.flush();
    EXPECT_TRUE(fs::is_empty(dir_));
    EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
