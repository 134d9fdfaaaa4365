/*
 * Swaps a label's colour and style as the pointer enters and leaves, with _color carrying the
 * label's own colour from one handler to the other.
 */
#include "game/menus/interactive_text.hpp"

namespace UI {

void InteractiveText::Reflect(engine::TypeBuilder<InteractiveText>& t) {
    t.inherits<UIInteraction>()
        .field<&InteractiveText::_text>("_text")
        .field<&InteractiveText::_colorOnHighlight>("_colorOnHighlight")
        .field<&InteractiveText::_fontStylesOnHighlight>("_fontStylesOnHighlight");
}

void InteractiveText::Awake() { checkReference(_text, "_text"); }

void InteractiveText::OnPointerEnter(engine::PointerEventData&) {
    if (!_text) return;
    _text->setFontStyle(_fontStylesOnHighlight);
    // Must be read before the next line overwrites it, or leaving would bring back the highlight
    // colour.
    _color = _text->color();
    _text->setColor(_colorOnHighlight);
}

void InteractiveText::OnPointerExit(engine::PointerEventData&) {
    if (!_text) return;
    _text->setFontStyle(engine::FontStyle::Normal);
    _text->setColor(_color);
}

}  // namespace UI
