#include "engine/core/settings_store.hpp"

#include "engine/core/damaged_copy.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/portable.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// The file reads like this (the first line is the program's header, which says whose file it is);
// the end line tells a whole file from one cut short.
//   mygame-settings 1
//   HighScore=42
//   end
// In keys, '\' and '=' are escaped with '\' and control bytes are written as \xHH.
constexpr std::string_view kEndLine = "end";
constexpr std::string_view kHexDigits = "0123456789abcdef";

void appendEscapedKey(std::string& out, std::string_view key) {
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '=') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xf];
        } else {
            out += c;
        }
    }
}

// Into `out`, reusing its room.
void serialize(std::string& out, std::string_view header, const std::map<std::string, int, std::less<>>& table) {
    out.assign(header);
    out += '\n';
    for (const auto& [key, value] : table) {
        appendEscapedKey(out, key);
        out += '=';
        char number[16];
        out.append(number, std::to_chars(number, number + sizeof number, value).ptr);
        out += '\n';
    }
    out += kEndLine;
    out += '\n';
}

int hexValue(char c) {
    const auto at = kHexDigits.find(c);
    if (at != std::string_view::npos) return static_cast<int>(at);
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits "key=value" into the unescaped key and the value text; returns a problem or "".
std::string splitEntry(std::string_view line, std::string& key, std::string_view& valueText) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '=') {
            valueText = line.substr(i + 1);
            return {};
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "raw control character in a key";
        if (c != '\\') {
            key += c;
            continue;
        }
        if (i + 1 >= line.size()) return "escape cut off";
        const char escaped = line[++i];
        if (escaped == '\\' || escaped == '=') {
            key += escaped;
        } else if (escaped == 'x' && i + 2 < line.size() && hexValue(line[i + 1]) >= 0 && hexValue(line[i + 2]) >= 0) {
            key += static_cast<char>(hexValue(line[i + 1]) * 16 + hexValue(line[i + 2]));
            i += 2;
        } else {
            return "unknown escape";
        }
    }
    return "no '=' between key and value";
}

// Reads every whole, well-formed "key=value" line of the file text into `table` (the first line of
// a key wins); returns the first thing wrong with the file, or "" for a good file.
std::string parse(std::string_view header, std::string_view text, std::map<std::string, int, std::less<>>& table) {
    std::string firstProblem;
    const auto problem = [&firstProblem](std::string what) {
        if (firstProblem.empty()) firstProblem = std::move(what);
    };
    int lineNumber = 0;
    bool ended = false;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (newline == std::string_view::npos) {
            problem(where + "cut off");  // its value may be cut short too: not read
            break;
        }
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (ended) problem(where + "data after the end line");
        if (lineNumber == 1) {
            if (line == header) continue;
            problem(where + "not a settings header");
        }
        if (line == kEndLine) {
            ended = true;
            continue;
        }
        std::string key;
        std::string_view valueText;
        if (auto bad = splitEntry(line, key, valueText); !bad.empty()) {
            problem(where + bad);
            continue;
        }
        int value = 0;
        const char* last = valueText.data() + valueText.size();
        const auto [stop, error] = std::from_chars(valueText.data(), last, value);
        if (valueText.empty() || error != std::errc{} || stop != last) {
            problem(where + "value is not a 32-bit integer");
            continue;
        }
        if (!table.emplace(std::move(key), value).second) problem(where + "key appears twice");
    }
    if (lineNumber == 0) problem("the file is empty");
    if (!ended) problem("the end line is missing");
    return firstProblem;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Log* log, std::string header,
                             std::unique_ptr<SettingsWriter> writer)
    : file_(std::move(file)), header_(std::move(header)), log_(log), output_(std::move(writer)) {
    if (file_.empty()) return;
    if (!output_) output_ = std::make_unique<FileSettingsWriter>(file_);
    load();
    // The writer's room is made here, so its saves in play allocate nothing (until a key is new).
    snapshot_ = values_;
    serialize(text_, header_, snapshot_);
    if constexpr (kHasThreads) {
        writer_ = std::thread([this] { writerLoop(); });
    } else {
        saveInPlace();  // a damaged file is replaced at once
    }
}

