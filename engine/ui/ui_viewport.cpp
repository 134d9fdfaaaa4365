/*
 * Takes a snapshot of the Screen service's values, or the struct's own defaults without one.
 */
#include "engine/ui/ui_viewport.hpp"

#include "engine/core/runtime.hpp"

namespace engine {

UiViewport UiViewport::of(const Runtime& runtime) {
    const Screen* screen = runtime.service<Screen>();
    if (!screen) return {};
    return {screen->viewport(), screen->pixelDensity(), screen->layoutSize()};
}

}  // namespace engine
