/*
 * Fills a type registry with what scene files can name: first the enumerations and the slice
 * border record, then the font asset type with its loader, then the components. Only the font
 * loader runs later, when an asset description of its kind is loaded.
 */
#include "engine/ui/ui_types.hpp"

#include <stdexcept>

#include "engine/core/type_registry.hpp"
#include "engine/core/asset_loaders.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/material_graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

void registerEnumerations(TypeRegistry& r) {
    std::vector<std::pair<std::string, FontStyle>> styles;
    // The bound is inclusive: every value from 0 to kAllFontStyles gets its own name, combined
    // styles as well as single ones.
    for (int s = 0; s <= kAllFontStyles; ++s) styles.emplace_back(fontStyleName(FontStyle(s)), FontStyle(s));
    r.enumeration<FontStyle>("FontStyle", styles);
    r.enumeration<TextAnchor>("TextAnchor", kTextAnchorNames);
    r.enumeration<ImageType>("ImageType", kImageTypeNames);
    r.record<SliceBorder>("SliceBorder");
}

// { "name": "title", "kind": "font", "path": "fonts/X.ttf", "bold": "fonts/X-Bold.ttf" }, or no
// path at all for the default font.
std::shared_ptr<Asset> loadFont(const AssetDescription& d, Runtime& runtime) {
    // Without a path the function returns here, so a "bold" entry given alone is never read.
    if (d.path.empty()) return Font::defaultFont(runtime);
    std::filesystem::path bold;
    if (d.has("bold")) bold = d.path.parent_path() / d.text("bold");
    // With no "bold" entry the second path is passed empty.
    return std::make_shared<Font>(d.path, bold);
}

}  // namespace

void registerUiTypes(TypeRegistry& r) {
    registerEnumerations(r);
    r.asset<Font>("Font");
    // The key is what a description gives as its "kind".
    r.assetLoaders().add("font", loadFont);
    r.component<RectTransform>("RectTransform");
    r.component<Canvas>("Canvas");
    r.component<CanvasGroup>("CanvasGroup");
    r.component<GraphicRaycaster>("GraphicRaycaster");
    r.component<Image>("Image");
    r.component<MaterialGraphic>("MaterialGraphic");
    r.component<Text>("Text");
    r.component<Button>("Button");
    r.component<InputField>("InputField");
    r.component<Slider>("Slider");
}

}  // namespace engine
