/*
 * Measures characters and packs their pictures into shared page textures. Widths are cached per
 * character as a share of the font size, pictures per character and whole pixel size. A new
 * picture goes on the current shelf, a row as high as its tallest glyph; a full row starts another
 * shelf, and a full page another page.
 */
#include "platform/display/fonts.h"

#include "platform/utf8.h"

namespace velmora {

namespace {

constexpr int PAGE_PIXELS = 1024;
constexpr int GLYPH_GAP = 2;
constexpr double LARGEST_PIXEL_SIZE = 400;
constexpr double MISSING_GLYPH_ADVANCE = 0.6;
/// White, so that filtering at a glyph's edge mixes in no darkness.
constexpr Pixel BLANK{255, 255, 255, 0};

double toUnits(int pixels) {
    return static_cast<double>(pixels) / PIXELS_PER_UNIT;
}

}  // namespace

double Fonts::advance(char32_t character, double fontSize) {
    auto known = advances.find(character);
    if (known == advances.end()) {
        const auto share = source.advance(character);
        // The fallback width is cached too, so each missing character is reported once.
        if (!share) missing.report("glyph", utf8::encode({&character, 1}));
        known = advances.emplace(character, share.value_or(MISSING_GLYPH_ADVANCE)).first;
    }
    return known->second * fontSize;
}

const Glyph& Fonts::glyph(char32_t character, double fontSize) {
    const int pixelSize =
        static_cast<int>(std::lround(std::clamp(fontSize * PIXELS_PER_UNIT, 1.0, LARGEST_PIXEL_SIZE)));
    const auto [entry, isNew] = glyphs.try_emplace({pixelSize, character});
    if (isNew) {
        const GlyphImage image = source.render(character, pixelSize);
        entry->second = {store(image.bitmap), {toUnits(image.left), toUnits(image.top)}};
    }
    // Entries are not erased and a std::map does not move them, so the reference survives later
    // additions.
    return entry->second;
}

Picture Fonts::store(const Bitmap& bitmap) {
    const int width = bitmap.width + GLYPH_GAP;
    const int height = bitmap.height + GLYPH_GAP;
    // The second gap is the page's left or top margin, so the largest side that fits is 1020
    // pixels: 1020 + 2 + 2 = 1024. Blank characters, such as a space, get an empty picture.
    if (bitmap.pixels.empty() || std::max(width, height) + GLYPH_GAP > PAGE_PIXELS) return {};

    if (shelfX + width > PAGE_PIXELS) {
        shelfX = GLYPH_GAP;
        shelfY += shelfHeight;
        shelfHeight = 0;
    }
    if (!page || shelfY + height > PAGE_PIXELS) startPage();

    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(&bitmap.at(0, row), bitmap.width, &pagePixels->at(shelfX, shelfY + row));
    }
    ++page->revision;
    const Rect area{toUnits(shelfX), toUnits(shelfY), toUnits(bitmap.width), toUnits(bitmap.height)};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return {page, area};
}

void Fonts::startPage() {
    pagePixels = std::make_shared<Bitmap>(Bitmap::filled(PAGE_PIXELS, PAGE_PIXELS, BLANK));
    // The loader shares the bitmap and copies it when called, so it also sees glyphs stored after
    // the page was made.
    page = std::make_shared<Texture>(Size{PAGE_PIXELS, PAGE_PIXELS}, TextureFilter::Linear,
                                     [pixels = pagePixels] { return *pixels; });
    shelfX = GLYPH_GAP;
    shelfY = GLYPH_GAP;
    shelfHeight = 0;
}

}  // namespace velmora
