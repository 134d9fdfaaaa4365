// Mutated scene files: a fixed number of deterministic mutations of the fixtures, each of which must
// load cleanly or be rejected with one message naming the file and a JSON path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

#include "scene_fuzz.hpp"
#include "scene_test_types.hpp"

namespace {

std::string fixture(const char* name) {
    std::ifstream in(std::string(REEF_TEST_DIR) + "/fixtures/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Start offsets of JSON tokens: strings, numbers and literals, and single punctuation.
std::vector<std::pair<std::size_t, std::size_t>> tokens(const std::string& s) {
    // Tokens come out in file order and without overlap, and whitespace yields none. The scan
    // needs no valid JSON, since later rounds feed it text that is already broken. A plus sign
    // isn't part of a number here, so 1.5e+3 gives three tokens: 1.5e, + and 3.
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        std::size_t end = i + 1;
        if (c == '"') {
            while (end < s.size() && s[end] != '"') end += s[end] == '\\' ? 2 : 1;
            // Takes in the closing quote. An unterminated string, or one ending in a backslash,
            // would run past the text, so the end is clamped.
            end = std::min(end + 1, s.size());
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
            while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '.' || s[end] == '-')) ++end;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        out.emplace_back(i, end - i);
        i = end;
    }
    return out;
}

// Applies one of seven edits, some of which can leave the text as it was. The text must not be
// empty, because pick(n) draws from 0 to n - 1 and needs n to be at least 1.
std::string mutate(std::string s, std::mt19937& random) {
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    static const char* const kInserts[] = {"null", "[", "]", "{", "}", ",", ":", "\"Tuned\"", "1e309", "-2147483649",
                                           "0.5", "true", "\"#ff\"", "[]", "{}", "\"\\u0000\"", "\"OnFire\""};
    // Complete JSON values, unlike the inserts above, so a replacement can keep the file parseable
    // and test type and range checks instead. 3000000000 doesn't fit a 32-bit int, and 1e309
    // doesn't fit a double.
    static const char* const kValues[] = {"null", "true", "0", "-1", "2.5", "1e309", "3000000000", "\"\"", "\"Tuned\"",
                                          "\"Markers/A\"", "\"orange\"", "\"Angry\"", "\"Recorder\"", "[1, 2]", "{}"};
    switch (pick(7)) {
        case 0: s[pick(s.size())] = char(pick(256)); break;
        // The new length is at most size - 1, so this cuts at least one character and can leave
        // nothing.
        case 1: s.resize(pick(s.size())); break;
        case 2: {
            // Two strings, or two other values, trade places: the file usually stays valid JSON and
            // the fault moves into names, types and references.
            auto t = tokens(s);
            auto a = t[pick(t.size())], b = t[pick(t.size())];
            if (a.first > b.first) std::swap(a, b);
            // Drawing the same token twice counts as an overlap and changes nothing. Strings trade
            // with strings, so a key doesn't become a number.
            if (a.first + a.second > b.first || (s[a.first] == '"') != (s[b.first] == '"')) break;
            // With a and b in file order, {"a": 1, "b": 2} becomes {"b": 1, "a": 2}: the head, the
            // later token, the text between, the earlier token, the tail.
            s = s.substr(0, a.first) + s.substr(b.first, b.second) + s.substr(a.first + a.second, b.first - a.first - a.second) +
                s.substr(a.first, a.second) + s.substr(b.first + b.second);
            break;
        }
        case 6: {
            auto t = tokens(s);
            auto victim = t[pick(t.size())];
            // Structural punctuation stays; a quote or a minus sign is let through because it
            // starts a value.
            if (std::ispunct(static_cast<unsigned char>(s[victim.first])) && s[victim.first] != '"' && s[victim.first] != '-') break;
            s.replace(victim.first, victim.second, kValues[pick(std::size(kValues))]);
            break;
        }
        case 3: {
            std::vector<std::size_t> braces;
            // Scans characters rather than tokens, so brackets inside strings can be picked too.
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (s[i] == '{' || s[i] == '}' || s[i] == '[' || s[i] == ']') braces.push_back(i);
            }
            if (!braces.empty()) s.erase(braces[pick(braces.size())], 1);
            break;
        }
        case 4: {
            auto t = tokens(s);
            s.insert(t[pick(t.size())].first, kInserts[pick(std::size(kInserts))]);
            break;
        }
        default: {
            auto t = tokens(s);
            auto victim = t[pick(t.size())];
            s.erase(victim.first, victim.second);
            break;
        }
    }
    return s;
}

TEST(SceneFuzz, MutatedScenesLoadOrFailWithAClearMessage) {
    const std::string seeds[] = {fixture("fields.json"), fixture("events.json"), fixture("templates.json")};
    // A fixed seed makes mutation i repeatable, though the standard leaves the distribution's
    // algorithm open, so another standard library may produce other texts.
    std::mt19937 random(20240611);
    int loaded = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string text = seeds[i % 3];
        const int rounds = 1 + int(random() % 3);
        // Stops early once a truncation has emptied the text, which mutate can't take. The empty
        // text is still loaded.
        for (int r = 0; r < rounds && !text.empty(); ++r) text = mutate(std::move(text), random);
        const scenetest::FuzzOutcome outcome = scenetest::loadAndCheck(text);
        ASSERT_EQ(outcome.problem, "") << "mutation " << i << ":\n" << text;
        loaded += outcome.loaded ? 1 : 0;
    }
    // Both ways out are exercised: some mutations still load (and run), most are rejected.
    EXPECT_GT(loaded, 50);
    EXPECT_LT(loaded, 1500);
}

}  // namespace
