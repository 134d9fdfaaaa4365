#pragma once
// Addresses opened in a new tab of the browser the game's page runs in; a relative address is
// resolved against the page's own. Browsers open one only soon after a tap or a key (the frame
// after it is soon enough); false when no tab opened (a blocked pop-up).

#include <string>

namespace engine {

bool openInNewTab(const std::string& address);

}  // namespace engine
