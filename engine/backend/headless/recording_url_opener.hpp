#pragma once
// The headless UrlOpener: remembers the addresses it was asked to open instead of opening them.

#include <string>
#include <vector>

#include "engine/backend/url_opener.hpp"

namespace engine {

class RecordingUrlOpener final : public UrlOpener {
public:
    using UrlOpener::UrlOpener;
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    bool launch(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
