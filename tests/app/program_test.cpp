// The reefrun program as a player starts it: its exit status and what it prints.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <unistd.h>

#include "support/test_folder.hpp"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // standard output and error together
};

// Runs a shell command, standard error folded into the output.
Outcome runShell(const std::string& command) {
    Outcome outcome;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The settings folder of this process's runs, so that they leave the player's own alone.
std::string settingsFolder() {
    return (std::filesystem::temp_directory_path() / ("reefrun-program-" + std::to_string(::getpid()))).string();
}

// Runs `program` with `arguments` (shell words) as from a terminal without a display.
Outcome runProgram(const std::string& arguments, const std::filesystem::path& program = REEFRUN_EXECUTABLE) {
    // No XDG_RUNTIME_DIR either, as from a plain ssh or a service: libwayland then has a line to say.
    const Outcome o = runShell("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u REEFRUN_ASSETS "
                               "SDL_AUDIODRIVER=dummy '" + program.string() + "' --settings '" + settingsFolder() +
                               "' " + arguments);
    std::filesystem::remove_all(settingsFolder());
    return o;
}

TEST(Program, WithoutADisplayItSaysSoAndFails) {
    const Outcome o = runProgram("--frames 5");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.output, "reefrun: no display: run with --headless, or under a display server\n") << "one line, ours";
}

TEST(Program, HeadlessNeedsNoDisplay) {
    const Outcome o = runProgram("--headless --frames=5");
    EXPECT_EQ(o.status, 0) << o.output;
}

// Start-up is read from the first line: how long after launch the first frame was shown, once.
TEST(Program, StatsTellWhenTheFirstFrameWasShownOnceBeforeTheFrameCosts) {
    const Outcome o = runProgram("--headless --frames 3 --stats");
    ASSERT_EQ(o.status, 0) << o.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(o.output, m, std::regex("^stats: first frame presented ([0-9.]+) ms after launch\n"))) << o.output;
    EXPECT_GT(std::stod(m[1]), 0.0);
    EXPECT_EQ(o.output.find("first frame", std::size_t(m.length(0))), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("stats: ", std::size_t(m.length(0))), std::string::npos) << "the frames' own line follows";
}

TEST(Program, VersionHelpAndBadArguments) {
    const Outcome version = runProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_match(version.output, std::regex("reefrun [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.output;

    const Outcome help = runProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Keys:"), std::string::npos) << help.output;

    const Outcome bad = runProgram("--frames=0");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--frames needs"), std::string::npos) << bad.output;
}

// Every file a run writes gets its missing folders made, the same way for all of them.
TEST(Program, WhatARunWritesGetsItsMissingFoldersMade) {
    const reeftest::TestFolder folder("reefrun-outputs");
    const std::filesystem::path record = folder.path() / "a b" / "run.replay";
    const std::filesystem::path trace = folder.path() / "c" / "d" / "run.jsonl";
    const std::filesystem::path shot = folder.path() / "e" / "last.png";
    const Outcome o = runProgram("--headless --frames 3 --record '" + record.string() + "' --trace '" + trace.string() +
                                 "' --screenshot '" + shot.string() + "'");
    ASSERT_EQ(o.status, 0) << o.output;
    for (const auto& file : {record, trace, shot}) EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
}

TEST(Program, AScreenshotThatCannotBeWrittenIsOneErrorOfOurs) {
    const reeftest::TestFolder folder("reefrun-bad-shot");
    std::ofstream(folder.path() / "file") << "not a folder\n";
    const Outcome o = runProgram("--headless --frames 2 --screenshot '" + (folder.path() / "file" / "last.png").string() + "'");
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.output.starts_with("reefrun: cannot write the screenshot ")) << o.output;
    EXPECT_EQ(std::count(o.output.begin(), o.output.end(), '\n'), 1) << o.output;
}

// What it is pointed at that is no file of ours, and output that cannot be written: one line of
// ours and status 1, at once (a folder, /dev/zero or a huge file is never read).
TEST(Program, WhatARunCannotReadOrWriteIsOneErrorOfOursAndStatus1) {
    const reeftest::TestFolder folder("reefrun-bad-files");
    const std::string dir = folder.path().string();
    const std::string huge = (folder.path() / "huge.jsonl").string();
    std::ofstream(huge) << "{\"frame\": 1, \"key\": \"F2\"}\n";
    std::filesystem::resize_file(huge, 65u << 20);  // sparse
    struct Case {
        std::string arguments, message;
    };
    const Case cases[] = {
        {"--headless --scenario '" + dir + "'", "cannot read the scenario " + dir + ": Is a directory"},
        {"--headless --replay '" + dir + "'", "cannot read the replay " + dir + ": Is a directory"},
        {"--headless --scenario /dev/zero", "cannot read the scenario /dev/zero: not a regular file"},
        {"--headless --scenario '" + huge + "'", "cannot read the scenario " + huge + ": larger than 64 MB"},
        {"--headless --frames 3 --trace /dev/full", "cannot write the trace file /dev/full: No space left on device"},
        {"--headless --frames 3 --screenshot /dev/full", "cannot write the screenshot /dev/full: No space left on device"},
    };
    for (const Case& c : cases) {
        const Outcome o = runProgram(c.arguments);
        EXPECT_EQ(o.status, 1) << c.arguments << "\n" << o.output;
        EXPECT_EQ(o.output, "reefrun: " + c.message + "\n") << c.arguments;
    }
}

// A broken scene ends the start with its one line and status 1, headless or in a window (where
// the first frame is prepared on a thread of its own while the renderer is made).
TEST(Program, ABrokenSceneIsOneErrorOfOursAndStatus1InAWindowToo) {
    const reeftest::TestFolder folder("reefrun-broken-scene");
    std::filesystem::create_directories(folder.path() / "scenes");
    std::ofstream(folder.path() / "scenes" / "game.json") << R"({ "objects": [ { "name": "A", "components": [ { "type": "NoSuchThing" } ] } ] })";
    std::string messages[2];
    for (const bool inAWindow : {false, true}) {
        const Outcome o = runShell("env REEFRUN_ASSETS='" + folder.path().string() +
                                   "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" REEFRUN_EXECUTABLE "' --settings '" +
                                   (folder.path() / "settings").string() + "' --frames 3" + (inAWindow ? "" : " --headless"));
        EXPECT_EQ(o.status, 1) << o.output;
        EXPECT_TRUE(o.output.starts_with("reefrun: ")) << o.output;
        EXPECT_NE(o.output.find("NoSuchThing"), std::string::npos) << o.output;
        EXPECT_EQ(std::count(o.output.begin(), o.output.end(), '\n'), 1) << o.output;
        messages[inAWindow] = o.output;
    }
    EXPECT_EQ(messages[1], messages[0]);
}

// Where the program's window lands on a 1366x768 screen of its own X server, read by xwininfo while
// the program runs with `arguments`, after `manager` (a command) has started a window manager, if
// any; the title bar and borders it draws (_NET_FRAME_EXTENTS: left, right, top, bottom) are zero
// without one.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
    std::string output;  // the program's, xwininfo's and xprop's
};

