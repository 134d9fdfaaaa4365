#pragma once
// The options of a page's address, read from its query ("?seed=7&autoplay&trace=console"): names
// with or without a value, percent-decoded ('+' is a space), empty parts skipped. The program
// decides which of them it takes.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AddressOption {
    std::string name;
    std::string value;
    bool hasValue = false;
};

// The query with or without its '?'; a '#' and what follows it are not part of it.
std::vector<AddressOption> addressOptions(std::string_view query);

}  // namespace engine
