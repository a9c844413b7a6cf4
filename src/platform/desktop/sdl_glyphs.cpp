#include "platform/desktop/sdl_glyphs.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/desktop/sdl_support.h"

namespace velmora {

namespace {

/// A font to look for. The Chinese one has no bold cut, so its strokes are thickened to sit beside the other.
struct WantedFont {
    const char* pattern;
    bool thicken;
};
constexpr WantedFont WANTED_FONTS[] = {{"Quicksand:bold", false}, {"WenQuanYi Micro Hei", true}};

/// Advances are measured once, so large that hinting cannot distort them.
constexpr int MEASURING_SIZE = 500;
/// How much is added to a stroke, as a share of the font size.
constexpr double THICKENING = 1.0 / 32;

using FontPtr = std::unique_ptr<TTF_Font, FreedBy<TTF_CloseFont>>;
using PatternPtr = std::unique_ptr<FcPattern, FreedBy<FcPatternDestroy>>;

/// A face within a font file.
struct FontFile {
    std::string path;
    int index = 0;
};

std::optional<FontFile> findFont(FcConfig* config, const char* name) {
    const PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const PatternPtr match(FcFontMatch(config, wanted.get(), &result));

    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

/// Widens every stroke by `amount` pixels (1 at most) to the right and downward.
Bitmap thickened(const Bitmap& thin, double amount) {
    Bitmap thick = Bitmap::filled(thin.width + 1, thin.height + 1, {255, 255, 255, 0});
    const auto cover = [&thin](int x, int y) { return thin.contains(x, y) ? thin.at(x, y).a : 0; };
    for (int y = 0; y < thick.height; ++y) {
        for (int x = 0; x < thick.width; ++x) {
            const double sum = cover(x, y) + amount * std::max(cover(x - 1, y), cover(x, y - 1));
            thick.at(x, y).a = static_cast<std::uint8_t>(std::min(sum, 255.0));
        }
    }
    return thick;
}

/// Drops the blank rows above and below the shape.
void trimRows(GlyphImage& image) {
    auto& pixels = image.bitmap.pixels;
    const auto inked = [](Pixel pixel) { return pixel.a > 0; };
    const auto first = std::ranges::find_if(pixels, inked);
    if (first == pixels.end()) {
        image = {};
        return;
    }
    const int width = image.bitmap.width;
    const int top = static_cast<int>(first - pixels.begin()) / width;
    const int below =
        static_cast<int>(std::find_if(pixels.rbegin(), pixels.rend(), inked) - pixels.rbegin()) / width;
    pixels.erase(pixels.end() - std::ptrdiff_t{below} * width, pixels.end());
    pixels.erase(pixels.begin(), pixels.begin() + std::ptrdiff_t{top} * width);
    image.bitmap.height -= top + below;
    image.top += top;
}

}  // namespace

/// One font file, opened once for measuring and once for drawing.
class SdlGlyphs::Face {
public:
    Face(const FontFile& file, bool thicken) : measuring(open(file)), drawing(open(file)), thicken(thicken) {}

    bool has(char32_t character) const {
        return measuring && drawing && TTF_GlyphIsProvided32(measuring.get(), character) != 0;
    }

    double advance(char32_t character) const {
        int pixels = 0;
        TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        return static_cast<double>(pixels) / MEASURING_SIZE;
    }

    GlyphImage render(char32_t character, int pixelSize) {
        TTF_Font* font = drawing.get();
        TTF_SetFontSize(font, pixelSize);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        auto bitmap = toBitmap(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
        if (!bitmap) return {};
        if (thicken) bitmap = thickened(*bitmap, std::min(1.0, pixelSize * THICKENING));

        // SDL draws a whole line's cell, grown where the shape sticks out of it.
        GlyphImage image{std::move(*bitmap), std::min(left, 0), -std::max(TTF_FontAscent(font), top)};
        trimRows(image);
        return image;
    }

private:
    static FontPtr open(const FontFile& file) {
        FontPtr font(TTF_OpenFontIndex(file.path.c_str(), MEASURING_SIZE, file.index));
        if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    FontPtr measuring;
    FontPtr drawing;
    bool thicken;
};

SdlGlyphs::SdlGlyphs() {
    TTF_Init();
}

SdlGlyphs::~SdlGlyphs() {
    faces.clear();
    TTF_Quit();
}

std::optional<double> SdlGlyphs::advance(char32_t character) {
    const Face* face = faceFor(character);
    return face ? std::optional(face->advance(character)) : std::nullopt;
}

GlyphImage SdlGlyphs::render(char32_t character, int pixelSize) {
    Face* face = faceFor(character);
    return face ? face->render(character, pixelSize) : GlyphImage{};
}

SdlGlyphs::Face* SdlGlyphs::faceFor(char32_t character) {
    if (!searched) {
        searched = true;
        const std::unique_ptr<FcConfig, FreedBy<FcConfigDestroy>> config(FcInitLoadConfigAndFonts());
        for (const WantedFont& wanted : WANTED_FONTS) {
            const auto file = findFont(config.get(), wanted.pattern);
            if (file) faces.push_back(std::make_unique<Face>(*file, wanted.thicken));
        }
    }
    const auto found =
        std::ranges::find_if(faces, [character](const auto& face) { return face->has(character); });
    return found == faces.end() ? nullptr : found->get();
}

}  // namespace velmora