WindowPlace windowOn1366x768(const std::string& manager, const std::string& arguments = "") {
    // The program runs until the window is read (a busy machine may take seconds to get there), and
    // a manager's frame gets a moment to arrive and be fitted into.
    const std::string script = manager + "; \"" REEFRUN_EXECUTABLE "\" --settings \"$0\" --frames 3600 " + arguments + " & pid=$!; "
                               "for i in $(seq 200); do xwininfo -name \"Reef Run\" >/dev/null 2>&1 && break; sleep 0.05; done; "
                               "for i in $(seq 40); do xprop -name \"Reef Run\" _NET_FRAME_EXTENTS | grep -q = && break; sleep 0.05; done; "
                               "sleep 1; xwininfo -name \"Reef Run\"; xprop -name \"Reef Run\" _NET_FRAME_EXTENTS; kill $pid; wait $pid";
    // xvfb-run -a alone races other suites for the first free display number; each process
    // starts its search elsewhere.
    const std::string firstDisplay = std::to_string(100 + ::getpid() % 30000);
    // Under the leak checker, a real X display leaves what D-Bus and the unloaded GL and X modules
    // held, which no suppression can name; this test places a window, leaks are the other tests'.
    const std::string command = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" "
                                "xvfb-run -a -n " + firstDisplay +
                                " -s '-screen 0 1366x768x24' sh -c '" + script + "' '" + settingsFolder() + "'";
    // On a machine running many suites at once, xvfb-run now and then hands over a server that
    // takes no client (the program and the manager both find no display): that run tells nothing.
    Outcome o = runShell(command);
    for (int retry = 0; retry < 2 && o.output.find("reefrun: no display") != std::string::npos; ++retry) o = runShell(command);
    std::filesystem::remove_all(settingsFolder());
    EXPECT_EQ(o.status, 0) << o.output;
    WindowPlace w;
    w.output = o.output;
    std::smatch m;
    if (!std::regex_search(o.output, m,
                           std::regex("Absolute upper-left X: +(-?[0-9]+)\\s+Absolute upper-left Y: +(-?[0-9]+)"
                                      "[\\s\\S]*Width: +([0-9]+)\\s+Height: +([0-9]+)"))) {
        ADD_FAILURE() << o.output;
        return w;
    }
    w.x = std::stoi(m[1]), w.y = std::stoi(m[2]), w.width = std::stoi(m[3]), w.height = std::stoi(m[4]);
    if (std::regex_search(o.output, m, std::regex("_NET_FRAME_EXTENTS\\(CARDINAL\\) = ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)"))) {
        w.left = std::stoi(m[1]), w.right = std::stoi(m[2]), w.top = std::stoi(m[3]), w.bottom = std::stoi(m[4]);
    }
    return w;
}

