/*
 * Introduces the drawing types to the type registry and builds sprites and materials from scene
 * descriptions. Registration hands over two loader functions, one per asset kind. The sprite
 * loader passes path, scale and pivot on to Sprite, while the material loader finds a draw
 * procedure in the runtime's catalog and stores each property under the id that same catalog
 * gives.
 */
#include "engine/render/render_types.hpp"

#include <stdexcept>
#include <string_view>

#include "engine/core/type_registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/material_catalog.hpp"
#include "engine/render/material_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/core/asset_loaders.hpp"

namespace engine {

namespace {

std::shared_ptr<Asset> loadSprite(const AssetDescription& d, Runtime&) {
    return Sprite::load(d.path, float(d.number("pixelsPerUnit", 100)), d.vec2("pivot", {0.5f, 0.5f}));
}

std::shared_ptr<Asset> makeMaterial(const AssetDescription& d, Runtime& runtime) {
    MaterialCatalog& catalog = MaterialCatalog::of(runtime);
    const std::string procedure = d.text("procedure");
    const DrawProcedure* drawing = catalog.findProcedure(procedure);
    if (!drawing) throw std::invalid_argument("no draw procedure is called '" + procedure + "'");
    auto material = std::make_shared<Material>(drawing);
    constexpr std::string_view prefix = "properties.";
    for (const auto& [key, value] : d.params) {
        // Properties arrive under flat keys: "properties._Fill" sets "_Fill", and keys without the
        // prefix are skipped.
        if (!key.starts_with(prefix)) continue;
        const int id = catalog.propertyId(std::string_view(key).substr(prefix.size()));
        // The type held in the description picks the setter, so a whole number goes through setInt
        // even for a property described as a float.
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            material->setInt(id, int(*whole));
        } else if (const auto* number = std::get_if<double>(&value)) {
            material->setFloat(id, float(*number));
        } else if (const auto* list = std::get_if<std::vector<double>>(&value); list && list->size() <= 4) {
            // Components not given stay 0, so a colour of three numbers gets alpha 0; a fifth
            // number leads to the throw below.
            float v[4] = {0, 0, 0, 0};
            for (std::size_t i = 0; i < list->size(); ++i) v[i] = float((*list)[i]);
            material->setVector(id, {v[0], v[1], v[2], v[3]});
        } else {
            throw std::invalid_argument("material property '" + key + "' must be a number or up to four numbers");
        }
    }
    return material;
}

}  // namespace

void registerRenderTypes(TypeRegistry& registry) {
    registry.asset<Sprite>("Sprite");
    registry.asset<Material>("Material");
    registry.component<SpriteRenderer>("SpriteRenderer");
    registry.component<Camera>("Camera");
    registry.component<MaterialRenderer>("MaterialRenderer");
    registry.assetLoaders().add("sprite", &loadSprite);
    registry.assetLoaders().add("material", &makeMaterial);
}

}  // namespace engine
