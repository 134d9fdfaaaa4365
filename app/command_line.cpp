/*
 * Turns the program's arguments into an Options and an error text. One table, kOptions, drives
 * both the parser and the help: its rows pair a name with the form of its argument, its help, its
 * error and a reader that checks a value and stores it. parseCommandLine walks the arguments from
 * left to right, finds each row, decides from the row's argument text whether a value is due and
 * hands it to the reader. The first failure ends the walk. Rules between options are checked after
 * it, so the order in which options are given does not matter to them.
 */
#include "app/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/build_info.hpp"
#include "engine/core/portable.hpp"

namespace reefrun {

namespace {

// The number must fill the whole text: for "12x" the conversion stops at the x, short of the end,
// and the answer is false. `out` may already hold 12 by then, so the readers parse into a local
// and copy it only on success.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::fromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "WIDTHxHEIGHT", each side a whole number a window can have.
bool parseWindowSize(const std::string& text, long& width, long& height) {
    const auto x = text.find('x');
    // The first x splits the text, so "540x960x2" leaves "960x2" as the height, which parseNumber
    // refuses.
    if (x == std::string::npos) return false;
    constexpr long kSmallest = 64, kLargest = 16384;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width >= kSmallest &&
           height >= kSmallest && width <= kLargest && height <= kLargest;
}

// Splits at commas and appends to `out`, keeping order and duplicates. An empty item, as in
// "a,,b", fails, but the items before it have been appended by then.
bool parseList(const std::string& text, std::vector<std::string>& out) {
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) return false;
        out.push_back(item);
    }
    // getline yields no empty item after a last comma: "a,b," reads as a and b. Hence the look at
    // the final character.
    return !out.empty() && text.back() != ',';
}

// Reads an option's value into the options. False when the option does not take it; `reason` is
// set where there is more to say than the option's own line of what it needs.
using Reader = bool (*)(const std::string& value, Options& options, std::string& reason);

// One row of the table. The views point at string literals, which live as long as the program.
struct Option {
    std::string_view name;
    // As the help shows it: "N", "FILE"; "[word]" when the word may follow; empty for a switch.
    std::string_view argument;
    std::string_view help;  // a '\n' continues it on the next line, under the first
    // Empty where the reader cannot fail: the switches and --autoplay.
    std::string_view needs;  // the error of a missing or bad value
    Reader read;
};

// The field is a template argument, so each use is a plain function that fits Reader and can stand
// in the constexpr table.
template <bool Options::*kField>
bool setSwitch(const std::string&, Options& o, std::string&) {
    o.*kField = true;
    return true;
}

template <std::string Options::*kField>
bool readText(const std::string& v, Options& o, std::string&) {
    // disagreement() takes an empty string to mean the option was not given, so `--record=` has to
    // fail here.
    if (v.empty()) return false;
    o.*kField = v;
    return true;
}

// The bounds are whole numbers of any type: the page's compiler (clang 14) takes no floating-point
// template arguments.
template <class T, auto Options::*kField, auto kLeast, auto kMost>
bool readNumber(const std::string& v, Options& o, std::string&) {
    T n{};
    // Written as a negated "within bounds" because every comparison with NaN is false: NaN fails
    // this test, while `n < least || n > most` would let it through.
    if (!parseNumber(v, n) || !(n >= T(kLeast) && n <= T(kMost))) return false;
    // Works for plain fields such as fps and for optional ones such as frames, where the
    // assignment also marks the option as given.
    o.*kField = n;
    return true;
}

// The value is either empty or "perfect", since parseCommandLine has refused other words. The last
// use decides: `--autoplay perfect --autoplay` ends with the simple pilot.
bool readAutoplay(const std::string& v, Options& o, std::string&) {
    o.autoplay = true;
    o.perfectPilot = v == "perfect";
    return true;
}

bool readScene(const std::string& v, Options& o, std::string& reason) {
    // Leaves `reason` empty, so the caller falls back to the row's own error; a path gets the more
    // exact message below.
    if (v.empty()) return false;
    if (!isSceneName(v)) {
        reason = "--scene takes a scene name, not a path: " + v;
        return false;
    }
    o.scene = v;
    return true;
}

bool readWindow(const std::string& v, Options& o, std::string&) {
    long w = 0, h = 0;
    if (!parseWindowSize(v, w, h)) return false;
    // The casts lose nothing, as both sides are at most 16384 by now.
    o.windowWidth = int(w);
    o.windowHeight = int(h);
    return true;
}

