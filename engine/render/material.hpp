#pragma once
// Values a draw procedure reads, by property identifier, and the name of that procedure. The
// identifier of a name is the same for the whole process: look it up once (propertyId("_Fill"))
// and keep it. Setting and reading a property allocates nothing once it exists. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/render/screen.hpp"

namespace engine {

struct Float4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Float4&) const = default;
};

class Material;
// Draws `material` filling `rect` (drawable pixels), its colours multiplied by `tint`.
using DrawProcedure = void (*)(DrawList& list, const Material& material, const PixelRect& rect, Color tint);

class Material final : public Asset {
public:
    static int propertyId(std::string_view name);

    // `procedure`: a name known to DrawProcedures; an unknown name draws nothing.
    explicit Material(std::string procedure = {});

    const std::string& procedure() const { return procedureName_; }
    void setProcedure(std::string name);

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

    std::string procedureName_;
    DrawProcedure procedure_ = nullptr;
    std::vector<Property> properties_;
};

// Draw procedures by name. The radial ring ("RadialRing") is built in.
class DrawProcedures {
public:
    static DrawProcedures& global();
    void add(std::string name, DrawProcedure procedure);
    // Null when no procedure has that name.
    DrawProcedure find(std::string_view name) const;

private:
    DrawProcedures();
    std::vector<std::pair<std::string, DrawProcedure>> procedures_;
};

}  // namespace engine
