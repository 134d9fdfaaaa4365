#include "app/web/page_options.hpp"

#include <algorithm>
#include <array>

#include "engine/backend/web/address_options.hpp"

namespace reefrun {

namespace {

// Options naming a file or folder (settings, record, replay, scenario, screenshot) are left out:
// an address is anyone's to write, and the page keeps to its own storage.
constexpr std::array<std::string_view, 13> kTaken = {
    "seed", "autoplay", "frames", "fps", "trace", "trace-objects", "stats", "dev", "headless", "tap-frames",
    "no-ads", "ad-fill", "ad-load-seconds"};

}  // namespace

PageArguments pageArguments(std::string_view query) {
    PageArguments out;
    for (const engine::AddressOption& o : engine::addressOptions(query)) {
        if (std::find(kTaken.begin(), kTaken.end(), o.name) == kTaken.end()) {
            out.error = "the address takes no option '" + o.name + "'";
            return out;
        }
        if (o.name == "trace") {
            if (o.value != "console") {
                out.error = "the address takes trace=console only";
                return out;
            }
            out.arguments.push_back("--trace=-");
        } else {
            out.arguments.push_back("--" + o.name + (o.hasValue ? "=" + o.value : ""));
        }
    }
    return out;
}

}  // namespace reefrun