bool readTapFrames(const std::string& v, Options& o, std::string& reason) {
    std::vector<std::string> items;
    if (!parseList(v, items)) return false;
    for (const std::string& item : items) {
        long n = 0;
        // Frame 0 is accepted. The frames are stored in the order given, neither sorted nor freed
        // of duplicates, and a second --tap-frames adds to the first.
        if (!parseNumber(item, n) || n < 0) {
            reason = "--tap-frames: not a frame number: " + item;
            return false;
        }
        o.tapFrames.push_back(n);
    }
    return true;
}

// Fills the option's list directly, so repeated options add up. The names are not compared with
// the scene here.
bool readTraceObjects(const std::string& v, Options& o, std::string&) { return parseList(v, o.traceObjects); }

// The runtime counts the frames of a run in an int.
constexpr long kMostFrames = std::numeric_limits<int>::max();
static_assert(kMostFrames == 2147483647, "the message of --frames names the most frames");

// The order of the rows is the order of the help. The argument text also steers the parser: empty
// means a switch, a leading '[' an optional word, anything else a required value.
constexpr Option kOptions[] = {
    {"--help", "", "show this help", "", setSwitch<&Options::help>},
    {"--version", "", "show the version", "", setSwitch<&Options::version>},
    {"--scene", "NAME", "scene to load from the game's scenes folder (default: game)", "--scene needs a scene name",
     readScene},
    {"--headless", "", "run without a window; needs --frames N, --scenario FILE or --replay FILE", "", setSwitch<&Options::headless>},
    {"--frames", "N", "run N frames, then exit", "--frames needs a whole number from 1 to 2147483647",
     readNumber<long, &Options::frames, 1L, kMostFrames>},
    {"--fps", "F", "frame rate of a headless run (default 60)", "--fps needs a number from 1 to 1000",
     readNumber<double, &Options::fps, 1, 1000>},
    {"--seed", "S", "seed of the random source", "--seed needs a whole number of 0 or more",
     readNumber<std::uint64_t, &Options::seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()>},
    {"--tap-frames", "a,b,c", "primary presses at those frames", "--tap-frames needs frame numbers like 30,45,60",
     readTapFrames},
    {"--scenario", "FILE", "with --headless: actions at frames, JSON lines (see README)", "--scenario needs a file",
     readText<&Options::scenario>},
    {"--autoplay", "[perfect]",
     "a simple pilot taps to stay near the next gap; perfect: one that\nplans its taps ahead and does not die", "",
     readAutoplay},
    {"--dev", "", "start with the developer overlay (F2 shows and hides it)", "", setSwitch<&Options::developer>},
    {"--record", "FILE", "write a replay of the run: seed, frame rate, presses, version", "--record needs a file",
     readText<&Options::record>},
    {"--replay", "FILE", "play a recorded run back exactly (headless or in a window)", "--replay needs a file",
     readText<&Options::replay>},
    {"--settings", "DIR", "folder of the stored settings", "--settings needs a folder", readText<&Options::settingsDir>},
    {"--trace", "FILE", "JSON lines of what the game puts out, per frame ('-': stdout)",
     "--trace needs a file ('-' for standard output)", readText<&Options::trace>},
    {"--trace-objects", "a,b", "with --trace: positions and rotations of these objects",
     "--trace-objects needs names like Fish,Camera", readTraceObjects},
    {"--screenshot", "PATH", "with --frames: write the last frame to PATH (PNG)", "--screenshot needs a file",
     readText<&Options::screenshot>},
    {"--window", "WxH", "open the window at this size, shrunk to a smaller screen\n(default: the largest 9:16 that fits)",
     "--window needs a size like 540x960, each side 64 to 16384", readWindow},
    {"--stats", "", "print frame rate, frame time, allocations and drawing cost each second", "",
     setSwitch<&Options::stats>},
    {"--no-ads", "", "the simulated ad network shows nothing", "", setSwitch<&Options::noAds>},
    {"--ad-fill", "RATE", "chance 0..1 that an advertisement loads (default 1)", "--ad-fill needs a number from 0 to 1",
     readNumber<float, &Options::adFillRate, 0, 1>},
    {"--ad-load-seconds", "S", "time an advertisement takes to load", "--ad-load-seconds needs a number from 0 to 600",
     readNumber<float, &Options::adLoadSeconds, 0, 600>},
};

