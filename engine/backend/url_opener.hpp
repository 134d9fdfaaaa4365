#pragma once
// Opens web addresses in the player's browser, and the pages shipped with the game. Only http and
// https addresses are passed on as given; a bare page name ("privacy.html": letters, digits, '.',
// '-', '_' and '/' between names, no "..") is one of the game's own pages: opened as the file://
// address of that file in the pages folder the program sets, when it is there, or, for a game in a
// browser's page, by that name alone, which the browser resolves against the page's own address.
// Anything else is refused with a log line, so scene data cannot launch other files or programs.
// Offered as the runtime's UrlOpener service by the platform.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Log;

// True for "http://..." and "https://..." (the scheme in any case) with something after it.
bool isWebAddress(std::string_view url);
// True for a relative page name as described above.
bool isPageName(std::string_view name);
// "file://" and the absolute path, its bytes other than letters, digits, "/-._~" percent-encoded.
std::string fileAddress(const std::filesystem::path& file);

// What became of an address: opened, or why not (a short phrase for the player).
struct UrlOpening {
    std::string failure;
    explicit operator bool() const { return failure.empty(); }
};

class UrlOpener {
public:
    explicit UrlOpener(Log& log) : log_(log) {}
    virtual ~UrlOpener() = default;

    // Where the game's own pages are; none until one of these is called, and the later one holds.
    // Files in a folder:
    void setPagesFolder(std::filesystem::path folder) {
        pages_ = std::move(folder);
        besideThePage_ = false;
    }
    // Served beside the browser's page the game runs in:
    void setPagesBesideThePage() {
        pages_.clear();
        besideThePage_ = true;
    }

    UrlOpening open(std::string_view url);

protected:
    virtual bool launch(const std::string& url) = 0;

private:
    Log& log_;
    std::filesystem::path pages_;
    bool besideThePage_ = false;
};

}  // namespace engine
