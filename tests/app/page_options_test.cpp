/*
 * Follows a page address's query through both steps: pageArguments turns it into the words a
 * terminal would give, and parseCommandLine judges their values. For example, trace=console
 * arrives as the trace option "-".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/web/page_options.hpp"

namespace {

TEST(PageOptions, TheAddressGivesTheProgramsOptions) {
    const auto page = reefrun::pageArguments("?seed=7&autoplay&frames=3600&trace=console&stats&dev&headless");
    ASSERT_EQ(page.error, "");
    const auto parsed = reefrun::parseCommandLine(page.arguments);
    ASSERT_EQ(parsed.error, "");
    const reefrun::Options& o = parsed.options;
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.frames, 3600);
    EXPECT_EQ(o.trace, "-");
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.developer);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(reefrun::parseCommandLine(reefrun::pageArguments("?autoplay=perfect").arguments).options.perfectPilot);
    // --trace-objects is refused without --trace, so the query gives both, and the objects may
    // come first.
    EXPECT_EQ(reefrun::parseCommandLine(reefrun::pageArguments("?trace-objects=Fish,Camera&trace=console").arguments)
                  .options.traceObjects,
              (std::vector<std::string>{"Fish", "Camera"}));
}

// An address is anyone's to write: nothing in it names a file of the page's, and a bad value is
// the program's own refusal.
TEST(PageOptions, OptionsThatNameFilesAreRefused) {
    // trace passes above as console, but is refused with a path or with no value; likewise seed
    // passes and --seed does not.
    for (const char* query : {"?settings=/data", "?record=x", "?replay=x", "?scenario=x", "?screenshot=x",
                              "?trace=/data/reefrun/settings.txt", "?trace", "?window=10x10", "?help", "?--seed=1"}) {
        EXPECT_NE(reefrun::pageArguments(query).error, "") << query;
    }
    // The word gets through the translation without an error and fails only in the parser.
    const auto bad = reefrun::pageArguments("?frames=many");
    ASSERT_EQ(bad.error, "");
    EXPECT_NE(reefrun::parseCommandLine(bad.arguments).error, "");
}

}  // namespace