// Null for an unknown name; otherwise a pointer into the constant table, which the caller need not
// free.
const Option* findOption(std::string_view name) {
    if (name == "-h") name = "--help";  // the short form most programs know
    for (const Option& option : kOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// What the options say of each other, once all are read; empty when they agree.
std::string disagreement(const Options& o) {
    if (!o.scenario.empty() && !o.headless) return "--scenario needs --headless";
    // The seed is an optional, so this asks whether one was given, not whether it is nonzero:
    // `--seed 0` conflicts with a replay too.
    if (!o.replay.empty() && (o.autoplay || !o.tapFrames.empty() || !o.scenario.empty() || o.seed)) {
        return "--replay plays the recorded presses and seed: it takes no --autoplay, --tap-frames, --scenario or --seed";
    }
    // `!o.frames` can only mean that no count was given, as the reader takes nothing below 1.
    if (o.headless && !o.frames && o.scenario.empty() && o.replay.empty()) {
        return "--headless needs --frames N, --scenario FILE or --replay FILE";
    }
    if (!o.screenshot.empty() && !o.frames) return "--screenshot needs --frames N";
    if (!o.traceObjects.empty() && o.trace.empty()) return "--trace-objects needs --trace";
    return "";
}

}  // namespace

std::string usage() {
    constexpr std::size_t kHelpColumn = 25;
    std::string text = "Usage: reefrun [options]   (--name value or --name=value)\n";
    for (const Option& option : kOptions) {
        const std::size_t lineStart = text.size();
        text.append("  ").append(option.name);
        if (!option.argument.empty()) text.append(" ").append(option.argument);
        // Pads the left part to the help column: "  --fps F" has 9 characters and gets 16 spaces.
        // A left part of 25 or more would still get one space, so name and help never run
        // together.
        text.resize(std::max(text.size() + 1, lineStart + kHelpColumn), ' ');
        for (const char c : option.help) {
            text += c;
            // The line after a break starts with a full column of spaces, which puts it under the
            // first line of the help.
            if (c == '\n') text.append(kHelpColumn, ' ');
        }
        text += '\n';
    }
    return text +
           "Keys:\n"
           "  tap                    left mouse button, a touch, or Space\n"
           "  F11                    fullscreen on and off\n"
           "  Escape                 pause a run (Resume, Quit to the title); back to the title from the\n"
           "                         game-over panel; on the title, ask before quitting (Return: Cancel)\n"
           "Environment:\n"
           "  REEFRUN_ASSETS         folder of the game's assets (scenes, sprites, sounds)\n"
           "  XDG_DATA_HOME          settings go to $XDG_DATA_HOME/reefrun (default ~/.local/share/reefrun)\n"
           "  SDL_VIDEODRIVER        SDL's video driver (x11, wayland, ...)\n"
           "  SDL_AUDIODRIVER        SDL's audio driver (pulseaudio, alsa, dummy for none, ...)\n";
}

std::string versionText() { return std::string("reefrun ") + kVersion + "\n"; }

// Both slashes are refused on every platform, and ".." anywhere in the name, so "reef..2" fails as
// well.
bool isSceneName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// Expects the arguments without the program's name. After an error the options keep what was read
// up to then, so look at `error` first.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Both `--name value` and `--name=value`.
        std::string name = args[i];
        std::optional<std::string> attached;
        // Only the first '=' splits, so `--record=a=b` gives the value "a=b". Names without two
        // dashes are not split: "-h=1" is looked up whole and is unknown.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            // The value has to be copied out before the next line cuts it off the name.
            attached = name.substr(eq + 1);
            name.resize(eq);
        }
        const Option* option = findOption(name);
        if (!option) return fail("unknown option: " + name);
        std::string value;
        if (option->argument.empty()) {
            // Tests for presence, not content, so `--stats=` is refused although nothing follows
            // the sign.
            if (attached) return fail(name + " takes no value");
        } else if (option->argument.starts_with('[')) {
            // A word that may follow: `--autoplay`, `--autoplay perfect`, `--autoplay=perfect`. No option
            // takes a bare word, so one that follows is meant as this one's, right or wrong.
            const std::string word(option->argument.substr(1, option->argument.size() - 2));
            // An argument that starts with '-' is left for the next round as an option of its own.
            if (!attached && i + 1 < args.size() && !args[i + 1].starts_with('-')) attached = args[++i];
            if (attached && *attached != word) return fail(name + " takes no value or '" + word + "', not " + *attached);
            if (attached) value = *attached;
        } else if (attached) {
            value = *attached;
        } else if (i + 1 < args.size()) {
            // Taken as it stands, even with a leading '-': this is how `--trace -` gets its value
            // and how `--seed -5` reaches the reader, which refuses it.
            value = args[++i];
        } else {
            return fail(std::string(option->needs));
        }
        std::string reason;
        // The reader's own reason wins over the row's general text.
        if (!option->read(value, result.options, reason)) return fail(reason.empty() ? std::string(option->needs) : reason);
    }
    // Reached only when all values were read. An empty text from here is what marks success.
    result.error = disagreement(result.options);
    return result;
}

}  // namespace reefrun
