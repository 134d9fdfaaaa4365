#pragma once
// The options the page takes from its address, as the program's arguments: those that make sense
// in a browser (no files: the page's own folder is all it may touch), with `trace=console` for the
// trace on the browser's console (`--trace -`).

#include <string>
#include <string_view>
#include <vector>

namespace reefrun {

struct PageArguments {
    std::vector<std::string> arguments;
    std::string error;  // empty when every option was one the page takes
};

PageArguments pageArguments(std::string_view query);

}  // namespace reefrun
