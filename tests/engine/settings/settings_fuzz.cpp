/*
 * Writes one input as a settings file and passes it through two stores in turn, returning a
 * message for the first broken rule or an empty string. The first store may warn once and saves
 * what it could read; the second must read that silently and leave the same bytes. Each store has
 * its own block because closing it completes the save.
 */
#include "settings_fuzz.hpp"

#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"
#include "engine/core/settings_store.hpp"

namespace settingstest {

namespace {
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

std::string roundTripProblem(std::string_view text, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / engine::SettingsStore::kFileName;
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));

    // A store that read anything, damaged or not, writes what it holds.
    engine::Log firstLog;
    firstLog.setEcho(false);
    {
        engine::SettingsStore first(file, &firstLog, "reefrun-settings 1");
        // Setting and deleting a key makes the store save without changing the other values.
        first.setInt("\x01round trip", 1);
        first.deleteKey("\x01round trip");
    }
    if (firstLog.lines().size() > 1) return "more than one warning about one file: " + firstLog.lines()[1];
    const std::string written = contents(file);

    engine::Log secondLog;
    secondLog.setEcho(false);
    {
        engine::SettingsStore second(file, &secondLog, "reefrun-settings 1");
        second.setInt("\x01round trip", 1);
        second.deleteKey("\x01round trip");
    }
    if (!secondLog.lines().empty()) return "the saved file reads as damaged: " + secondLog.lines()[0];
    if (contents(file) != written) return "the values changed on the way through a save";
    return {};
}

}  // namespace settingstest
