#pragma once

#include <map>

#include "platform/display/display_object.h"
#include "platform/display/text_layout.h"

namespace velmora {

/// A set of ready-drawn characters.
struct BitmapFont {
    /// One character; `offset` leads from the pen at the top of the line to its picture.
    struct Character {
        Picture picture;
        Point offset;
        double advance = 0;
    };

    std::string file;
    double lineHeight = 0;
    std::map<char32_t, Character> characters;

    /// Reads a font description of the resource directory. One that cannot be read is noted as missing
    /// and gives a font without characters.
    static std::shared_ptr<const BitmapFont> load(Display& display, const Directories& directories,
                                                  const std::string& file, double spaceAdvance);
};

/// A block of text in a bitmap font, as wide as its widest line.
class BitmapText : public DisplayObject {
public:
    BitmapText(Display& display, std::shared_ptr<const BitmapFont> font, std::string text = {});

    TextAlign align = TextAlign::Center;

    const std::string& text() const { return content; }
    /// Lines wrap at a `wrapWidth` above 0.
    void setText(std::string text, double wrapWidth = 0);

    std::optional<Rect> localBounds() const override;

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    std::shared_ptr<const BitmapFont> font;
    std::string content;
    TextLayout layout;
};

}  // namespace velmora
