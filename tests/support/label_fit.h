#pragma once

#include "core/sptools_text.h"
#include "platform/display/display.h"
#include "ui/ui_label.h"

namespace velmora {

inline Text* linesOf(Label& label) {
    return dynamic_cast<Text*>(label.find([](DisplayObject& part) { return dynamic_cast<Text*>(&part); }));
}

/// Where a centred label's lines lie on the screen, which may be much less than its box.
inline Rect inkOf(Label& label) {
    const Text* text = linesOf(label);
    if (!text) return {};
    return text->contentTransform()(Rect::around(text->localBounds()->centre(), text->textSize()));
}

/// Whether a label's lines keep within its box. One without a width must keep within the button or picture
/// that it lies on.
inline bool fits(Label& label) {
    const Text* text = linesOf(label);
    if (!text) return true;
    Size room = label.data.boxsize;
    const TuiObject* holder = label.parent_obj.get();
    if (room.width <= 0 && holder && holder->tui_type != TuiType::Group) {
        room.width = holder->tui_content_width / std::abs(label.xScale);
    }
    const Size needed = text->textSize();
    return (room.width <= 0 || needed.width <= room.width) &&
           (room.height <= 0 || needed.height <= room.height);
}

/// Whether a paragraph of a label wraps one character alone onto its last line, as a box a little too narrow
/// does to a line of Chinese.
inline bool strandsACharacter(Label& label) {
    const Text* text = linesOf(label);
    if (!text || text->style().width <= 0) return false;
    const TextStyle& style = text->style();
    const auto advance = [text, &style](char32_t character) {
        return text->display.fonts.advance(character, style.fontSize);
    };
    for (const std::string& paragraph : sptools::splitString(text->text(), "\n")) {
        const TextLayout layout = TextLayout::of(paragraph, style.width, advance);
        if (layout.lines.size() > 1 && layout.lines.back().characters.size() == 1) return true;
    }
    return false;
}

/// The key and the text of each label below `root` that does not fit.
inline std::vector<std::string> overflowingLabels(Group& root) {
    std::vector<std::string> found;
    root.forEach([&found](DisplayObject& object) {
        auto* label = dynamic_cast<Label*>(&object);
        if (label && !fits(*label)) found.push_back(label->get_full_id() + ": " + label->getText());
    });
    return found;
}

}  // namespace velmora
