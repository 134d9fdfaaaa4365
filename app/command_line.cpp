/*
 * Turns the argument list into an Options value, or into an error message at the first argument
 * that doesn't fit. parseCommandLine walks the arguments once, and each branch takes its value
 * through one shared lambda, checks it with the small parsers above and stores it. Rules that tie
 * options together run after the walk, so the order of the arguments doesn't matter to them.
 * Nothing here opens a file or prints; the caller must look at the error before using the options.
 */
#include "app/command_line.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "app/build_info.hpp"

namespace reefrun {

namespace {

// Accepts the text only when all of it is one number that fits T. from_chars stops at the first
// character it can't use, so "12ab" parses 12 but leaves ptr short of the end and is refused.
// Leading spaces and a plus sign are refused too, and the result doesn't depend on the locale.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "WIDTHxHEIGHT", each side a whole number a window can have.
bool parseWindowSize(const std::string& text, long& width, long& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    constexpr long kSmallest = 64, kLargest = 16384;
    // The split is at the first 'x', so in "540x960x2" the second part is "960x2", which
    // parseNumber refuses. The range is tested last, once both numbers have been read.
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width >= kSmallest &&
           height >= kSmallest && width <= kLargest && height <= kLargest;
}

// Splits at commas and refuses empty items. The items go straight into `out`, so after a failure
// it may hold the ones read before the bad one.
bool parseList(const std::string& text, std::vector<std::string>& out) {
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) return false;
        out.push_back(item);
    }
    // getline gives no empty item after a final comma: "30,45," yields just 30 and 45, so the last
    // character is tested separately. Empty text yields no items and stops at the first test,
    // before back() would be called on an empty string.
    return !out.empty() && text.back() != ',';
}

}  // namespace

// This text is kept by hand: an option added to the chain in parseCommandLine appears here only if
// it is written here as well, and the same goes for changed ranges and defaults.
std::string usage() {
    return "Usage: reefrun [options]   (--name value or --name=value)\n"
           "  --help                 show this help\n"
           "  --version              show the version\n"
           "  --scene NAME           scene to load from the game's scenes folder (default: game)\n"
           "  --headless             run without a window (needs --frames or --scenario)\n"
           "  --frames N             run N frames, then exit\n"
           "  --fps F                frame rate of a headless run (default 60)\n"
           "  --seed S               seed of the random source\n"
           "  --tap-frames a,b,c     primary presses at those frames\n"
           "  --scenario FILE        with --headless: actions at frames, JSON lines (see README)\n"
           "  --autoplay [perfect]   a simple pilot taps to stay near the next gap; perfect: one that\n"
           "                         plans its taps ahead and does not die\n"
           "  --dev                  start with the developer overlay (F2 shows and hides it)\n"
           "  --record FILE          write a replay of the run: seed, frame rate, presses, version\n"
           "  --replay FILE          play a recorded run back exactly (headless or in a window)\n"
           "  --settings DIR         folder of the stored settings\n"
           "  --trace FILE           JSON lines of what the game puts out, per frame ('-': stdout)\n"
           "  --trace-objects a,b    with --trace: positions and rotations of these objects\n"
           "  --screenshot PATH      with --frames: write the last frame to PATH (PNG)\n"
           "  --window WxH           open the window at this size (default: the largest 9:16 that fits)\n"
           "  --stats                print frame rate, frame time, allocations and drawing cost each second\n"
           "  --no-ads               the simulated ad network shows nothing\n"
           "  --ad-fill RATE         chance 0..1 that an advertisement loads (default 1)\n"
           "  --ad-load-seconds S    time an advertisement takes to load\n"
           "Keys:\n"
           "  tap                    left mouse button, a touch, or Space\n"
           "  F11                    fullscreen on and off\n"
           "  Escape                 pause a run (Resume, Quit); elsewhere asks before quitting\n"
           "Environment:\n"
           "  REEFRUN_ASSETS         folder of the game's assets (scenes, sprites, sounds)\n"
           "  XDG_DATA_HOME          settings go to $XDG_DATA_HOME/reefrun (default ~/.local/share/reefrun)\n"
           "  SDL_VIDEODRIVER        SDL's video driver (x11, wayland, ...)\n"
           "  SDL_AUDIODRIVER        SDL's audio driver (pulseaudio, alsa, dummy for none, ...)\n";
}

