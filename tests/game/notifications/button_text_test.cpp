/*
 * Feeds GetButtonText a table of labels and checks that an absent label, or one made only of white
 * space, gives way to the default, while the others come back byte for byte, malformed UTF-8
 * included.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/notifications/notification_helper.hpp"

namespace reeftest {
namespace {

using Notifications::NotificationHelper;

TEST(GetButtonText, BlankTextsFallBackAndVisibleOnesStayAsTheyAre) {
    const struct {
        std::optional<std::string> text;
        bool visible;
    } cases[] = {
        {std::nullopt, false},
        {"", false},
        {"   ", false},
        {"\t\n\v\f\r", false},
        {"\u00A0\u1680\u2003\u2028\u2029\u202F\u205F\u3000\u0085", false},  // Unicode white space
        {"\u200B", true},                                                    // zero width, not white space
        {"\xC0\xA0", true},                                                  // an overlong space is malformed
        {"\xE0\x80\xA0", true},                                              // in three bytes too
        {"\xE2\x80", true},                                                  // cut short
        {"  OK  ", true},
        {"\u3000Weiter", true},
    };
    for (const auto& c : cases) {
        const std::string result = NotificationHelper::GetButtonText(c.text, "Default");
        // The text is dereferenced only for visible rows, so a row with an absent text must be
        // marked not visible.
        EXPECT_EQ(result, c.visible ? *c.text : "Default") << (c.text ? *c.text : "(absent)");
    }
}

}  // namespace
}  // namespace reeftest