SettingsStore::~SettingsStore() {
    if (!writer_.joinable()) return;
    flush();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

int SettingsStore::getIntInRange(std::string_view key, int defaultValue, int lowest, int highest) const {
    const int stored = getInt(key, defaultValue);
    const int value = std::clamp(stored, lowest, highest);
    if (value != stored && log_ && warnedOutOfRange_.emplace(key).second) {
        log_->warning("Stored " + std::string(key) + " is " + std::to_string(stored) + ", outside " +
                      std::to_string(lowest) + " to " + std::to_string(highest) + "; reading it as " + std::to_string(value));
    }
    return value;
}

bool SettingsStore::hasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
}

void SettingsStore::setInt(std::string_view key, int value) {
    if (writeObserver_) writeObserver_(key, value);
    {
        std::lock_guard lock(mutex_);
        const auto found = values_.find(key);
        if (found == values_.end()) {
            values_.emplace(std::string(key), value);
        } else if (found->second != value) {
            found->second = value;
        } else {
            return;  // unchanged: no reason to touch the disk
        }
        markChanged();
    }
    saveInPlace();
    deliverWriterReport();
}

void SettingsStore::deleteKey(std::string_view key) {
    {
        std::lock_guard lock(mutex_);
        const auto found = values_.find(key);
        if (found == values_.end()) return;
        values_.erase(found);
        markChanged();
    }
    saveInPlace();
    deliverWriterReport();
}

void SettingsStore::requestFlush() {
    if (inPlace()) return flush();
    if (!writer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        ++flushesAsked_;
    }
    wake_.notify_one();
    deliverWriterReport();
}

void SettingsStore::flush() {
    if (inPlace()) {
        std::unique_lock lock(mutex_);
        // As the writer thread does: a failed save is tried once more, then what is saved is made
        // to last.
        if (lastWriteFailed_ || writtenVersion_ != changeVersion_) save(lock);
        if (!lastWriteFailed_) persist(lock);
        lock.unlock();
        deliverWriterReport();
        return;
    }
    if (!writer_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        const std::uint64_t asked = ++flushesAsked_;
        wake_.notify_one();
        written_.wait(lock, [&] { return flushesDone_ >= asked; });
    }
    deliverWriterReport();
}

void SettingsStore::saveBeside(std::string_view name, std::string text) {
    if (!writer_.joinable() && !inPlace()) return;
    {
        std::lock_guard lock(mutex_);
        auto waiting = beside_.begin();
        while (waiting != beside_.end() && waiting->first != name) ++waiting;
        if (waiting == beside_.end()) beside_.emplace_back(std::string(name), std::move(text));
        else waiting->second = std::move(text);
        markChanged();
    }
    saveInPlace();
    deliverWriterReport();
}

SettingsStore::Folder SettingsStore::defaultFolder(std::string_view program) {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return {std::filesystem::path(data) / program, {}};
    const auto under = [program](const std::filesystem::path& home) { return home / ".local" / "share" / program; };
    if (const char* home = std::getenv("HOME"); home && *home) return {under(home), {}};
    // The current folder would be anyone's (/, a shared folder): the home the system knows is the
    // one HOME would have named.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir == '/') {
        const std::filesystem::path folder = under(found->pw_dir);
        return {folder, "HOME is not set: settings go to " + folder.string()};
    }
    return {{}, "HOME is not set and this user has no home folder: settings are kept in memory and lost at exit "
                "(--settings DIR keeps them)"};
}

