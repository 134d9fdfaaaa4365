/*
 * Walks a table of addresses through the headless platform's opener and checks that http and https
 * ones, also in capitals, are recorded as opened while the rest are refused with a log line.
 */
#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/runtime.hpp"
#include "support/headless.hpp"

namespace reeftest {
namespace {

class UrlOpenerTest : public HeadlessTest {
protected:
    UrlOpenerTest() : platform(runtime()) {}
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
        {"example.com", false},
        {" https://example.com", false},
        {"", false},
    };
    engine::UrlOpener& opener = *runtime().service<engine::UrlOpener>();
    std::size_t opened = 0;
    for (const Case& c : cases) {
        // Cleared for each case, or an earlier refusal would satisfy the log check of a later one.
        runtime().log().clearLines();
        EXPECT_EQ(opener.open(c.url), c.opened) << c.url;
        EXPECT_EQ(engine::isWebAddress(c.url), c.opened) << c.url;
        if (c.opened) {
            // The opened list grows over the whole table, so the expected size counts up with it.
            ASSERT_EQ(platform.urls().opened().size(), ++opened);
            EXPECT_EQ(platform.urls().opened().back(), c.url);
        } else {
            EXPECT_TRUE(logged("Refused to open")) << c.url;
        }
    }
}

}  // namespace
}  // namespace reeftest
