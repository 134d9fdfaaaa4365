/*
 * Checks an address's scheme, then hands it to the subclass's launch(); a refusal and a failed
 * launch both end in a warning and false.
 */
#include "engine/backend/url_opener.hpp"

#include <cctype>

#include "engine/core/log.hpp"

namespace engine {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Without the cast, a byte above 127 could reach tolower as a negative value, which is
        // undefined.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

bool UrlOpener::open(std::string_view url) {
    const std::string address(url);
    if (!isWebAddress(url)) {
        log_.warning("Refused to open \"" + address + "\": only http and https addresses are opened");
        return false;
    }
    if (launch(address)) return true;
    log_.warning("Could not open " + address);
    return false;
}

}  // namespace engine
