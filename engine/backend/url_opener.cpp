#include "engine/backend/url_opener.hpp"

#include <cctype>
#include <system_error>

#include "engine/core/log.hpp"

namespace engine {

namespace {

// `prefix` must be lower case, since only `text` is folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool plainByte(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; }

}  // namespace

bool isWebAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

bool isPageName(std::string_view name) {
    if (name.empty()) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? name.size() - start : slash - start);
        // An empty part means a leading, trailing or doubled slash, so "/a", "a/" and "a//b" all
        // fail, and a name cannot replace the pages folder when joined to it.
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            if (!plainByte(static_cast<unsigned char>(c))) return false;
        }
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::string fileAddress(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (char ch : std::filesystem::absolute(file).generic_string()) {
        // Unsigned, so that bytes above 127 still give table indexes from 0 to 15; a space (0x20)
        // becomes "%20".
        const auto c = static_cast<unsigned char>(ch);
        if (plainByte(c) || c == '/' || c == '~') {
            address += ch;
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 15];
        }
    }
    return address;
}

UrlOpening UrlOpener::open(std::string_view url) {
    std::string address(url);
    // Beside the page the name is the address: plain and relative, it can only reach a page of the
    // page's own site.
    if (isPageName(url) && !besideThePage_) {
        const std::filesystem::path file = pages_ / std::string(url);
        std::error_code error;
        // With no folder set the path would be relative to the working directory; the error_code
        // overload makes a failed lookup read as not installed instead of throwing.
        if (pages_.empty() || !std::filesystem::is_regular_file(file, error)) {
            log_.warning("Could not open the page \"" + address + "\": it is not installed (looked for " + file.string() + ")");
            return {"the page is not installed with the game"};
        }
        address = fileAddress(file);
    } else if (!isPageName(url) && !isWebAddress(url)) {
        log_.warning("Refused to open \"" + address + "\": only http and https addresses and the game's own pages are opened");
        return {"its address is not one the game opens"};
    }
    if (launch(address)) return {};
    log_.warning("Could not open " + address);
    return {"no browser could be started"};
}

}  // namespace engine
