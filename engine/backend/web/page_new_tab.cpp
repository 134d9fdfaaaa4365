#include "engine/backend/web/page_new_tab.hpp"

#include <emscripten.h>

namespace engine {

// SDL's own opening says yes whether or not a tab came.
bool openInNewTab(const std::string& address) {
    return EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank") ? 1 : 0; }, address.c_str()) == 1;
}

}  // namespace engine