void SettingsStore::load() {
    const FileText read = readFileText(file_, kLargestFile);
    switch (read.outcome) {
        case FileText::Outcome::Missing:
            return;
        case FileText::Outcome::Unreadable:
            if (log_) log_->warning("Cannot read settings file " + file_.string() + " (" + read.problem + "); starting with empty settings");
            return;
        case FileText::Outcome::TooLarge: {
            // No settings of ours come near the limit: whatever grew that big is not worth reading.
            const std::string kept = keepDamagedCopy(file_);
            ++changeVersion_;
            if (log_) {
                log_->warning("Settings file " + file_.string() + " is damaged (" + read.problem + "); " + kept +
                              " and started from the defaults");
            }
            return;
        }
        case FileText::Outcome::Read:
            break;
    }
    Table table;
    const std::string problem = parse(header_, read.text, table);
    values_ = std::move(table);
    if (problem.empty()) return;
    // The damaged file stays beside the new one, which is written at once with what could be read.
    const std::string kept = keepDamagedCopy(file_);
    ++changeVersion_;
    const std::size_t count = values_.size();
    if (log_) {
        log_->warning("Settings file " + file_.string() + " is damaged (" + problem + "); " + kept + " and read the " +
                      std::to_string(count) + (count == 1 ? " value" : " values") + " still readable");
    }
}

// Called with mutex_ held.
void SettingsStore::markChanged() {
    ++changeVersion_;
    wake_.notify_one();
}

void SettingsStore::writerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || writtenVersion_ != changeVersion_ || flushesDone_ != flushesAsked_; });
        if (writtenVersion_ != changeVersion_) {
            save(lock);
            continue;  // changes made meanwhile come before a flush
        }
        if (flushesDone_ == flushesAsked_) return;  // stopping, and nothing is left to do
        const std::uint64_t asked = flushesAsked_;
        // A save that failed (a disk that hung or was full) is tried once more: the disk may have
        // recovered, and what it held is not on it.
        if (lastWriteFailed_) save(lock);
        if (!lastWriteFailed_) persist(lock);
        flushesDone_ = asked;
        written_.notify_all();
    }
}

bool SettingsStore::inPlace() const { return !kHasThreads && !file_.empty(); }

void SettingsStore::saveInPlace() {
    if (!inPlace()) return;
    std::unique_lock lock(mutex_);
    if (writtenVersion_ != changeVersion_) save(lock);
}

// On the writer thread (or in place), without the lock.
void SettingsStore::writeBeside(const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [name, text] : files) {
        std::string problem = output_->writeBeside(name, text);
        if (problem.empty()) continue;
        std::lock_guard lock(mutex_);
        besideReports_.push_back("Cannot save " + (file_.parent_path() / name).string() + ": " + problem);
    }
}

void SettingsStore::save(std::unique_lock<std::mutex>& lock) {
    // Every change made while this save runs waits for the next one: a burst costs one or two files.
    const std::uint64_t version = changeVersion_;
    std::string problem;
    try {
        snapshot_ = values_;  // into the last snapshot's nodes
        auto beside = std::move(beside_);
        beside_.clear();
        lock.unlock();
        writeBeside(beside);
        serialize(text_, header_, snapshot_);
        problem = output_->write(text_);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!lock.owns_lock()) lock.lock();
    noteOutcome(std::move(problem));
    writtenVersion_ = version;
    written_.notify_all();
}

void SettingsStore::persist(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    std::string problem;
    try {
        problem = output_->persist();
    } catch (const std::exception& error) {
        problem = error.what();
    }
    lock.lock();
    noteOutcome(std::move(problem));
}

void SettingsStore::noteOutcome(std::string problem) {
    const bool failed = !problem.empty();
    if (failed && !lastWriteFailed_) writerReport_ = std::move(problem);
    lastWriteFailed_ = failed;
}

void SettingsStore::deliverWriterReport() {
    std::string report;
    std::vector<std::string> beside;
    {
        std::lock_guard lock(mutex_);
        report.swap(writerReport_);
        // Nothing to take most of the time: a vector moved from an empty one allocates nothing.
        beside.swap(besideReports_);
    }
    if (!report.empty() && log_) log_->error("Cannot save settings file " + file_.string() + ": " + report);
    for (const std::string& line : beside) {
        if (log_) log_->warning(line);
    }
}

}  // namespace engine
