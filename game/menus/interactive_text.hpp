#pragma once
// A UIInteraction whose label highlights (colour and font style) while the pointer is over it.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/font_style.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/ui_interaction.hpp"

namespace UI {

class InteractiveText : public UIInteraction, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    static void Reflect(engine::TypeBuilder<InteractiveText>& t);

    // Saves the label's colour, then shows the highlight. The pointer's data is not read.
    void OnPointerEnter(engine::PointerEventData& data) override;
    // Back to the saved colour and to no style flags at all, whatever style the label had before.
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> _text;
    engine::Color _colorOnHighlight;
    engine::FontStyle _fontStylesOnHighlight = engine::FontStyle::Normal;
    // Transparent black until the pointer first enters.
    engine::Color _color = engine::Color::clear();
};

}  // namespace UI
