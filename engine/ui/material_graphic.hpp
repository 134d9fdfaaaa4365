#pragma once
// An element drawn by a material's procedure (a radial loading ring, for one) over its rectangle,
// tinted by its colour. Procedures draw upright, so a turned element draws over its bounds.

#include <memory>

#include "engine/render/material.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class MaterialGraphic final : public Graphic {
public:
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    void draw(UiPainter& painter, float alpha) override;

    static void Reflect(TypeBuilder<MaterialGraphic>& t);

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
