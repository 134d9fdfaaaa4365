#pragma once
// One fuzz input of the settings reader: `text` as the settings file in `folder`. What a store
// reads from it must come back unchanged through a save and a second reading, which must find
// nothing wrong. Shared by the bounded test and the libFuzzer entry point (settings_fuzz_target.cpp).

#include <filesystem>
#include <string>
#include <string_view>

namespace settingstest {

// Empty when the round trip held; otherwise what broke.
std::string roundTripProblem(std::string_view text, const std::filesystem::path& folder);

}  // namespace settingstest
