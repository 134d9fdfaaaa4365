#pragma once
// Draws a material's procedure in a rectangle of the world centred on its object: `size` world
// units, multiplied by the object's scale (rotation is not applied to the procedure's output).

#include <memory>

#include "engine/render/material.hpp"
#include "engine/render/renderer2d.hpp"

namespace engine {

template <class T>
class TypeBuilder;

class MaterialRenderer : public Renderer2D {
public:
    static void Reflect(TypeBuilder<MaterialRenderer>& t);

    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    void draw(const WorldView& view) override;

private:
    std::shared_ptr<Material> material_;
    Vec2 size_{1, 1};
    Color color_ = Color::white();
};

}  // namespace engine
