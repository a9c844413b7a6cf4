#pragma once

#include <vector>

#include "platform/display/fonts.h"

namespace velmora {

/// Quicksand Bold, falling back glyph by glyph to WenQuanYi Micro Hei, both found among the installed fonts.
class SdlGlyphs final : public GlyphSource {
public:
    SdlGlyphs();
    ~SdlGlyphs() override;

    std::optional<double> advance(char32_t character) override;
    GlyphImage render(char32_t character, int pixelSize) override;

private:
    class Face;

    Face* faceFor(char32_t character);

    std::vector<std::unique_ptr<Face>> faces;
    bool searched = false;
};

}  // namespace velmora
