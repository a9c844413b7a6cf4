/*
 * Fills the numbered places of a label's template and shows the result, whichever kind of label
 * supplies the template.
 */
#include "ui/tui_text.h"

#include <fmt/format.h>

#include "core/sptools_text.h"

namespace velmora {

namespace {

constexpr std::size_t MAX_PARAMS = 12;

}  // namespace

std::string TuiText::setTextParams(std::span<const Value> values) {
    std::string text = textTemplate();
    for (std::size_t index = 0; index < std::min(values.size(), MAX_PARAMS); ++index) {
        if (values[index].isNone()) continue;
        // The format gives "{1}" for index 0. Values 3 and 5 turn "{1} of {2}" into "3 of 5".
        text = sptools::replaceAll(text, fmt::format("{{{}}}", index + 1), values[index].text());
    }
    setText(text);
    return text;
}

ElementFacts TuiText::describe() const {
    ElementFacts facts = TuiObject::describe();
    facts.text = getText();
    return facts;
}

}  // namespace velmora
