/*
 * Drives a text field with simulated clicks, keys and typed text, and checks its text, caret,
 * focus and events. The fixture builds the field under a canvas with one child object for the
 * shown text and one for the placeholder, and counts value changes and ended edits through two
 * listeners. A click on the field gives it focus, typing and keys then reach it, and Enter or a
 * click elsewhere ends the edit. Tests that type must therefore click first.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

#include "engine/ui/input_field.hpp"
#include "ui_fixture.hpp"

using engine::Key;
using engine::Vec2;

namespace {

class InputFieldTest : public reeftest::UiTest {
protected:
    InputFieldTest() {
        auto& root = canvas();
        auto& box = element("Name", root.gameObject(), {0, 0}, {600, 100});
        field = &box.gameObject().addComponent<engine::InputField>();
        auto& shown = scene().createObject("Text", &box.gameObject());
        auto& hint = scene().createObject("Placeholder", &box.gameObject());
        // The field doesn't create its texts: both are components on child objects and have to be
        // handed to it.
        field->setTextComponent(&shown.addComponent<engine::Text>());
        field->setPlaceholder(&hint.addComponent<engine::Text>());
        field->placeholder()->setText("Your name");
        field->onValueChanged().addListener([this] { ++changes; });
        field->onEndEdit().addListener([this] { ++endEdits; });
    }
    // The field ends its edit when the runtime takes it down, after this fixture is gone.
    ~InputFieldTest() override {
        // Both listeners capture `this` and write to the counters, which are gone by the time the
        // base class is destroyed.
        field->onValueChanged().removeAllListeners();
        field->onEndEdit().removeAllListeners();
    }
    const Vec2 onField{540, 960};
    // The field is 100 high around y 960, so it spans 910 to 1010 and y 200 is well clear of it.
    const Vec2 elsewhere{540, 200};

    engine::InputField* field = nullptr;
    int changes = 0;
    int endEdits = 0;
};

TEST_F(InputFieldTest, ClickFocusesAndTypingShowsInTheTextComponent) {
    type("ignored while unfocused");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder()->enabled());
    click(onField);
    EXPECT_TRUE(field->isFocused());
    type("Nemo ");
    type("🐠");
    EXPECT_EQ(field->text(), "Nemo 🐠");
    EXPECT_EQ(field->textComponent()->text(), "Nemo 🐠");
    EXPECT_FALSE(field->placeholder()->enabled());
    // One change per piece of typed text, not per character: "Nemo " and the fish make 2, and the
    // text typed without focus adds none.
    EXPECT_EQ(changes, 2);
    click(elsewhere);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(endEdits, 1);
    type("more");
    EXPECT_EQ(field->text(), "Nemo 🐠");
}

TEST_F(InputFieldTest, EditingKeysStepWholeCharacters) {
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* text;
        // Caret positions are byte offsets that land only between characters. "héllo" has 6 bytes
        // because é takes two, so stepping left over é goes from 3 to 1.
        std::size_t caret;
    };
    const Step steps[] = {
        {"type", [this] { type("héllo"); }, "héllo", 6},
        {"left", [this] { key(Key::Left); }, "héllo", 5},
        {"left twice", [this] { key(Key::Left); key(Key::Left); }, "héllo", 3},
        {"left over é", [this] { key(Key::Left); }, "héllo", 1},
        {"backspace", [this] { key(Key::Backspace); }, "éllo", 0},
        {"backspace at the start", [this] { key(Key::Backspace); }, "éllo", 0},
        {"delete", [this] { key(Key::Delete); }, "llo", 0},
        {"end", [this] { key(Key::End); }, "llo", 3},
        {"delete at the end", [this] { key(Key::Delete); }, "llo", 3},
        {"four-byte character", [this] { type("🐟"); }, "llo🐟", 7},
        {"right at the end", [this] { key(Key::Right); }, "llo🐟", 7},
        {"backspace takes all four bytes", [this] { key(Key::Backspace); }, "llo", 3},
        {"home, then type", [this] { key(Key::Home); type("ab"); }, "abllo", 2},
        {"right", [this] { key(Key::Right); }, "abllo", 3},
        {"control characters are dropped", [this] { type("\t\x01x\n"); }, "ablxlo", 4},
    };
    click(onField);
    // Each step starts from the text and caret the one before left, so the order of the table
    // matters.
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(field->text(), s.text) << s.what;
        EXPECT_EQ(field->caretPosition(), s.caret) << s.what;
    }
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersForTypingPastingAndCode) {
    field->setCharacterLimit(5);
    click(onField);
    type("ñññññññ");
    // The limit counts characters, not bytes: five of the seven ñ stay, which is 10 bytes.
    EXPECT_EQ(field->text(), "ñññññ");
    key(Key::Backspace);
    type("abc");
    // Backspace leaves four characters, so only the first of the three typed letters fits.
    EXPECT_EQ(field->text(), "ñññña");
    field->setText("coral reef");
    EXPECT_EQ(field->text(), "coral");
    field->setCharacterLimit(3);
    // Lowering the limit cuts text already in the field at once, without waiting for the next
    // edit.
    EXPECT_EQ(field->text(), "cor");
    // Zero means no limit.
    field->setCharacterLimit(0);
    field->setText("coral reef");
    EXPECT_EQ(field->text(), "coral reef");
}

TEST_F(InputFieldTest, PasteInsertsTheClipboardAtTheCaretOnOneLine) {
    // SDL's clipboard belongs to its video subsystem, so that must be up before the text is set.
    // The quit at the end balances this call.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_SetClipboardText("deep\nblue"), 0) << SDL_GetError();
    click(onField);
    type("[]");
    key(Key::Left);
    key(Key::Paste);
    EXPECT_EQ(field->text(), "[deepblue]");
    // One byte for the bracket plus the 8 of "deepblue", the newline having been dropped, puts the
    // caret at 9, just before the closing bracket.
    EXPECT_EQ(field->caretPosition(), 9u);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocusAndEnterEndsTheEdit) {
    field->setInteractable(false);
    click(onField);
    EXPECT_FALSE(field->isFocused());
    field->setInteractable(true);
    click(onField);
    ASSERT_TRUE(field->isFocused());
    key(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    // Exactly one, so the refused click above started no edit that could end.
    EXPECT_EQ(endEdits, 1);
    // Ending the edit with Enter also clears the event system's selection, not just the field's
    // own focus.
    EXPECT_EQ(ui().events().selected(), nullptr);
}

}  // namespace

namespace {

// A name longer than the field stays one line: cut at the field's sides instead of wrapping.
TEST_F(InputFieldTest, ALongTextStaysOneLine) {
    // The fixture never sets the flag on either text, so the field does it when they are handed
    // over.
    EXPECT_TRUE(field->textComponent()->singleLine());
    EXPECT_TRUE(field->placeholder()->singleLine());
    click(onField);
    type("A name far too long for the width of its field, typed on");
    engine::Text& shown = *field->textComponent();
    // Called by hand because no frame is drawn here, and repeated after the flag changes so that
    // the line count is of the new layout.
    shown.rasterise(1);
    EXPECT_EQ(shown.lineCount(), 1u);
    // The block being wider than its rectangle proves the text really is too long, so the single
    // line is not just a short text that fits.
    EXPECT_GT(shown.blockSize().x, shown.rectTransform().laidOutRect().width);
    shown.setSingleLine(false);
    shown.rasterise(1);
    EXPECT_GT(shown.lineCount(), 1u) << "an ordinary label wraps";
}

}  // namespace
