/*
 * Turns focus, typed text and key presses into edits of buffer_ and shows the result through two
 * Text components. Focus goes through the UI system's selection when there is one; without it
 * activate and deactivate call OnSelect and OnDeselect themselves. While focused, Update runs edit
 * and then refresh, which pushes text and caret to the components. buffer_ holds the working text,
 * and changed copies it to text_ before listeners hear of it.
 */
#include "engine/ui/input_field.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

namespace {

// The clipboard's text; empty when there is none or no video subsystem to hold it.
std::string clipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
    char* raw = SDL_GetClipboardText();
    std::string text = raw ? raw : "";
    SDL_free(raw);
    return text;
}

// Desktops take typing all the time; devices with an on-screen keyboard raise it while editing.
void setPlatformTextInput(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasScreenKeyboardSupport()) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

}  // namespace

void InputField::Reflect(TypeBuilder<InputField>& t) {
    reflectSelectable(t);
    t.field<&InputField::text_>("text")
        .field<&InputField::characterLimit_>("characterLimit")
        .field<&InputField::textComponent_>("textComponent")
        .field<&InputField::placeholder_>("placeholder")
        .field<&InputField::caretColor_>("caretColor")
        .field<&InputField::caretBlinkRate_>("caretBlinkRate")
        .field<&InputField::onValueChanged_>("onValueChanged")
        .field<&InputField::onEndEdit_>("onEndEdit")
        .op<&InputField::activate>("ActivateInputField")
        .op<&InputField::deactivate>("DeactivateInputField")
        .requires_<RectTransform>();
}

void InputField::Awake() {
    Selectable::Awake();
    setTextComponent(textComponent_.get());
    setPlaceholder(placeholder_.get());
    // The limit goes in first so that the starting text is cut by it; no event is raised for that
    // text.
    buffer_.setCharacterLimit(characterLimit_);
    buffer_.setText(text_);
    refresh();
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    if (t) t->setSingleLine(true);
}

void InputField::setPlaceholder(Text* t) {
    placeholder_ = t;
    if (t) t->setSingleLine(true);
}

void InputField::OnDisable() {
    deactivate();
    Selectable::OnDisable();
}

void InputField::setText(std::string_view text) {
    const std::string before = buffer_.text();
    buffer_.setText(text);
    // Compared after the buffer has applied the limit: with a limit of 3, setting abcdef over abc
    // raises nothing.
    if (buffer_.text() != before) changed();
    refresh();
}

void InputField::setCharacterLimit(int limit) {
    const std::size_t before = buffer_.text().size();
    buffer_.setCharacterLimit(limit);
    characterLimit_ = buffer_.characterLimit();
    // A limit can only shorten the text, so comparing byte sizes is enough to detect a change.
    if (buffer_.text().size() != before) changed();
    refresh();
}

void InputField::activate() {
    if (!isInteractable()) return;
    if (UiSystem* ui = runtime().service<UiSystem>()) ui->events().setSelected(&gameObject());
    else OnSelect();
}

void InputField::deactivate() {
    if (!focused_) return;
    UiSystem* ui = runtime().service<UiSystem>();
    if (ui && ui->events().selected() == &gameObject()) ui->events().setSelected(nullptr);
    else OnDeselect();
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    activate();
}

void InputField::OnSelect() {
    // A press on a field already focused stops here, so the caret isn't sent to the end again.
    if (focused_) return;
    focused_ = true;
    buffer_.moveEnd();
    caretShownAt_ = runtime().time().realtimeSinceStartup();
    setPlatformTextInput(true);
    refresh();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before onEndEdit runs, so a listener sees an unfocused field and its call to
    // deactivate does nothing.
    focused_ = false;
    setPlatformTextInput(false);
    refresh();
    onEndEdit_.invoke(*this);
}

void InputField::Update() {
    Selectable::Update();
    if (focused_ && !isInteractable()) deactivate();
    if (focused_) edit();
    refresh();
}

void InputField::edit() {
    const Input& in = runtime().input();
    const std::size_t caretBefore = buffer_.caret();
    bool textChanged = false;
    // The compound assignment still runs each edit when an earlier one has set the flag; a
    // short-circuiting || would skip it.
    if (!in.text().empty()) textChanged |= buffer_.insert(in.text());
    if (in.keyPressed(Key::Paste)) textChanged |= buffer_.insert(clipboardText());
    if (in.keyPressed(Key::Backspace)) textChanged |= buffer_.backspace();
    if (in.keyPressed(Key::Delete)) textChanged |= buffer_.deleteForward();
    if (in.keyPressed(Key::Left)) buffer_.moveLeft();
    if (in.keyPressed(Key::Right)) buffer_.moveRight();
    if (in.keyPressed(Key::Home)) buffer_.moveHome();
    if (in.keyPressed(Key::End)) buffer_.moveEnd();
    if (textChanged || buffer_.caret() != caretBefore) caretShownAt_ = runtime().time().realtimeSinceStartup();
    if (textChanged) changed();
    // Comes last so that text typed in the same frame is reported by onValueChanged before
    // onEndEdit.
    if (in.keyPressed(Key::Enter)) deactivate();
}

void InputField::changed() {
    text_ = buffer_.text();
    onValueChanged_.invoke(*this);
}

void InputField::refresh() {
    Text* shown = textComponent_.get();
    if (shown) {
        shown->setText(buffer_.text());
        const double sinceEdit = runtime().time().realtimeSinceStartup() - caretShownAt_;
        // At a rate of 0.53 the cycle is 1.06 seconds: the caret is on 0.3 after an edit, off at
        // 0.7 and on again at 1.2. A rate of zero or less keeps it on and avoids a zero period.
        const bool caretOn = caretBlinkRate_ <= 0 || std::fmod(sinceEdit, 2.0 * caretBlinkRate_) < caretBlinkRate_;
        if (focused_ && caretOn) shown->showCaret(buffer_.caret(), caretColor_);
        else shown->hideCaret();
    }
    if (Text* p = placeholder_.get()) p->setEnabled(buffer_.text().empty());
}

}  // namespace engine
