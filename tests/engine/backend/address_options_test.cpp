/*
 * Runs query strings from a page address through the option parser and compares what comes back,
 * in order. Each expected list goes through the same flattening to strings, so one comparison
 * covers names, values and count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/web/address_options.hpp"

namespace {

// "name" for a bare option, "name=value" for one with a value, as read back.
std::vector<std::string> read(std::string_view query) {
    std::vector<std::string> out;
    for (const auto& o : engine::addressOptions(query)) out.push_back(o.hasValue ? o.name + "=" + o.value : o.name);
    return out;
}

TEST(AddressOptions, ReadsNamesValuesAndDecodesThem) {
    struct Case {
        std::string query;
        std::vector<std::string> options;
    };
    // The edges: empty parts and parts with no name vanish, so "?=7&b=1" leaves only b=1; a
    // malformed escape such as %zz stays as written; and # ends the query.
    const std::vector<Case> cases = {
        {"", {}},
        {"?", {}},
        {"?seed=7&autoplay&frames=3600", {"seed=7", "autoplay", "frames=3600"}},
        {"seed=7", {"seed=7"}},
        {"?a=&b", {"a=", "b"}},
        {"?&&a&&", {"a"}},
        {"?=7&b=1", {"b=1"}},
        {"?trace-objects=Fish%2CCamera", {"trace-objects=Fish,Camera"}},
        {"?name=a+b%20c", {"name=a b c"}},
        {"?bad=%zz%4", {"bad=%zz%4"}},
        {"?x=1=2", {"x=1=2"}},
        {"?seed=7#frames=9", {"seed=7"}},
        {"?%73eed=1", {"seed=1"}},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.query), c.options) << c.query;
}

}  // namespace