bool haveCommands(const std::string& commands) {
    return std::system(("for c in " + commands + "; do command -v $c >/dev/null || exit 1; done").c_str()) == 0;
}

TEST(Program, OnA1366x768ScreenTheWindowIsTheLargestPortraitOneAndWhollyOnIt) {
    if (!haveCommands("xvfb-run xwininfo xprop")) GTEST_SKIP() << "needs xvfb-run, xwininfo and xprop";
    const WindowPlace w = windowOn1366x768("true");
    EXPECT_EQ(w.width, 432);
    EXPECT_EQ(w.height, 768);
    EXPECT_GE(w.x, 0);
    EXPECT_GE(w.y, 0);
    EXPECT_LE(w.x + w.width, 1366);
    EXPECT_LE(w.y + w.height, 768);
    EXPECT_EQ(w.x, (1366 - 432) / 2) << "centred";
}

TEST(Program, AWindowAskedLargerThanTheScreenShrinksToItInItsShapeAndSaysSo) {
    if (!haveCommands("xvfb-run xwininfo xprop")) GTEST_SKIP() << "needs xvfb-run, xwininfo and xprop";
    const WindowPlace w = windowOn1366x768("true", "--window 1080x1920");
    EXPECT_EQ(w.width, 432);
    EXPECT_EQ(w.height, 768);
    EXPECT_EQ(w.x, (1366 - 432) / 2);
    EXPECT_EQ(w.y, 0);
    EXPECT_NE(w.output.find("The window of 1080x1920 does not fit the screen's free 1366x768: it opens at 432x768"),
              std::string::npos) << w.output;
}

// The manager says what frame it draws only after the window is shown; the window then shrinks
// and moves so that its title bar and borders are on the screen too.
TEST(Program, UnderAWindowManagerTheFrameIsOnTheScreenToo) {
    if (!haveCommands("xvfb-run xwininfo xprop openbox")) GTEST_SKIP() << "needs xvfb-run, xwininfo, xprop and openbox";
    // The program starts once openbox has taken the screen.
    const WindowPlace w = windowOn1366x768(
        "openbox & for i in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window && break; sleep 0.05; done");
    ASSERT_GT(w.top, 0) << "openbox draws a title bar";
    // As tall as fits with the frame, at a size of exactly 9:16.
    EXPECT_LE(w.height, 768 - w.top - w.bottom);
    EXPECT_GT(w.height, 768 - w.top - w.bottom - 16);
    EXPECT_EQ(w.width * 16, w.height * 9);
    EXPECT_GE(w.x - w.left, 0);
    EXPECT_GE(w.y - w.top, 0);
    EXPECT_LE(w.x + w.width + w.right, 1366);
    EXPECT_LE(w.y + w.height + w.bottom, 768);
}

TEST(Program, ACopiedProgramWithoutAssetsNamesWhereItLooked) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("reefrun-copied-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(REEFRUN_EXECUTABLE, folder / "reefrun", std::filesystem::copy_options::overwrite_existing);
    const Outcome o = runProgram("--headless --frames 1", folder / "reefrun");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.output.find("assets are not installed"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find((folder / "assets").string()), std::string::npos) << o.output;
}

// A terminal's Ctrl+C or a session's SIGTERM ends the run as a quit does: the death counted in this
// run is in the settings file and the trace closes with the quit.
TEST(Program, ASignalQuitsCleanlyAndKeepsTheSettings) {
    const std::filesystem::path folder = settingsFolder() + "-signal";
    std::filesystem::create_directories(folder);
    std::string f = "'";
    f += folder.string();
    f += "'";
    std::string command = "cd ";
    command += f;
    command += "; printf '{\"frame\": 30, \"tap\": [270, 700]}\\n' > s.jsonl; SDL_AUDIODRIVER=dummy '";
    command += REEFRUN_EXECUTABLE;
    command += "' --headless --scenario s.jsonl --frames 100000000 --settings . --trace t.jsonl & pid=$!; "
               "for i in $(seq 1500); do grep -q '\"key\":\"DeathCount\",\"value\":1' t.jsonl 2>/dev/null && break; sleep 0.02; done; "
               "kill -TERM $pid; wait $pid; echo status=$?; cat settings.txt; tail -n 2 t.jsonl";
    const Outcome o = runShell(command);
    std::filesystem::remove_all(folder);
    EXPECT_NE(o.output.find("status=0"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("DeathCount=1"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("\"quit\":true"), std::string::npos) << o.output;
}

}  // namespace
