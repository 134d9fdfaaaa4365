#pragma once
// Values a draw procedure reads, by property identifier (MaterialCatalog::propertyId), and the
// procedure that draws them. Setting and reading a property allocates nothing once it exists.
// Main thread only.

#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/render/draw_procedure.hpp"
#include "engine/render/screen.hpp"

namespace engine {

struct Float4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Float4&) const = default;
};

class Material final : public Asset {
public:
    // `procedure`: one of a catalog that outlives the material's drawing; null draws nothing.
    explicit Material(const DrawProcedure* procedure = nullptr) : procedure_(procedure) {}

    // Unset properties read as 0. A property holds one value: an integer set is read back as a
    // float too, and a float read as an integer is truncated.
    void setFloat(int id, float value);
    float getFloat(int id) const;
    void setInt(int id, int value) { setFloat(id, float(value)); }
    int getInt(int id) const { return int(getFloat(id)); }
    void setVector(int id, Float4 value);
    Float4 getVector(int id) const;
    bool hasProperty(int id) const { return find(id) != nullptr; }

    // Runs the procedure; nothing happens without a known one.
    void draw(DrawList& list, const PixelRect& rect, Color tint = Color::white()) const;

private:
    struct Property {
        int id;
        Float4 value;
    };
    const Property* find(int id) const;
    Property& slot(int id);

    const DrawProcedure* procedure_;
    std::vector<Property> properties_;
};

}  // namespace engine
