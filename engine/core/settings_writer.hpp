#pragma once
// Where the settings store's text goes. The store's writer thread calls it, one call at a time,
// never the main thread. The desktop writes a file; a platform with storage of its own (a page
// keeping its files in the browser) plugs in its own writer and does its syncing in persist().

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/atomic_file.hpp"

namespace engine {

class SettingsWriter {
public:
    virtual ~SettingsWriter() = default;
    // Saves the whole text so that what is kept is always the old or the new version. Returns what
    // went wrong, or "".
    virtual std::string write(std::string_view text) = 0;
    // Saves the whole text of a file that goes with the settings (a game's best run) as `name`
    // beside them, in the same way.
    virtual std::string writeBeside(std::string_view name, std::string_view text) = 0;
    // The game goes to the background or quits, and everything is written: what write() kept must
    // now be in lasting storage, for a phone may end a backgrounded app without a word. Returns what
    // went wrong, or "".
    virtual std::string persist() { return {}; }
};

// A file written whole (a temporary file, flushed and renamed over the old one): lasting already at
// every write.
class FileSettingsWriter final : public SettingsWriter {
public:
    explicit FileSettingsWriter(std::filesystem::path file) : folder_(file.parent_path()), file_(std::move(file)) {}
    std::string write(std::string_view text) override { return file_.write(text); }
    std::string writeBeside(std::string_view name, std::string_view text) override {
        return writeFileAtomically(folder_ / name, text);
    }

private:
    std::filesystem::path folder_;
    AtomicFile file_;
};

}  // namespace engine
