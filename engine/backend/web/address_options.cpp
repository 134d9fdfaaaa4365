/*
 * Splits a page's query into options in order, repeats included. addressOptions() cuts at '&',
 * then at the first '=', and hands each piece to decode() afterwards. An encoded "%26" or "%3D"
 * therefore ends up as data, not as a separator.
 */
#include "engine/backend/web/address_options.hpp"

namespace engine {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' not followed by two hex digits is kept as it is, as browsers keep it.
std::string decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, an 'A'.
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::vector<AddressOption> addressOptions(std::string_view query) {
    if (const auto hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
    if (query.starts_with('?')) query.remove_prefix(1);
    std::vector<AddressOption> options;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (part.empty()) continue;
        // "a=b=c" has the value "b=c", "a=" an empty value with hasValue set, and "a" no value;
        // without '=' the npos makes substr take the whole part as the name.
        const auto eq = part.find('=');
        AddressOption option;
        option.name = decode(part.substr(0, eq));
        if (eq != std::string_view::npos) {
            option.value = decode(part.substr(eq + 1));
            option.hasValue = true;
        }
        if (!option.name.empty()) options.push_back(std::move(option));
    }
    return options;
}

}  // namespace engine
