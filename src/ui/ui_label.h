#pragma once

#include "platform/display/bitmap_text.h"
#include "platform/display/text.h"
#include "ui/tui_text.h"

namespace velmora {

/// How a label is made.
struct LabelOptions {
    std::string text;  ///< Also the template of `setTextParams`.
    Size boxsize;      ///< Lines wrap at a width above 0.
    std::string font;  ///< Has no effect: the game has one typeface.
    double fontsize = 20;
    Color color = WHITE;
    TextAlign halign = TextAlign::Center;
    int valign = 0;       ///< Has no effect.
    bool wrap = false;    ///< The box keeps its height, and lines start at its top.
    bool stroke = false;  ///< A black outline with a shadow below.
};

/// A text in the game's typeface. Its origin is the centre of its box, however it is aligned.
class Label : public TuiText {
public:
    enum class Look { Plain, Embossed };

    explicit Label(Display& display, LabelOptions options = {}, Look look = Look::Plain);

    LabelOptions data;

    std::string getText() const override { return letters ? letters->text() : ""; }
    double getTextWidth() const override { return letters ? letters->textSize().width : 0; }
    /// The outline stays black.
    void setColor(Color color) override;
    /// Lines wrap at the new width of the box, whose centre stays where it was.
    void setWidth(double width);
    void clearStroke();
    /// Leaves a label that shows nothing.
    void clear();

protected:
    void show(const std::string& text, double wrapWidth) override;
    std::string textTemplate() override { return data.text; }

private:
    Text& addCopy(Color color);
    void addStroke();

    Handle<Text> letters;
    std::vector<Handle<Text>> outline;
};

/// A text in a bitmap font, centred on its origin's height and placed across by its anchor.
class BitmapLabel : public TuiText {
public:
    BitmapLabel(Display& display, std::shared_ptr<const BitmapFont> font, std::string text);

    BitmapText& bmfText;

    std::string getText() const override { return bmfText.text(); }
    double getTextWidth() const override { return bmfText.width(); }
    /// Tints the ready-drawn characters.
    void setColor(Color color) override { bmfText.tint = color; }

protected:
    void show(const std::string& text, double wrapWidth) override { bmfText.setText(text, wrapWidth); }
    std::string textTemplate() override;
    void arrange() override { bmfText.anchorX = anchorX; }

private:
    std::optional<std::string> _orgText;
};

namespace ui_label {

inline Label& newLabel(Group& parent, LabelOptions options) {
    return parent.add<Label>(std::move(options));
}

}  // namespace ui_label

namespace ui_label_new {

/// An embossed label, which never has an outline.
inline Label& newLabel(Group& parent, LabelOptions options) {
    return parent.add<Label>(std::move(options), Label::Look::Embossed);
}

}  // namespace ui_label_new
}  // namespace velmora