std::string versionText() { return std::string("reefrun ") + kVersion + "\n"; }

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Returns a copy of the result with the message set. Options read before the bad argument stay
    // filled in, so a non-empty error is the only sign of failure.
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Both `--name value` and `--name=value`.
        std::string a = args[i];
        std::optional<std::string> attached;
        // Only the first '=' splits, so `--trace=a=b` gives the value "a=b". An argument without
        // the leading "--" is left whole, and `-h=1` ends up as an unknown option.
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            attached = a.substr(eq + 1);
            a.resize(eq);
        }
        // Gives the option its value: the attached one if there is one, otherwise the next
        // argument. Taking the next one advances `i`, so the loop doesn't read it again as an
        // option. It is taken whatever it looks like, which lets `--trace -` work. `--scene=`
        // succeeds with empty text, which is why the branches for names and files also test for
        // empty.
        auto value = [&](std::string& out) {
            if (attached) {
                out = *std::exchange(attached, std::nullopt);
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        const bool isFlag = a == "--help" || a == "-h" || a == "--version" || a == "--headless" || a == "--no-ads" ||
                            a == "--stats";
        // Refused before any branch runs, since these options never call value() and
        // `--headless=no` would otherwise switch headless on.
        if (isFlag && attached) return fail(a + " takes no value");
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
            // The pilot's kind is optional: `--autoplay`, `--autoplay perfect`, `--autoplay=perfect`.
            if (!attached && i + 1 < args.size() && args[i + 1] == "perfect") attached = args[++i];
            // Any other following word stays in the list for the next turn of the loop:
            // `--autoplay --stats` sets both, while `--autoplay=fast` is an error.
            if (attached) {
                if (*attached != "perfect") return fail("--autoplay takes no value or 'perfect', not " + *attached);
                o.perfectPilot = true;
            }
        } else if (a == "--dev") {
            o.developer = true;
        } else if (a == "--no-ads") {
            o.noAds = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--window") {
            long w = 0, h = 0;
            if (!value(v) || !parseWindowSize(v, w, h)) return fail("--window needs a size like 540x960, each side 64 to 16384");
            // parseWindowSize has limited both sides to 16384, so the narrowing to int loses
            // nothing.
            o.windowWidth = int(w);
            o.windowHeight = int(h);
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            // Separators and ".." are refused anywhere in the text, so a name like "a..b" fails as
            // well.
            if (v.find('/') != std::string::npos || v.find('\\') != std::string::npos || v.find("..") != std::string::npos) {
                return fail("--scene takes a scene name, not a path: " + v);
            }
            o.scene = v;
        } else if (a == "--frames") {
            // The runtime counts the frames of a run in an int.
            constexpr long kMostFrames = std::numeric_limits<int>::max();
            long n = 0;
            // A number too big for long already fails in parseNumber. The upper limit catches
            // those that fit a 64-bit long but not an int, such as 2147483648.
            if (!value(v) || !parseNumber(v, n) || n <= 0 || n > kMostFrames) {
                return fail("--frames needs a whole number from 1 to " + std::to_string(kMostFrames));
            }
            o.frames = n;
        } else if (a == "--fps") {
            double f = 0;
            // The range is written as a negated "inside" test because from_chars reads "nan", and
            // NaN compares false with everything: `f < 1 || f > 1000` would let it through.
            // --ad-fill and --ad-load-seconds are tested the same way.
            if (!value(v) || !parseNumber(v, f) || !(f >= 1 && f <= 1000)) {
                return fail("--fps needs a number from 1 to 1000");
            }
            o.fps = f;
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            // For an unsigned type from_chars takes no minus sign, so "-1" fails instead of
            // wrapping to a huge seed.
            if (!value(v) || !parseNumber(v, s)) return fail("--seed needs a whole number of 0 or more");
            o.seed = s;
        } else if (a == "--tap-frames") {
            std::vector<std::string> items;
            if (!value(v) || !parseList(v, items)) return fail("--tap-frames needs frame numbers like 30,45,60");
            for (const std::string& item : items) {
                long n = 0;
                // Frame 0 is allowed. Numbers keep the order given, duplicates included, and a
                // second --tap-frames adds to the list instead of replacing it.
                if (!parseNumber(item, n) || n < 0) return fail("--tap-frames: not a frame number: " + item);
                o.tapFrames.push_back(n);
            }
        } else if (a == "--scenario") {
            if (!value(v) || v.empty()) return fail("--scenario needs a file");
            o.scenario = v;
        } else if (a == "--record") {
            if (!value(v) || v.empty()) return fail("--record needs a file");
            o.record = v;
        } else if (a == "--replay") {
            if (!value(v) || v.empty()) return fail("--replay needs a file");
            o.replay = v;
        } else if (a == "--settings") {
            if (!value(v) || v.empty()) return fail("--settings needs a folder");
            o.settingsDir = v;
        } else if (a == "--trace") {
            if (!value(v) || v.empty()) return fail("--trace needs a file ('-' for standard output)");
            o.trace = v;
        } else if (a == "--trace-objects") {
            // The names go directly into the options, so repeating this option also adds to the
            // list.
            if (!value(v) || !parseList(v, o.traceObjects)) return fail("--trace-objects needs names like Fish,Camera");
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            o.screenshot = v;
        } else if (a == "--ad-fill") {
            float f = 0;
            if (!value(v) || !parseNumber(v, f) || !(f >= 0 && f <= 1)) return fail("--ad-fill needs a number from 0 to 1");
            o.adFillRate = f;
        } else if (a == "--ad-load-seconds") {
            float f = 0;
            if (!value(v) || !parseNumber(v, f) || !(f >= 0 && f <= 600)) {
                return fail("--ad-load-seconds needs a number from 0 to 600");
            }
            o.adLoadSeconds = f;
        } else {
            return fail("unknown option: " + a);
        }
    }
    // From here on the rules concern combinations, and they need the whole list read: `--scenario
    // f --headless` is as good as the other way round.
    if (!o.scenario.empty() && !o.headless) return fail("--scenario needs --headless");
    // `o.seed` tests whether a seed was given, not its value, so `--seed 0` is refused with a
    // replay too.
    if (!o.replay.empty() && (o.autoplay || !o.tapFrames.empty() || !o.scenario.empty() || o.seed)) {
        return fail("--replay plays the recorded presses and seed: it takes no --autoplay, --tap-frames, --scenario or --seed");
    }
    // A headless run must have something that sets its length: a frame count, a scenario or a
    // replay. A stored frame count is at least 1, so testing that it is present is enough.
    if (o.headless && !o.frames && o.scenario.empty() && o.replay.empty()) {
        return fail("--headless needs --frames N or --scenario FILE (or --replay FILE)");
    }
    if (!o.screenshot.empty() && !o.frames) return fail("--screenshot needs --frames N");
    if (!o.traceObjects.empty() && o.trace.empty()) return fail("--trace-objects needs --trace");
    return result;
}

}  // namespace reefrun
