#pragma once

#include <map>
#include <unordered_map>

#include "platform/display/texture.h"
#include "platform/missing.h"

namespace velmora {

/// The picture of one character.
struct GlyphImage {
    Bitmap bitmap;  ///< White, with the shape in its opacity.
    int left = 0;   ///< Pixels from the pen to the bitmap's left edge.
    int top = 0;    ///< Pixels from the baseline down to the bitmap's top edge; mostly negative.
};

/// The game's typeface, with other fonts behind it for the characters that it lacks.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    /// How far the pen moves, as a share of the font size; none when no font has the character.
    virtual std::optional<double> advance(char32_t character) = 0;
    virtual GlyphImage render(char32_t character, int pixelSize) = 0;
};

/// A character ready to draw.
struct Glyph {
    Picture picture;
    Point offset;  ///< From the pen on the baseline to the picture's top-left corner.
};

/// Measures characters, and keeps those that have been drawn on shared textures so that text batches well.
class Fonts {
public:
    /// Both as shares of the font size.
    static constexpr double LINE_HEIGHT = 1.25;
    static constexpr double ASCENT = 0.98;

    Fonts(GlyphSource& source, Missing& missing) : source(source), missing(missing) {}

    bool hasGlyph(char32_t character) { return source.advance(character).has_value(); }
    /// A character that no font has is noted as missing.
    double advance(char32_t character, double fontSize);
    const Glyph& glyph(char32_t character, double fontSize);

private:
    Picture store(const Bitmap& bitmap);
    void startPage();

    GlyphSource& source;
    Missing& missing;
    std::unordered_map<char32_t, double> advances;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;

    // The page being filled, shelf by shelf.
    std::shared_ptr<Bitmap> pagePixels;
    std::shared_ptr<Texture> page;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace velmora
