#pragma once
// The size an SVG document declares for itself, read from its root element's width and height (in
// pixels, or unitless), or failing those from its viewBox: what rasterising it at its own size
// would give, without the cost of rasterising. Nothing when the text declares no size it can read
// (percentages, physical units), and the caller rasterises instead.

#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

std::optional<Vec2> declaredSvgSize(std::string_view svg);

}  // namespace engine
