/*
 * Checks which addresses the engine's URL opener passes on to the platform and how it reports the
 * ones it refuses. Each test opens names through the opener service of the runtime, then reads the
 * headless platform's list of opened addresses, or the failure text in the result. Web addresses
 * are tried first, then bare page names looked up in a folder on disk, then page names opened as
 * they stand. The pages setting stays on the opener between calls, so the order of the setter
 * calls within a test matters.
 */
#include <fstream>
#include <string>
#include <string_view>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/runtime.hpp"
#include "support/headless.hpp"
#include "support/test_folder.hpp"

namespace reeftest {
namespace {

class UrlOpenerTest : public HeadlessTest {
protected:
    // The runtime belongs to the base fixture, so it exists before this member is built and
    // outlives it.
    UrlOpenerTest() : platform(runtime()) {}
    // Looked up on each call and dereferenced at once, so the tests rely on the service being
    // registered by then.
    engine::UrlOpener& opener() { return *runtime().service<engine::UrlOpener>(); }
    engine::HeadlessPlatform platform;
};

TEST_F(UrlOpenerTest, OnlyWebAddressesArePassedOn) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {" https://example.com", false},
        {"", false},
    };
    std::size_t opened = 0;
    for (const Case& c : cases) {
        // Without this, a refusal logged for an earlier row could satisfy the check for this one.
        runtime().log().clearLines();
        const engine::UrlOpening result = opener().open(c.url);
        EXPECT_EQ(bool(result), c.opened) << c.url;
        EXPECT_EQ(engine::isWebAddress(c.url), c.opened) << c.url;
        if (c.opened) {
            // The list runs on over the whole table, so the third accepted address must make it
            // exactly 3 long.
            ASSERT_EQ(platform.urls().opened().size(), ++opened);
            EXPECT_EQ(platform.urls().opened().back(), c.url);
        } else {
            EXPECT_TRUE(logged("Refused to open")) << c.url;
            EXPECT_EQ(result.failure, "its address is not one the game opens") << c.url;
        }
    }
}

// A bare page name is one of the game's own pages: opened as the file:// address of the file in the
// pages folder when it is there; a name that climbs out of the folder is no page name at all.
TEST_F(UrlOpenerTest, TheGamesOwnPagesOpenFromTheirFolderAsFileAddresses) {
    TestFolder made("reef-pages");
    // The space and the percent sign are there to be escaped: they must come out as %20 and %25 in
    // the file address.
    const std::filesystem::path folder = made.path() / "a b%";
    std::filesystem::create_directories(folder / "help");
    std::ofstream(folder / "privacy.html") << "<p>hello</p>";
    std::ofstream(folder / "help" / "keys.html") << "<p>keys</p>";
    // A real file outside the pages folder, so "../secret.html" has to be refused for its name and
    // not because nothing is there.
    std::ofstream(made.path() / "secret.html") << "<p>not a page</p>";
    const std::string base = "file://" + made.path().generic_string() + "/a%20b%25/";
    struct Case {
        const char* name;
        const char* opened;  // the address, or what failed
        bool isPage;
    };
    // The last column is about the form of the name, not about the disk: "missing.html" and the
    // directory "help" are both page names, yet neither can be opened as a page.
    const Case cases[] = {
        {"privacy.html", "privacy.html", true},
        {"help/keys.html", "help/keys.html", true},
        {"missing.html", "the page is not installed with the game", true},
        {"help", "the page is not installed with the game", true},
        {"../secret.html", "its address is not one the game opens", false},
        {"help/../../secret.html", "its address is not one the game opens", false},
        {"./privacy.html", "its address is not one the game opens", false},
        {"/etc/passwd", "its address is not one the game opens", false},
        {"privacy.html?x=1", "its address is not one the game opens", false},
        {"help//keys.html", "its address is not one the game opens", false},
    };
    // The pass without a folder must come first, because a folder once set stays set for the rest
    // of the test.
    for (const bool withFolder : {false, true}) {
        if (withFolder) opener().setPagesFolder(folder);
        for (const Case& c : cases) {
            EXPECT_EQ(engine::isPageName(c.name), c.isPage) << c.name;
            const engine::UrlOpening result = opener().open(c.name);
            // The middle column holds either an address or a failure text; only the addresses end
            // in ".html".
            const bool opens = withFolder && c.isPage && std::string(c.opened).ends_with(".html");
            ASSERT_EQ(bool(result), opens) << c.name << ": " << result.failure;
            if (opens) {
                EXPECT_EQ(platform.urls().opened().back(), base + c.opened);
            } else if (c.isPage) {
                // Spelled out instead of read from the row: in the pass without a folder, even
                // "privacy.html" fails this way, while its row holds an address.
                EXPECT_EQ(result.failure, "the page is not installed with the game") << c.name;
            } else {
                EXPECT_EQ(result.failure, c.opened) << c.name;
            }
        }
    }
    // Only privacy.html and help/keys.html, in the second pass, may have reached the platform.
    EXPECT_EQ(platform.urls().opened().size(), 2u);
}

// In a browser the game's own pages are served beside its page: a page name is opened as it is, a
// relative address the browser resolves against the page's; the folder set later holds again.
TEST_F(UrlOpenerTest, BesideThePageTheGamesOwnPagesOpenByTheirNameAlone) {
    TestFolder made("reef-pages");
    std::ofstream(made.path() / "privacy.html") << "<p>hello</p>";
    struct Case {
        const char* name;
        const char* opened;  // the address, or what failed
    };
    // "help/keys.html" is not in the folder made above but opens all the same, since nothing is
    // looked up on disk here. "//example.com/privacy.html" must be refused because a browser would
    // resolve it to another host.
    const Case cases[] = {
        {"privacy.html", "privacy.html"},
        {"help/keys.html", "help/keys.html"},
        {"../secret.html", "its address is not one the game opens"},
        {"/etc/passwd", "its address is not one the game opens"},
        {"//example.com/privacy.html", "its address is not one the game opens"},
        {"javascript:alert(1)", "its address is not one the game opens"},
        {"https://example.com/privacy", "https://example.com/privacy"},
    };
    opener().setPagesFolder(made.path());
    // Comes after the folder is set, to show that the later call wins.
    opener().setPagesBesideThePage();
    for (const Case& c : cases) {
        const engine::UrlOpening result = opener().open(c.name);
        // Every failure text here contains spaces and no address does, so a space tells the two
        // apart.
        const bool opens = std::string_view(c.opened).find(' ') == std::string_view::npos;
        ASSERT_EQ(bool(result), opens) << c.name << ": " << result.failure;
        EXPECT_EQ(opens ? platform.urls().opened().back() : result.failure, c.opened) << c.name;
    }
    opener().setPagesFolder(made.path());
    ASSERT_TRUE(opener().open("privacy.html"));
    EXPECT_EQ(platform.urls().opened().back(), engine::fileAddress(made.path() / "privacy.html"));
    // With the folder back in force the file has to exist again, so the name that opened a moment
    // ago now fails.
    EXPECT_FALSE(opener().open("help/keys.html"));
}

}  // namespace
}  // namespace reeftest
