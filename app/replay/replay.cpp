/*
 * Turns a recorded run into lines of text, each led by a keyword, and back into a Replay. Writing
 * builds the whole text in memory, closes it with a checksum of all that stands before it and
 * replaces the file in one go. Reading runs the other way in stages: size, format, checksum, then
 * line by line, then the rules that span several lines. A failed stage throws ReplayError, so a
 * caller gets a whole replay or none. A keyword or number format changed in the writer must change
 * in the reader too.
 */
#include "app/replay/replay.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "app/command_line.hpp"
#include "engine/core/atomic_file.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/portable.hpp"
#include "engine/core/random.hpp"

namespace reefrun {

namespace {

// The format's version follows the name; a file of another version is another format.
constexpr std::string_view kFormat = "reefrun replay";
// Must go on beginning with kFormat: the reader tests that prefix first, and only then the whole
// line.
constexpr const char* kFirstLine = "reefrun replay 3";
// No run of ours comes near this; a bigger file is not one of ours.
constexpr std::uintmax_t kLargestFile = 64u << 20;
// Bounds the view's sides and the x and y of presses alike.
constexpr float kLargestView = 16384;
// No sitting of ours lasts a day: a longer replay would keep its player (or the ghost) busy for hours.
constexpr double kLongestSeconds = 24 * 3600;
// Far more obstacles than a course of ours makes.
constexpr std::size_t kMostObstacles = 1000;

// The bytes are taken as unsigned, so one above 127 mixes in the same way whether or not the
// platform's char is signed.
std::uint64_t checksum(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Sixteen digits and the terminator fill the 17 bytes. The zero padding matters because the reader
// compares the checksum as text: 255 is 00000000000000ff, not ff.
std::string hex(std::uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// Takes one word and wants all of it to be the number: "12x" stops at the x and fails, where a
// plain stream read would take the 12 and leave the rest.
template <class T>
bool number(std::istringstream& in, T& out) {
    std::string word;
    if (!(in >> word)) return false;
    const auto [end, error] = engine::fromChars(word.data(), word.data() + word.size(), out);
    // "inf" and "nan" parse as floating point without an error, so they are refused here; some
    // fields have no range check that would catch them.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(out)) return false;
    }
    return error == std::errc() && end == word.data() + word.size();
}

// "YYYY-MM-DD", a real day.
bool date(std::istringstream& in, std::chrono::year_month_day& out) {
    std::string word;
    if (!(in >> word) || word.size() != 10) return false;
    // Dashes at 4 and 7, digits elsewhere. With that settled, the stoi calls below cannot throw or
    // meet a sign.
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (i == 4 || i == 7 ? word[i] != '-' : word[i] < '0' || word[i] > '9') return false;
    }
    const int year = std::stoi(word.substr(0, 4));
    const auto month = unsigned(std::stoi(word.substr(5, 2)));
    const auto day = unsigned(std::stoi(word.substr(8, 2)));
    // Any month and day can be put together here; ok() then refuses the likes of 2023-02-30.
    out = std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
    return out.ok();
}

// True when only whitespace is left, so a line with a word too many is refused.
bool finished(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

}  // namespace

// The reader refuses a setting whose key is not in this list, while the writer does not check: a
// key recorded but not added here makes a file that cannot be read back.
const std::vector<std::string>& Replay::settingKeys() {
    // The ghost switch too: it shows in the interface the run puts out, though a replay flies no ghost.
    static const std::vector<std::string> keys{"DeathCount", "HighScore", "MusicToggle", "HasRated", "Ghost"};
    return keys;
}

std::string Replay::text() const {
    std::ostringstream out;
    out << kFirstLine << '\n' << "version " << version << '\n' << "scene " << scene << '\n' << "seed " << seed << '\n';
    char number[96];
    // 17 significant digits bring a double back exactly, and the 9 used below do so for a float:
    // 0.1f goes out as 0.100000001 and returns as the same float.
    std::snprintf(number, sizeof number, "%.17g", fps);
    out << "fps " << number << '\n' << "view " << viewWidth << ' ' << viewHeight << '\n';
    out << "ads " << (adsAllowed ? 1 : 0) << ' ' << adFill << ' ' << adLoadSeconds << '\n';
    for (const auto& [key, value] : settings) out << "setting " << key << ' ' << value << '\n';
    for (const ReplayPress& p : presses) {
        std::snprintf(number, sizeof number, "%.9g %.9g", p.x, p.y);
        out << (p.down ? "press " : "release ") << p.frame << ' ' << number << '\n';
    }
    if (runStart) {
        const ReplayRunStart& r = *runStart;
        out << "start-random " << r.random << '\n';
        std::snprintf(number, sizeof number, "%.9g %.9g", r.fish.x, r.fish.y);
        out << "start-fish " << number;
        std::snprintf(number, sizeof number, " %.9g %.9g %.9g %.9g", r.fishRotation.x, r.fishRotation.y, r.fishRotation.z,
                      r.fishRotation.w);
        out << number;
        std::snprintf(number, sizeof number, " %.9g %.9g", r.fishVelocity.x, r.fishVelocity.y);
        out << number << '\n' << "start-course";
        // Each pair brings its own leading space, so an empty course leaves the bare keyword,
        // which the reader accepts as no obstacles.
        for (const engine::Vec2 at : r.course) {
            std::snprintf(number, sizeof number, " %.9g %.9g", at.x, at.y);
            out << number;
        }
        out << '\n' << "start-ads";
        for (const auto& kind : r.ads) {
            std::snprintf(number, sizeof number, " %d %.9g", kind.ready ? 1 : 0, kind.secondsToAttempt);
            out << number;
        }
        std::snprintf(number, sizeof number, "%.17g", r.physicsTime);
        out << '\n' << "start-physics " << number << '\n' << "start-score " << r.score << '\n';
    }
    for (const ReplayDaily& d : dailies) {
        // The zero padding gives the ten characters date() insists on: 5 March 2024 must be
        // 2024-03-05.
        std::snprintf(number, sizeof number, "%04d-%02u-%02u", int(d.date.year()), unsigned(d.date.month()),
                      unsigned(d.date.day()));
        out << "daily " << d.frame << ' ' << number << '\n';
    }
    out << "frames " << frames << '\n' << "score " << score << '\n';
    std::string body = out.str();
    // The sum covers the body with its last newline; the reader cuts the text at the same place.
    return body + "checksum " + hex(checksum(body)) + '\n';
}

void Replay::write(const std::filesystem::path& file) const {
    const std::string problem = engine::writeFileAtomically(file, text());
    if (!problem.empty()) throw ReplayError("could not write the replay " + file.string() + ": " + problem);
}

Replay Replay::read(const std::filesystem::path& file) {
    const std::string name = file.string();
    const engine::FileText read = engine::readFileText(file, kLargestFile);
    if (read.outcome == engine::FileText::Outcome::TooLarge) throw ReplayError(name + " is not a replay of reefrun (too large)");
    if (read.outcome != engine::FileText::Outcome::Read) throw ReplayError("cannot read the replay " + name + ": " + read.problem);
    const std::string& text = read.text;
    if (!text.starts_with(kFormat)) throw ReplayError(name + " is not a replay of reefrun");
    // The newline is part of the test, so a first line ending in 30 does not pass for 3.
    if (!text.starts_with(std::string(kFirstLine) + '\n')) {
        throw ReplayError("the replay " + name + " is of another format than this reefrun's (" + kFirstLine + ")");
    }

    // Only builds the error; the caller has to throw it.
    const auto damaged = [&name](int line, const std::string& what) {
        return ReplayError("the replay " + name + " is damaged (line " + std::to_string(line) + ": " + what + ")");
    };
    const std::size_t sum = text.rfind("checksum ");
    // The last "checksum " counts, and it must begin a line. Nine characters for the word and its
    // space and one for the final newline make the 10. The newline is tested before the
    // subtraction, which therefore cannot go below zero.
    if (sum == std::string::npos || (sum > 0 && text[sum - 1] != '\n') || text.back() != '\n' ||
        text.substr(sum + 9, text.size() - sum - 10) != hex(checksum(std::string_view(text).substr(0, sum)))) {
        throw ReplayError("the replay " + name + " is damaged (its checksum does not match)");
    }

    Replay r;
    std::istringstream lines(text.substr(0, sum));
    std::string line;
    int at = 0;
    // A score of 0 is a legal value, so the field alone cannot tell whether its line came.
    bool sawFrames = false, sawScore = false;
    while (std::getline(lines, line)) {
        ++at;
        if (at == 1) continue;
        std::istringstream in(line);
        std::string word;
        in >> word;
        bool ok = true;
        if (word == "version") {
            ok = bool(in >> r.version);
        } else if (word == "scene") {
            ok = bool(in >> r.scene);
        } else if (word == "seed") {
            ok = number(in, r.seed);
        } else if (word == "fps") {
            ok = number(in, r.fps) && r.fps >= 1 && r.fps <= 1000;
        } else if (word == "view") {
            ok = number(in, r.viewWidth) && number(in, r.viewHeight) && r.viewWidth > 0 && r.viewHeight > 0 &&
                 r.viewWidth <= kLargestView && r.viewHeight <= kLargestView;
        } else if (word == "ads") {
            int allowed = 0;
            ok = number(in, allowed) && number(in, r.adFill) && number(in, r.adLoadSeconds);
            r.adsAllowed = allowed == 1;
        } else if (word == "setting") {
            std::string key;
            int value = 0;
            ok = bool(in >> key) && number(in, value);
            bool known = false;
            for (const std::string& k : settingKeys()) known = known || k == key;
            if (!known) throw damaged(at, "unknown setting " + key);
            r.settings.emplace_back(key, value);
        } else if (word == "press" || word == "release") {
            ReplayPress p;
            p.down = word == "press";
            // Frames may repeat but not go back, so a press and a release in one frame keep their
            // order.
            ok = number(in, p.frame) && number(in, p.x) && number(in, p.y) && p.frame >= 0 && p.x >= 0 && p.y >= 0 &&
                 p.x <= kLargestView && p.y <= kLargestView && (r.presses.empty() || p.frame >= r.presses.back().frame);
            r.presses.push_back(p);
        } else if (word.starts_with("start-")) {
            // Whichever start line comes first makes the record; the check after the loop insists
            // that start-random was among them.
            if (!r.runStart) r.runStart.emplace();
            ReplayRunStart& start = *r.runStart;
            if (word == "start-random") {
                std::string state;
                // The state is the whole rest of the line, spaces included. It is kept as the
                // generator writes it, not as the file had it.
                std::getline(in, state);
                engine::Random random;
                ok = random.setState(state);
                start.random = random.state();
            } else if (word == "start-fish") {
                engine::Quat& q = start.fishRotation;
                ok = number(in, start.fish.x) && number(in, start.fish.y) && number(in, q.x) && number(in, q.y) &&
                     number(in, q.z) && number(in, q.w) && number(in, start.fishVelocity.x) && number(in, start.fishVelocity.y);
            } else if (word == "start-course") {
                // Skipping whitespace reaches the end of the line after the last pair and ends the
                // loop. In "start-course 1 2 3" the 3 has no y, so the line is bad.
                while (ok && !(in >> std::ws).eof()) {
                    engine::Vec2 obstacle;
                    // The size is tested before the obstacle is added: the 1000th passes and the
                    // 1001st fails.
                    ok = number(in, obstacle.x) && number(in, obstacle.y) && start.course.size() < kMostObstacles;
                    start.course.push_back(obstacle);
                }
            } else if (word == "start-ads") {
                // One pair for each kind the record holds: too few fail here, too many at
                // finished() below.
                for (auto& kind : start.ads) {
                    int ready = 0;
                    ok = ok && number(in, ready) && (ready == 0 || ready == 1) && number(in, kind.secondsToAttempt);
                    kind.ready = ready == 1;
                }
            } else if (word == "start-score") {
                ok = number(in, start.score) && start.score >= 0;
            } else if (word == "start-physics") {
                ok = number(in, start.physicsTime) && start.physicsTime >= 0 && start.physicsTime < 1;
            } else {
                throw damaged(at, "unknown line '" + word + "'");
            }
        } else if (word == "daily") {
            ReplayDaily d;
            ok = number(in, d.frame) && date(in, d.date) && d.frame >= 0 &&
                 (r.dailies.empty() || d.frame >= r.dailies.back().frame);
            r.dailies.push_back(d);
        } else if (word == "frames") {
            ok = number(in, r.frames) && r.frames > 0;
            sawFrames = true;
        } else if (word == "score") {
            ok = number(in, r.score);
            sawScore = true;
        } else {
            throw damaged(at, "unknown line '" + word + "'");
        }
        // The branches above only set ok, and a bad value may already be stored by now; the throw
        // discards the whole replay with it.
        if (!ok || !finished(in)) throw damaged(at, "bad " + word);
    }
    // A view line that was read leaves the width above zero, so zero means there was none.
    if (r.version.empty() || r.scene.empty() || r.viewWidth == 0 || !sawFrames || !sawScore ||
        (r.runStart && r.runStart->random.empty())) {
        throw damaged(at, "a line is missing");
    }
    // Checked, not damaged: these are what a made-up replay would get wrong on purpose.
    if (!isSceneName(r.scene)) throw ReplayError("the replay " + name + " names its scene by a path: " + r.scene);
    // The limit grows with the frame rate: at 60 fps it is 86400 × 60 = 5184000 frames.
    if (double(r.frames) > kLongestSeconds * r.fps) {
        throw ReplayError("the replay " + name + " runs " + std::to_string(r.frames) +
                          " frames, more than a day at its frame rate");
    }
    // A point takes a pillar passed, many frames apart.
    if (r.score < 0 || r.score > r.frames || (r.runStart && r.runStart->score > r.score)) {
        throw ReplayError("the replay " + name + " scores " + std::to_string(r.score) + " in " + std::to_string(r.frames) +
                          " frames");
    }
    // This waits for the end of the loop because the frames line is written after the presses.
    // They are in frame order, so the last one speaks for all; one on the final frame number
    // itself is allowed.
    if (!r.presses.empty() && r.presses.back().frame > r.frames) throw damaged(at, "a press after the last frame");
    if (!r.dailies.empty() && r.dailies.back().frame > r.frames) throw damaged(at, "a daily course after the last frame");
    return r;
}

}  // namespace reefrun
