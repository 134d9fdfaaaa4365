/*
 * Checks how a list of argument words becomes options or an error text, and that the help,
 * README.md and the manual page agree with each other. The parsing tests call parseCommandLine,
 * whose result carries both the options and an error that is empty on success. The documentation
 * tests take the options from usage() and look for them in the other two texts, read from the
 * source tree through readSource. An option added to the help therefore fails here until both
 * documents mention it.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

using reefrun::parseCommandLine;

TEST(CommandLine, DefaultsPlayTheGameSceneInAWindow) {
    const auto r = parseCommandLine({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.scene, "game");
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.frames.has_value());
    EXPECT_DOUBLE_EQ(r.options.fps, 60);
}

// Values follow their options as separate words here. --replay is left out because it refuses
// --autoplay, --seed and --tap-frames, which this list gives together; it has a test of its own
// below.
TEST(CommandLine, ReadsEveryOption) {
    const auto r = parseCommandLine({"--headless", "--frames", "600", "--fps", "144", "--seed", "7", "--tap-frames",
                                     "30,45", "--autoplay", "--settings", "/tmp/s", "--trace", "-", "--trace-objects",
                                     "Fish,Camera", "--screenshot", "a.png", "--scene", "menu", "--no-ads",
                                     "--ad-fill", "0.5", "--ad-load-seconds", "2", "--scenario", "run.jsonl",
                                     "--window", "1080x2340", "--stats", "--dev"});
    // This stops the test on a failed parse, because the optionals below are dereferenced and
    // might then be empty.
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 600);
    EXPECT_DOUBLE_EQ(o.fps, 144);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.tapFrames, (std::vector<long>{30, 45}));
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.settingsDir, "/tmp/s");
    EXPECT_EQ(o.trace, "-");
    EXPECT_EQ(o.traceObjects, (std::vector<std::string>{"Fish", "Camera"}));
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.scene, "menu");
    EXPECT_TRUE(o.noAds);
    EXPECT_FLOAT_EQ(*o.adFillRate, 0.5f);
    EXPECT_FLOAT_EQ(*o.adLoadSeconds, 2);
    EXPECT_EQ(o.scenario, "run.jsonl");
    EXPECT_EQ(o.windowWidth, 1080);
    EXPECT_EQ(o.windowHeight, 2340);
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.developer);
}

// --headless alone is refused, as the table of bad arguments shows; naming a scenario is enough to
// lift that without --frames.
TEST(CommandLine, AScenarioStandsInForTheFrameCountOfAHeadlessRun) {
    EXPECT_EQ(parseCommandLine({"--headless", "--scenario", "run.jsonl"}).error, "");
}

// Flags such as --headless stay bare in this form too, since they refuse a value.
TEST(CommandLine, TakesValuesAfterAnEqualsSignToo) {
    const auto r = parseCommandLine({"--headless", "--frames=600", "--fps=144", "--seed=7", "--tap-frames=30,45",
                                     "--settings=/tmp/a=b", "--trace=-", "--trace-objects=Fish", "--screenshot=a.png",
                                     "--scene=menu", "--ad-fill=0.5", "--ad-load-seconds=2"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_EQ(*o.frames, 600);
    EXPECT_DOUBLE_EQ(o.fps, 144);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.tapFrames, (std::vector<long>{30, 45}));
    EXPECT_EQ(o.settingsDir, "/tmp/a=b");  // only the first '=' splits
    EXPECT_EQ(o.trace, "-");
    EXPECT_EQ(o.traceObjects, (std::vector<std::string>{"Fish"}));
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.scene, "menu");
    EXPECT_FLOAT_EQ(*o.adFillRate, 0.5f);
    EXPECT_FLOAT_EQ(*o.adLoadSeconds, 2);
}

// The kind after --autoplay is optional, and giving it still turns the autopilot itself on.
TEST(CommandLine, TheAutopilotMayBeAskedToPlan) {
    for (const auto& args : {std::vector<std::string>{"--autoplay", "perfect"}, std::vector<std::string>{"--autoplay=perfect"}}) {
        const auto r = parseCommandLine(args);
        ASSERT_EQ(r.error, "");
        EXPECT_TRUE(r.options.autoplay);
        EXPECT_TRUE(r.options.perfectPilot);
    }
    // The next word is an option, so it is not taken for the autopilot's kind; noAds shows that it
    // was still read as itself.
    const auto plain = parseCommandLine({"--autoplay", "--no-ads"});
    EXPECT_TRUE(plain.options.autoplay && !plain.options.perfectPilot && plain.options.noAds);
    // A bad kind is one mistake however it is written.
    const std::string attached = parseCommandLine({"--autoplay=bogus"}).error;
    EXPECT_NE(attached.find("'perfect', not bogus"), std::string::npos) << attached;
    // A following word without dashes is taken for the kind, so it gets the same text as the
    // attached form and not "unknown option".
    EXPECT_EQ(parseCommandLine({"--autoplay", "bogus"}).error, attached);
}

TEST(CommandLine, AReplayBringsItsOwnPressesAndSeed) {
    const auto r = parseCommandLine({"--headless", "--replay", "run.replay", "--record=again.replay"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.replay, "run.replay");
    EXPECT_EQ(r.options.record, "again.replay");
    // Each of these would bring presses or a seed of its own beside the recorded ones.
    for (const char* other : {"--autoplay", "--seed=3", "--tap-frames=30"}) {
        EXPECT_NE(parseCommandLine({"--replay", "run.replay", other}).error.find("--replay plays the recorded"), std::string::npos)
            << other;
    }
}

TEST(CommandLine, VersionAndHelpAreFlags) {
    EXPECT_TRUE(parseCommandLine({"--version"}).options.version);
    EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
    EXPECT_FALSE(parseCommandLine({}).options.version);
}

TEST(CommandLine, HelpListsEveryOptionAndTheKeys) {
    const std::string help = reefrun::usage();
    // "--trace " keeps its trailing blank so that --trace-objects alone cannot satisfy the search.
    for (const char* item : {"--help", "--version", "--scene", "--headless", "--frames", "--fps", "--seed",
                             "--tap-frames", "--autoplay", "--settings", "--trace ", "--trace-objects",
                             "--screenshot", "--no-ads", "--ad-fill", "--ad-load-seconds", "Space", "F11", "Escape",
                             "REEFRUN_ASSETS", "XDG_DATA_HOME"}) {
        EXPECT_NE(help.find(item), std::string::npos) << item;
    }
}

// Reads a whole file, whitespace included, by its path within the source tree. A file that cannot
// be opened gives an empty string and no error, so callers assert that there is text or search for
// words that must be in it.
std::string readSource(const char* relative) {
    std::ifstream in(std::filesystem::path(REEF_SOURCE_DIR) / relative);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The manual page's source with troff's dashes (\-) as plain ones.
std::string manualText() {
    std::string manual = readSource("packaging/reefrun.6.in");
    // Erasing only the backslash leaves the position on the dash, and the search goes on from
    // there: \-\-fps becomes -\-fps, then --fps.
    for (std::size_t at = 0; (at = manual.find("\\-", at)) != std::string::npos;) manual.erase(at, 1);
    return manual;
}

TEST(CommandLine, TheReadmeAndTheManualPageDescribeEveryOptionOfTheHelp) {
    const std::string readme = readSource("README.md");
    const std::string manual = manualText();
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(manual.empty());
    const std::string help = reefrun::usage();
    // An option counts when it opens a help line after exactly two blanks; one mentioned inside a
    // description is passed over.
    const std::regex option("\n  (--[a-z-]+)");
    int options = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it, ++options) {
        const std::string name = (*it)[1];
        const std::regex mention(name + "[^a-z-]");  // --trace is not --trace-objects
        EXPECT_TRUE(std::regex_search(readme, mention)) << name << " is missing from README.md";
        EXPECT_TRUE(std::regex_search(manual, mention)) << name << " is missing from the manual page";
    }
    // If the help's layout changed, the pattern could match nothing and the loop would pass
    // without checking anything; this floor catches that.
    EXPECT_GE(options, 18);
}

TEST(CommandLine, HeadlessIsExplainedOneWayEverywhere) {
    // The error, the help, the manual page and the README share this wording, so rewording it
    // means changing all four together with this string. The manual's sentence differs only in its
    // capital R.
    const std::string needs = "needs --frames N, --scenario FILE or --replay FILE";
    EXPECT_NE(parseCommandLine({"--headless"}).error.find(needs), std::string::npos);
    EXPECT_NE(reefrun::usage().find("run without a window; " + needs), std::string::npos);
    EXPECT_NE(manualText().find("Run without a window; " + needs), std::string::npos);
    EXPECT_NE(readSource("README.md").find("run without a window; " + needs), std::string::npos);
}

TEST(CommandLine, RejectsBadArgumentsWithAMessage) {
    // Each pair is an argument list and a part of the error it must give. 12x is refused although
    // it starts with a number, and 3000000000 although it is a whole one. --headless=yes comes
    // with --frames=1 so that the lack of a frame count cannot be the complaint.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs"},
        {{"--frames", "0"}, "--frames needs"},
        {{"--frames", "12x"}, "--frames needs"},
        {{"--frames", "3000000000"}, "--frames needs"},
        {{"--fps", "0"}, "--fps needs"},
        {{"--fps", "nan"}, "--fps needs"},
        {{"--seed", "-1"}, "--seed needs"},
        {{"--tap-frames", "3,,4"}, "--tap-frames needs"},
        {{"--tap-frames", "3,-4"}, "not a frame number: -4"},
        {{"--scene", "../etc/passwd"}, "not a path"},
        {{"--headless"}, "--headless needs --frames N, --scenario FILE or --replay FILE"},
        {{"--scenario"}, "--scenario needs a file"},
        {{"--scenario", "run.jsonl"}, "--scenario needs --headless"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames"},
        {{"--trace-objects", "Fish"}, "--trace-objects needs --trace"},
        {{"--ad-fill", "1.5"}, "--ad-fill needs"},
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--bogus=1"}, "unknown option: --bogus"},
        {{"--frames="}, "--frames needs"},
        {{"--scene="}, "--scene needs"},
        {{"--fps=0"}, "--fps needs"},
        {{"--headless=yes", "--frames=1"}, "--headless takes no value"},
        {{"--version=2"}, "--version takes no value"},
        {{"--no-ads="}, "--no-ads takes no value"},
        {{"--window", "540"}, "--window needs a size like 540x960"},
        {{"--window", "540x"}, "--window needs a size like 540x960"},
        {{"--window", "10x20"}, "--window needs a size like 540x960"},
        {{"--window=-540x960"}, "--window needs a size like 540x960"},
        {{"--stats=1"}, "--stats takes no value"},
        {{"--dev=1"}, "--dev takes no value"},
        {{"--autoplay="}, "--autoplay takes no value or 'perfect', not "},
    };
    for (const auto& [args, message] : cases) {
        const auto r = parseCommandLine(args);
        EXPECT_NE(r.error.find(message), std::string::npos) << args[0] << " gave: " << r.error;
    }
}

}  // namespace
