/*
 * Checks how text is broken into lines, decoded, aligned and drawn, for outline fonts and for
 * bitmap fonts. Layout and UTF-8 are tested as plain functions; the drawing tests render a frame
 * and measure the lit pixels with inkBounds, then compare them with positions worked out by hand.
 */
#include "platform/display/text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/display/bitmap_text.h"
#include "platform/utf8.h"
#include "support/test_platform.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct TextTest : testing::Test, TestPlatform {
    /// The box, in content units, around everything that is not black.
    Rect inkBounds() {
        const Bitmap frame = shoot();
        std::optional<Rect> ink;
        // Counts pixels, two to a content unit, so only the top 150 units are searched. Ink is
        // recognised by its red channel alone.
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Rect pixel{x / 2.0, y / 2.0, 0.5, 0.5};
                if (frame.at(x, y).r > 0) ink = ink.value_or(pixel).united(pixel);
            }
        }
        return ink.value_or(Rect{});
    }
};

TEST(TextLayout, BreaksAtWordsAndBetweenChineseCharacters) {
    // Every character is one unit wide, so the width is a number of characters, and 0 sets no
    // limit. A full stop may not begin a line, so 屋 moves down with it; an opening bracket may not
    // end one. 1200 stays whole: with 获得 it would need six places out of five.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"one two three", 7, "one two|three"},
        {"one   two", 4, "one|two"},
        {"a\r\n\nb c", 0, "a||b c"},
        {"unbreakable no", 5, "unbre|akabl|e no"},
        {"蘑菇小屋真好", 4, "蘑菇小屋|真好"},
        {"蘑菇小屋。好", 4, "蘑菇小|屋。好"},
        {"你好（蘑菇）", 3, "你好|（蘑|菇）"},
        {"获得1200金币", 5, "获得|1200金|币"},
        {"", 5, ""},
    };
    for (const auto& [text, width, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : TextLayout::of(text, width, [](char32_t) { return 1.0; }).lines) {
            lines.push_back(utf8::encode(line.characters));
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(lines, "|")), expected);
    }
}

TEST(Utf8, SurvivesBrokenBytes) {
    EXPECT_EQ(utf8::encode(utf8::decode("aé菇🍄")), "aé菇🍄");
    // Each byte that fits no character gives one U+FFFD: two for the unfinished sequence, two for
    // the overlong zero and one for 0xff. The literal is split because the a would otherwise be
    // read as part of the hex escape.
    EXPECT_EQ(utf8::decode("\xe8\x8f"
                           "a\xc0\x80\xff"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD\uFFFD");
}

TEST_F(TextTest, LinesAreAlignedInTheirBoxAndCutBelowIt) {
    auto& text = stage.add<Text>("Hi\nHi\nHi", TextStyle{.fontSize = 20, .width = 200, .height = 50});
    text.moveTo({150, 50});
    EXPECT_EQ(text.drawnBounds(), (Rect{50, 25, 200, 50}));
    EXPECT_NEAR(inkBounds().x, 51, 2);
    // Lines are 25 high, so the box of 50 ends after the second; an uncut third line would reach
    // about 95.
    EXPECT_NEAR(inkBounds().bottom(), 70, 2);

    text.setStyle({.fontSize = 20, .align = TextAlign::Right, .width = 200});
    // With no height given the box fits its text: three lines of 25.
    EXPECT_EQ(text.height(), 75);
    EXPECT_NEAR(inkBounds().right(), 249, 2);
    const Rect plain = inkBounds();
    text.emboss = Emboss{WHITE, WHITE};
    // The emboss adds half a unit, one pixel, on every side.
    EXPECT_EQ(inkBounds(), plain.grown(0.5));
}

TEST_F(TextTest, ChineseFallsBackToTheSecondFontOnTheSameLine) {
    auto& text = stage.add<Text>("菇");
    text.moveTo({50, 50});
    EXPECT_NEAR(text.width(), 20, 0.5);
    EXPECT_NEAR((inkBounds().centre() - Point{50, 50}).length(), 0, 2);
    EXPECT_THAT(engine.missing.all(), ElementsAre());

    // A private-use character that neither font has, so it is noted as missing.
    text.setText("\U0010FFFD");
    EXPECT_THAT(engine.missing.all(), ElementsAre("glyph: \U0010FFFD"));
}

TEST_F(TextTest, BitmapTextIsAsWideAsItsWidestLineAndNotesWhatItLacks) {
    writeImage("fonts/page.png", {10, 12});
    writeFile("fonts/a.fnt", R"({"image": "page.png", "lineHeight": 14, "glyphs": {
        "1": {"x": 0, "y": 0, "width": 10, "height": 12, "xoffset": 0, "yoffset": 1, "advance": 10}}})");
    auto& text = stage.add<BitmapText>(BitmapFont::load(display, directories(), "fonts/a.fnt", 8), "11 1");
    text.moveTo({50, 50});
    // Three glyphs advance by 10 each and the space by the 8 given to load: 38.
    EXPECT_EQ(text.width(), 38);
    text.setText("11 1x", 25);
    // 38 does not fit into 25, so there are two lines of 14, centred on 50 and starting at 36. The
    // offset of 1 puts the ink at 37, and the second line's glyph ends at 36 + 14 + 1 + 12 = 63.
    EXPECT_EQ(inkBounds(), (Rect{40, 37, 20, 26}));

    writeFile("fonts/b.fnt", R"({"image": 5})");
    // A broken description still gives a font object, just an empty one, and the file is noted as
    // missing.
    EXPECT_EQ(BitmapFont::load(display, directories(), "fonts/b.fnt", 8)->lineHeight, 0);
    EXPECT_THAT(engine.missing.all(), ElementsAre("glyph: x in fonts/a.fnt", "font: fonts/b.fnt"));
}

}  // namespace
}  // namespace velmora
