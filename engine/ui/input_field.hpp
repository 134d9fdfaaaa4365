#pragma once
// A one-line text entry. A click focuses it (it becomes the selected object); while focused it
// takes the text typed (UTF-8, from the platform's text input), and Backspace, Delete, Left,
// Right, Home, End and Paste (the clipboard's text); Enter or a click elsewhere ends the edit. The
// text shows in its text component with a blinking caret, the placeholder while it is empty.
// characterLimit caps the length in characters (0: no cap), also for text set by code.

#include <string>
#include <string_view>

#include "engine/core/bound_event.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_edit_buffer.hpp"

namespace engine {

class InputField final : public Selectable, public ISelectHandler {
public:
    const std::string& text() const { return buffer_.text(); }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void setText(std::string_view text);
    int characterLimit() const { return buffer_.characterLimit(); }
    void setCharacterLimit(int limit);
    // Byte offset of the caret in the text.
    std::size_t caretPosition() const { return buffer_.caret(); }

    Text* textComponent() const { return textComponent_.get(); }
    // Both are made single lines (see Text::setSingleLine).
    void setTextComponent(Text* t);
    Text* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Text* t);

    bool isFocused() const { return focused_; }
    // Focus and unfocus from code, as a click would.
    void activate();
    void deactivate();

    // After every change of the text.
    BoundEvent& onValueChanged() { return onValueChanged_; }
    // When an edit ends (focus lost).
    BoundEvent& onEndEdit() { return onEndEdit_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    static void Reflect(TypeBuilder<InputField>& t);

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void edit();
    void changed();
    void refresh();

    // The scene sets the starting text and limit through these; the buffer takes them at Awake.
    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Text> placeholder_;
    Color caretColor_{0.196f, 0.196f, 0.196f, 1};
    float caretBlinkRate_ = 0.53f;  // seconds the caret stays on, then off
    BoundEvent onValueChanged_;
    BoundEvent onEndEdit_;

    TextEditBuffer buffer_;
    bool focused_ = false;
    double caretShownAt_ = 0;  // real time of the last edit or caret move; the blink starts there
};

}  // namespace engine
