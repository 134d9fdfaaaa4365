#pragma once
// The radial loading indicator: an arc of a ring inside the destination rectangle.
//   "_Fill"      float, 0..1: the share of the full turn the arc covers.
//   "_Rotate"    float, radians: where the arc starts, counter-clockwise from the right.
//   "_Reverse"   int: 0 grows the arc clockwise from its start, 1 counter-clockwise.
//   "_Thickness" float, optional: ring width as a share of its radius. Usually 0.25.
//   "_Color"     vector, optional (r, g, b, a): the arc's colour; white when unset. A faint track
//                of the same colour shows the rest of the ring.

#include <string_view>

#include "engine/render/draw_procedure.hpp"

namespace engine {

class MaterialCatalog;

inline constexpr std::string_view kRadialRingProcedure = "RadialRing";

class RadialRing final : public DrawProcedure {
public:
    // Reads its properties by `catalog`'s identifiers.
    explicit RadialRing(MaterialCatalog& catalog);
    void draw(DrawList& list, const Material& material, const PixelRect& rect, Color tint) const override;

private:
    int fill_, rotate_, reverse_, thickness_, color_;
};

}  // namespace engine
