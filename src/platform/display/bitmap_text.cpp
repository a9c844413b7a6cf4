/*
 * Loads bitmap fonts from a JSON description and draws blocks of text with them. setText works out
 * the lines once, and both localBounds and draw use that stored layout, so a change of text must
 * go through setText.
 */
#include "platform/display/bitmap_text.h"

#include <nlohmann/json.hpp>

#include "platform/display/display.h"
#include "platform/utf8.h"

namespace velmora {

namespace {

// A missing field throws out of here into the handler in load; the glyphs read before it stay in
// the font.
void readCharacters(BitmapFont& font, const nlohmann::json& glyphs, const TexturePtr& page) {
    for (const auto& [name, glyph] : glyphs.items()) {
        const std::u32string key = utf8::decode(name);
        // Names that are not exactly one code point are skipped.
        if (key.size() != 1) continue;
        const Rect area{glyph.at("x"), glyph.at("y"), glyph.at("width"), glyph.at("height")};
        font.characters[key.front()] = {
            {page, area}, {glyph.at("xoffset"), glyph.at("yoffset")}, glyph.at("advance")};
    }
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(Display& display, const Directories& directories,
                                                   const std::string& file, double spaceAdvance) {
    auto font = std::make_shared<BitmapFont>(BitmapFont{file});
    try {
        const auto path = directories.pathFor(file);
        const auto description = nlohmann::json::parse(readFile(path.value_or(Path())).value_or(""));
        // The image is looked up beside the description: "fonts/a.json" with "a.png" gives
        // "fonts/a.png".
        const Path image = Path(file).parent_path() / description.at("image").get<std::string>();
        font->lineHeight = description.at("lineHeight");
        readCharacters(*font, description.at("glyphs"), display.textures.load(image.string()));
    } catch (const nlohmann::json::exception&) {
        display.missing.report("font", file);
    }
    // Set after the try block, so that a font that failed to load has a space too. It replaces any
    // space in the description.
    font->characters[U' '] = {.advance = spaceAdvance};
    return font;
}

BitmapText::BitmapText(Display& display, std::shared_ptr<const BitmapFont> font, std::string text)
    : DisplayObject(display), font(std::move(font)) {
    setText(std::move(text));
}

void BitmapText::setText(std::string text, double wrapWidth) {
    content = std::move(text);
    // A character that the font lacks is reported and takes no width, which matches draw, where it
    // is skipped.
    layout = TextLayout::of(content, wrapWidth, [this](char32_t character) {
        const auto found = font->characters.find(character);
        if (found != font->characters.end()) return found->second.advance;
        display.missing.report("glyph", utf8::encode({&character, 1}) + " in " + font->file);
        return 0.0;
    });
}

std::optional<Rect> BitmapText::localBounds() const {
    return anchored({layout.widestLine(), static_cast<double>(layout.lines.size()) * font->lineHeight});
}

void BitmapText::draw(Canvas& canvas, const Paint& paint) const {
    // The qualified call bypasses overrides, so a subclass with other bounds does not shift the
    // text.
    const Rect block = *BitmapText::localBounds();
    double top = block.y;
    for (const TextLine& line : layout.lines) {
        double pen = block.x + indentOf(line, block.width, align);
        for (const char32_t character : line.characters) {
            const auto found = font->characters.find(character);
            if (found == font->characters.end()) continue;
            const auto& [picture, offset, advance] = found->second;
            canvas.drawPicture(
                picture, {pen + offset.x, top + offset.y, picture.area.width, picture.area.height}, paint);
            // The pen moves by the advance, not by the picture's width. From pen 10, with offset 2
            // and advance 12, the picture stands at 12 and the next pen is 22.
            pen += advance;
        }
        top += font->lineHeight;
    }
}

}  // namespace velmora
