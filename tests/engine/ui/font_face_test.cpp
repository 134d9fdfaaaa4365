/*
 * Checks font faces and line layout against recorded numbers: line metrics, text widths, wrap
 * positions, styles, missing glyphs, malformed UTF-8 and files that are not fonts. The fixture
 * opens the default font, hands out a face in a given size and style, and turns a string into a
 * surface by laying it out and then drawing it. Tests then compare the face's measurements
 * directly or count the alpha values of the drawn pixels. Exact numbers belong to the DejaVu
 * fonts, so another default font would need new tables.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.hpp"
#include "engine/ui/text_lines.hpp"
#include "support/test_folder.hpp"

using engine::FontFace;
using engine::FontStyle;

namespace {

// Strings measured below, in the order of each row's widths.
constexpr std::array<std::string_view, 8> kStrings = {
    "Reef Run", "Game Over", "Best: 1234567890", "AVATAR To Wo", "Taäöüß", "fi ff ffi",
    "中",  // not in DejaVu Sans: its missing-glyph box
    "W"};

// One row per weight and size. Descent is negative, and height is recorded on its own because
// rounding can set it apart from ascent minus descent: at 32 pixels that is 30 + 7 = 37, while the
// height is 38.
struct Measured {
    bool bold;
    int pixelSize, height, ascent, descent, lineSkip;
    std::array<int, kStrings.size()> widths;
};

// DejaVu Sans and DejaVu Sans Bold as the interface has always drawn them, light-hinted.
constexpr Measured kMeasured[] = {
    {false, 9, 11, 9, -2, 11, {41, 51, 83, 68, 34, 26, 5, 9}},
    {false, 13, 16, 13, -3, 16, {59, 74, 119, 97, 49, 38, 8, 13}},
    {false, 24, 28, 23, -5, 28, {109, 136, 221, 180, 90, 70, 14, 23}},
    {false, 32, 38, 30, -7, 38, {145, 183, 295, 240, 119, 94, 19, 31}},
    {false, 57, 67, 53, -13, 67, {259, 325, 526, 427, 212, 168, 34, 56}},
    {false, 96, 112, 90, -22, 112, {437, 547, 886, 720, 357, 283, 57, 94}},
    {false, 400, 466, 372, -94, 466, {1823, 2280, 3692, 3000, 1486, 1180, 240, 395}},
    {true, 9, 11, 9, -2, 11, {45, 56, 92, 75, 37, 32, 5, 10}},
    {true, 13, 16, 13, -3, 16, {66, 81, 132, 109, 53, 46, 8, 14}},
    {true, 24, 28, 23, -5, 28, {122, 149, 245, 201, 99, 85, 14, 26}},
    {true, 32, 38, 30, -7, 38, {163, 199, 327, 268, 132, 113, 19, 35}},
    {true, 57, 67, 53, -13, 67, {290, 355, 582, 478, 236, 202, 34, 62}},
    {true, 96, 112, 90, -22, 112, {489, 599, 981, 806, 398, 341, 57, 105}},
    {true, 400, 466, 372, -94, 466, {2041, 2494, 4088, 3361, 1659, 1422, 240, 441}},
};

// Owns the SDL surface and frees it once, which is why copying is deleted. A null surface may be
// held, since SDL_FreeSurface ignores null, but the pixel methods need a real one, so tests check
// `s` first where drawing might give nothing.
struct Surface {
    explicit Surface(SDL_Surface* drawn) : s(drawn) {}
    ~Surface() { SDL_FreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    std::uint8_t alpha(int x, int y) const {
        // Pitch counts bytes, so the row offset is added before the cast to 32-bit pixels. Alpha
        // is taken from the top byte: 0x80FFFFFF gives 128. Neither x nor y is checked against the
        // size.
        return std::uint8_t(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24);
    }
    // Pixels of row y that are fully covered.
    int solid(int y) const {
        int n = 0;
        for (int x = 0; x < s->w; ++x) n += alpha(x, y) == 255;
        return n;
    }
    // Row by row without the padding at row ends, so two surfaces can be compared by their visible
    // pixels alone.
    std::vector<std::uint8_t> alphas() const {
        std::vector<std::uint8_t> out;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) out.push_back(alpha(x, y));
        }
        return out;
    }
    // Sum of alpha over the surface, a measure of how much ink was laid down: a fully covered
    // pixel adds 255, a half covered edge about 128.
    long coverage() const {
        long sum = 0;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) sum += alpha(x, y);
        }
        return sum;
    }
    SDL_Surface* s;
};

class FontFaceTest : public ::testing::Test {
protected:
    FontFace& face(int pixelSize, FontStyle style = FontStyle::Normal, bool bold = false) {
        FontFace* f = font->face(pixelSize, bold);
        EXPECT_NE(f, nullptr);
        // Set on every call, Normal included, because the style stays on the face and an earlier
        // call may have left another one there.
        f->setStyle(style);
        return *f;
    }
    // One line of `text` as the interface draws it.
    Surface line(FontFace& f, std::string_view text) {
        // A width of 0 means no wrapping. Layout comes first, because draw works from the lines it
        // stored, and both must be given the same text.
        lines.layout(&f, text, 0);
        return Surface(lines.draw(f, text, f.metrics().lineSkip, engine::LineAlign::Left));
    }
    std::shared_ptr<engine::Font> font = engine::Font::openDefault();
    engine::TextLines lines;
};

TEST_F(FontFaceTest, LineMetricsAndWidthsStayWithinAPixelOfTheInterfacesOwn) {
    for (const Measured& m : kMeasured) {
        FontFace& f = face(m.pixelSize, FontStyle::Normal, m.bold);
        const std::string at = std::to_string(m.pixelSize) + (m.bold ? " bold" : "");
        EXPECT_EQ(f.metrics().height, m.height) << at;
        EXPECT_EQ(f.metrics().ascent, m.ascent) << at;
        EXPECT_EQ(f.metrics().descent, m.descent) << at;
        EXPECT_EQ(f.metrics().lineSkip, m.lineSkip) << at;
        // Metrics must match exactly, while widths may be off by one pixel: "Reef Run" at 32
        // regular is recorded as 145, so 144 to 146 pass.
        for (std::size_t i = 0; i < kStrings.size(); ++i) EXPECT_NEAR(f.measure(kStrings[i]), m.widths[i], 1) << at << ": " << kStrings[i];
    }
}

TEST_F(FontFaceTest, WrappingBreaksWhereItAlwaysDid) {
    // Offsets count bytes, and the second is one past the line's last byte. "The quick" is bytes 0
    // to 8, recorded as {0, 9}; the space at 9 belongs to no line, and the next begins at 10.
    struct Wrap {
        std::string_view text;
        int width;
        std::vector<std::array<int, 2>> lines;  // first and last byte of each
    };
    const std::string_view kelp = "The quick brown fish swims past the coral reef and on through the kelp";
    const std::string_view video = "Watch a short video to keep your score and swim on";
    const Wrap wraps[] = {
        {kelp, 180, {{0, 9}, {10, 20}, {21, 31}, {32, 41}, {42, 50}, {51, 61}, {62, 70}}},
        {kelp, 300, {{0, 15}, {16, 31}, {32, 50}, {51, 65}, {66, 70}}},
        {kelp, 420, {{0, 20}, {21, 46}, {47, 70}}},
        {video, 180, {{0, 7}, {8, 19}, {20, 27}, {28, 38}, {39, 47}, {48, 50}}},
        {video, 300, {{0, 13}, {14, 27}, {28, 42}, {43, 50}}},
        {video, 420, {{0, 22}, {23, 47}, {48, 50}}},
    };
    FontFace& f = face(32);
    for (const Wrap& w : wraps) {
        lines.layout(&f, w.text, w.width);
        // Fatal, because the loop below indexes the laid out lines by the expected count.
        ASSERT_EQ(lines.lines().size(), w.lines.size()) << w.text << " at " << w.width;
        for (std::size_t i = 0; i < w.lines.size(); ++i) {
            EXPECT_EQ(int(lines.lines()[i].begin), w.lines[i][0]) << w.width << " line " << i;
            EXPECT_EQ(int(lines.lines()[i].end), w.lines[i][1]) << w.width << " line " << i;
            EXPECT_LE(lines.lines()[i].width, w.width);
        }
    }
}

TEST_F(FontFaceTest, StylesSlantThickenAndRuleTheLine) {
    const Surface plain = line(face(32), "Reef Run");
    ASSERT_NE(plain.s, nullptr);
    EXPECT_EQ(plain.s->w, 145);
    EXPECT_EQ(plain.s->h, 38);
    // The baseline lies at the ascent, 30, so row 31 is just below it, where "Reef Run" has next
    // to no ink. Row 19 is the middle of the 38 rows and crosses the letters, hence the looser
    // bound.
    EXPECT_LT(plain.solid(31), 10) << "no underline";
    EXPECT_LT(plain.solid(19), 100) << "no strikethrough";

    const int slanted = face(32, FontStyle::Italic).measure("Reef Run");
    EXPECT_GT(slanted, 145) << "the slant leans past the last advance";
    // 151 allows a lean of 6 pixels over the ascent of 30 on top of the plain width of 145.
    EXPECT_LE(slanted, 151) << "by no more than its lean over the ascent";

    const Surface ruled = line(face(32, FontStyle::Underline | FontStyle::Strikethrough), "Reef Run");
    EXPECT_EQ(ruled.s->w, 145) << "lines change no width";
    // All 145 pixels are solid, so the rule also runs across the space between the words.
    EXPECT_EQ(ruled.solid(31), 145) << "underline below the baseline";
    EXPECT_EQ(ruled.solid(19), 145) << "strikethrough across the middle";

    // A regular face asked for bold (a font without a bold file) is thickened.
    const Surface thick = line(face(32, FontStyle::Bold), "Reef Run");
    // The face's `bold` argument stays false here, so the extra weight comes from the style. It
    // must add more than a fifth to the plain coverage.
    EXPECT_GT(thick.coverage(), plain.coverage() * 6 / 5);
    EXPECT_GE(thick.s->w, plain.s->w);

    // The glyphs kept for one style are not those of another.
    const Surface again = line(face(32), "Reef Run");
    // Compares every pixel's alpha, so a glyph left over from any of the styles above would show.
    EXPECT_EQ(again.alphas(), plain.alphas()) << "plain again after the slanted, ruled and thickened";
}

TEST_F(FontFaceTest, AMissingGlyphIsTheFontsBoxAndBadBytesAreReplaced) {
    FontFace& f = face(32);
    const Surface box = line(f, "中");
    ASSERT_NE(box.s, nullptr);
    // The same 19 pixels as the 32 regular row in kMeasured records for this character.
    EXPECT_EQ(box.s->w, 19);
    EXPECT_GT(box.coverage(), 0) << "the box is drawn";
    // Each malformed byte is one replacement character, however the sequence is broken.
    const std::string_view broken[] = {"\xff", "\xc3", "\xe4\xb8", "\x80", "\xc0\xa0"};
    for (std::string_view b : broken) {
        std::string replaced;
        // One U+FFFD, written as its three UTF-8 bytes, for each broken byte: "\xe4\xb8" must
        // measure as two of them, not as one.
        for (std::size_t i = 0; i < b.size(); ++i) replaced += "\xEF\xBF\xBD";
        EXPECT_EQ(f.measure(b), f.measure(replaced)) << int(static_cast<unsigned char>(b[0]));
        const Surface drawn = line(f, b);
        EXPECT_GT(drawn.coverage(), 0);
    }
}

TEST_F(FontFaceTest, NothingToDrawAndAHugeSize) {
    FontFace& f = face(32);
    EXPECT_EQ(f.measure(""), 0);
    lines.layout(&f, "", 0);
    // Empty text gives no surface at all instead of one of zero width, so callers must be ready
    // for null.
    EXPECT_EQ(lines.draw(f, "", f.metrics().lineSkip, engine::LineAlign::Left), nullptr);

    FontFace& huge = face(2000);
    // Five times the 400 row would give 2330 and 1975, so rounding happens at each size and these
    // numbers can't be scaled from the table.
    EXPECT_EQ(huge.metrics().height, 2329);
    EXPECT_NEAR(huge.measure("W"), 1977, 2);
    const Surface bar = line(huge, "I");
    ASSERT_NE(bar.s, nullptr);
    EXPECT_EQ(bar.s->h, 2329);
    // The centre column at half the ascent runs through the stem of the "I", so full alpha there
    // shows a filled glyph and not only an outline.
    EXPECT_EQ(bar.alpha(bar.s->w / 2, huge.metrics().ascent / 2), 255) << "the stem, solid";
}

}  // namespace

namespace {

TEST(FontFaceOpenTest, WhatIsNoFontIsRefused) {
    const reeftest::TestFolder folder("reef-font-face");
    std::ofstream(folder.path() / "words.ttf") << "not a font at all";
    // Creates an empty file: the temporary stream opens it and closes it at the end of the
    // statement.
    std::ofstream(folder.path() / "empty.ttf");
    std::filesystem::path truncated = folder.path() / "cut.ttf";
    {
        // A real font's first 4096 bytes, so the file starts as a font should and then breaks off.
        // The enclosing block closes the output, which flushes it before the file is opened as a
        // font.
        std::ifstream whole(engine::Font::openDefault()->regularPath(), std::ios::binary);
        std::string head(4096, '\0');
        whole.read(head.data(), std::streamsize(head.size()));
        std::ofstream(truncated, std::ios::binary) << head;
    }
    for (const auto& file : {folder.path() / "missing.ttf", folder.path(), folder.path() / "words.ttf",
                             folder.path() / "empty.ttf", truncated}) {
        EXPECT_EQ(FontFace::open(file), nullptr) << file;
    }
    // The whole file opens, so the cut copy above was refused for what it lacks.
    EXPECT_NE(FontFace::open(engine::Font::openDefault()->regularPath()), nullptr);
}

}  // namespace
