#pragma once
// Opens web addresses in the player's browser. Only http and https addresses are passed on; any
// other address is refused with a log line, so scene data cannot launch files or programs.
// Offered as the runtime's UrlOpener service by the platform.

#include <string>
#include <string_view>

namespace engine {

class Log;

// True for "http://..." and "https://..." (the scheme in any case) with something after it.
bool isWebAddress(std::string_view url);

class UrlOpener {
public:
    explicit UrlOpener(Log& log) : log_(log) {}
    virtual ~UrlOpener() = default;

    // False when the address was refused or the system could not open it.
    bool open(std::string_view url);

protected:
    virtual bool launch(const std::string& url) = 0;

private:
    Log& log_;
};

}  // namespace engine
