/*
 * Checks how text becomes lines and pixels, at three levels: the Text component on a canvas, the
 * font faces, and the line breaker TextLines. The component tests call rasterise() themselves with
 * a pixel scale instead of running frames, then read the raster count, the line count or the block
 * size, which describe the latest raster. The line tests work on a bare face and check byte ranges
 * and widths. Exact glyph sizes belong to the font, so limits are measured first or given a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/font.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_lines.hpp"
#include "ui_fixture.hpp"

using engine::FontStyle;

namespace {

class TextTest : public reeftest::UiTest {
protected:
    // The layout pass gives the label its 600-unit rectangle before a test rasterises it, as no
    // frame does so here.
    TextTest() {
        auto& root = canvas();
        auto& o = scene().createObject("Label", &root.gameObject());
        engine::RectTransform::of(o).setSizeDelta({600, 200});
        label = &o.addComponent<engine::Text>();
        label->setText("Reef Run");
        ui().layout();
    }
    engine::Text* label = nullptr;
};

TEST_F(TextTest, RasterisesAgainOnlyWhenTextStyleOrSizeChanges) {
    struct Change {
        const char* what;
        std::function<void(engine::Text&)> apply;
        bool rasterises;
    };
    // The rows run in order on one label and build on each other: "same text again" holds because
    // the text is still the constructor's, and "same style" because the row before set it. A row
    // moved elsewhere may need another expected value.
    const Change changes[] = {
        {"first draw", [](engine::Text&) {}, true},
        {"nothing", [](engine::Text&) {}, false},
        {"same text again", [](engine::Text& t) { t.setText("Reef Run"); }, false},
        {"colour", [](engine::Text& t) { t.setColor({1, 0, 0, 1}); }, false},
        {"look over the colour", [](engine::Text& t) { t.setTint({0.5f, 0.5f, 0.5f, 1}); }, false},
        {"text", [](engine::Text& t) { t.setText("Game Over"); }, true},
        {"style", [](engine::Text& t) { t.setFontStyle(FontStyle::Bold | FontStyle::Underline); }, true},
        {"same style", [](engine::Text& t) { t.setFontStyle(FontStyle::Bold | FontStyle::Underline); }, false},
        {"back to normal", [](engine::Text& t) { t.setFontStyle(FontStyle::Normal); }, true},
        {"font size", [](engine::Text& t) { t.setFontSize(48); }, true},
        {"alignment", [](engine::Text& t) { t.setAlignment(engine::TextAnchor::MiddleCenter); }, true},
    };
    for (const Change& c : changes) {
        const int before = label->rasterCount();
        c.apply(*label);
        EXPECT_EQ(label->rasterise(1), c.rasterises) << c.what;
        EXPECT_EQ(label->rasterCount(), before + (c.rasterises ? 1 : 0)) << c.what;
    }
    // A new pixel size (another screen) or wrap width needs a new raster too.
    EXPECT_TRUE(label->rasterise(0.5f));
    // The raster just made was already at 0.5, so the next one can be due to the narrower
    // rectangle alone.
    label->rectTransform().setSizeDelta({300, 200});
    ui().layout();
    EXPECT_TRUE(label->rasterise(0.5f));
}

TEST_F(TextTest, WrapsInsideItsRectangle) {
    label->setText("The quick brown fish swims past the coral reef");
    label->setFontSize(40);
    label->rasterise(1);
    const std::size_t wrapped = label->lineCount();
    EXPECT_GE(wrapped, 2u);
    label->setWrap(false);
    label->rasterise(1);
    EXPECT_EQ(label->lineCount(), 1u);
    // Wrapping is still off, so these breaks come from the newlines alone, and the empty line
    // between the last two counts as a line.
    label->setText("one\ntwo\n\nfour");
    label->rasterise(1);
    EXPECT_EQ(label->lineCount(), 4u);
}

TEST_F(TextTest, TellsTheSizeOfItsLinesInInterfaceUnitsAtAnyPixelScale) {
    // The constructor's layout pass placed the rectangle, but the lines have no size until the
    // first rasterise().
    EXPECT_EQ(label->blockSize().y, 0) << "nothing laid out yet";
    label->setFontSize(40);
    label->rasterise(1);
    const engine::Vec2 one = label->blockSize();
    EXPECT_GT(one.x, 100);
    EXPECT_NEAR(one.y, 47, 3) << "one line of a 40-unit font";
    label->setText("Reef Run\nReef Run");
    label->rasterise(1);
    EXPECT_GT(label->blockSize().y, one.y * 1.8f);
    label->rasterise(0.5f);
    // The text is two equal lines, so the block is as wide as the single one. At 0.5 a pixel is
    // two units, so rounding to whole pixels shows up doubled, hence the tolerance.
    EXPECT_NEAR(label->blockSize().x, one.x, 4) << "the same width in units at half the pixels";
    label->setText("The quick brown fish swims past the coral reef and on through the kelp");
    label->rasterise(1);
    EXPECT_LE(label->blockSize().x, 600) << "wrapped inside its rectangle";
}

// The game and the ghost's game each have a default font: one goes with its runtime, and the
// other's texts still draw.
TEST_F(TextTest, EachRuntimeHasItsOwnDefaultFontThatGoesWithIt) {
    // A weak pointer watches the font without keeping it alive; a shared one held here would stop
    // it from expiring with the runtime.
    std::weak_ptr<engine::Font> ghostFont;
    {
        const auto ghost = reeftest::quietRuntime();
        ghostFont = engine::Font::defaultFont(*ghost);
        EXPECT_EQ(engine::Font::defaultFont(*ghost), ghostFont.lock()) << "one per runtime";
        EXPECT_NE(engine::Font::defaultFont(runtime()), ghostFont.lock());
    }
    EXPECT_TRUE(ghostFont.expired()) << "gone with its runtime";
    label->setText("Still here");
    EXPECT_TRUE(label->rasterise(1));
    EXPECT_GT(label->blockSize().x, 0);
}

// The interface asks one face for many sizes in turn: set back to a size, it draws what a face
// opened at that size draws, and measures the same.
TEST(FontTest, AFaceSetToASizeDrawsAsOneOpenedAtThatSize) {
    struct Picture {
        int width = 0, height = 0, lineSkip = 0;
        std::vector<std::uint32_t> pixels;
        bool operator==(const Picture&) const = default;
    };
    // Gives an empty Picture when there is no face or no surface. Two empty ones compare equal, so
    // the loop below first asserts that the expected one has a width.
    const auto picture = [](engine::FontFace* face) {
        Picture p;
        if (!face) return p;
        face->setStyle(FontStyle::Normal);
        engine::TextLines lines;
        lines.layout(face, "Reef Run 0123", 0);
        SDL_Surface* s = lines.draw(*face, "Reef Run 0123", face->metrics().lineSkip, engine::LineAlign::Left);
        if (!s) return p;
        p = {s->w, s->h, face->metrics().lineSkip, {}};
        for (int y = 0; y < s->h; ++y) {
            // Rows are pitch bytes apart, which may be more than the width needs. Copying just
            // s->w pixels of each keeps the padding out of the comparison.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
            p.pixels.insert(p.pixels.end(), row, row + s->w);
        }
        SDL_FreeSurface(s);
        return p;
    };
    // One font goes through all the sizes while each expected picture comes from a newly opened
    // one. 32 and 13 come round again after other sizes, so anything left over from those would
    // show.
    const auto reused = engine::Font::openDefault();
    for (int size : {32, 13, 57, 32, 13}) {
        const auto fresh = engine::Font::openDefault();
        const Picture expected = picture(fresh->face(size, false));
        ASSERT_GT(expected.width, 0) << size;
        EXPECT_TRUE(picture(reused->face(size, false)) == expected) << size;
    }
}

class TextLinesTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps the test body from running, so the tests use `face` without
    // a null check. The face is a plain pointer obtained from `font`, which is held beside it for
    // the whole test.
    void SetUp() override {
        font = engine::Font::openDefault();
        face = font->face(32, false);
        ASSERT_NE(face, nullptr);
        face->setStyle(FontStyle::Normal);
    }
    std::shared_ptr<engine::Font> font;
    engine::FontFace* face = nullptr;
    engine::TextLines lines;
};

TEST_F(TextLinesTest, BreaksBeforeTheWordThatWouldPassTheWidth) {
    const std::string text = "coral reef fish";
    // Measures the first 10 bytes, "coral reef", so the limit is exactly that line's width: a line
    // that just fits must not be broken. The space at the break belongs to neither line.
    const int coralReef = lines.measure(face, text, 0, 10);
    lines.layout(face, text, coralReef);
    ASSERT_EQ(lines.lines().size(), 2u);
    EXPECT_EQ(text.substr(lines.lines()[0].begin, lines.lines()[0].end - lines.lines()[0].begin), "coral reef");
    EXPECT_EQ(text.substr(lines.lines()[1].begin, lines.lines()[1].end - lines.lines()[1].begin), "fish");
    for (const auto& l : lines.lines()) EXPECT_LE(l.width, coralReef);
}

TEST_F(TextLinesTest, BreaksAWordLongerThanTheLineBetweenWholeCharacters) {
    const std::string text = "ÄÖÜäöüßÄÖÜäöüß";  // two bytes a character
    // The first 8 bytes are four of the 14 characters, so the 28 bytes need several lines.
    const int width = lines.measure(face, text, 0, 8);
    lines.layout(face, text, width);
    ASSERT_GE(lines.lines().size(), 3u);
    std::size_t covered = 0;
    for (const auto& l : lines.lines()) {
        // With no space to drop at a break, each line starts at the byte where the last one ended,
        // and together they cover the text.
        EXPECT_EQ(l.begin, covered);
        EXPECT_EQ(l.begin % 2, 0u) << "no line starts inside a character";
        EXPECT_LE(l.width, width);
        covered = l.end;
    }
    EXPECT_EQ(covered, text.size());
}

}  // namespace
