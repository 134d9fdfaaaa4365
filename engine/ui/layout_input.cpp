/*
 * Passes a layout change on to its owner's runtime.
 */
#include "engine/ui/layout_input.hpp"

#include "engine/core/runtime.hpp"

namespace engine {

void noteLayoutChange(const Component& owner) { owner.runtime().noteWatchedChange(); }

}  // namespace engine
