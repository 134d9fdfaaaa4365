#pragma once
// A way of drawing a material, chosen by the name a material asset gives (MaterialCatalog). It
// reads the material's properties by the identifiers of the catalog that holds it. Main thread only.

#include "engine/core/math.hpp"
#include "engine/render/screen.hpp"

namespace engine {

class DrawList;
class Material;

class DrawProcedure {
public:
    virtual ~DrawProcedure() = default;
    // Draws `material` filling `rect` (drawable pixels), its colours multiplied by `tint`.
    virtual void draw(DrawList& list, const Material& material, const PixelRect& rect, Color tint) const = 0;
};

}  // namespace engine
