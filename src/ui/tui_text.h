#pragma once

#include <span>

#include "core/value.h"
#include "ui/tui_object.h"

namespace velmora {

/// What both kinds of label do.
class TuiText : public TuiObject {
public:
    using TuiObject::TuiObject;

    /// Takes a text or a number. Only a bitmap-font label wraps at `wrapWidth`; the other has its box.
    void setText(const Value& text = {}, double wrapWidth = 0) { show(text.text(), wrapWidth); }
    virtual std::string getText() const = 0;
    /// The width of the widest line.
    virtual double getTextWidth() const = 0;
    virtual void setColor(Color color) = 0;

    /// Shows and gives the label's template with "{1}" to "{12}" filled in; `std::nullopt` skips one.
    template <std::convertible_to<Value>... Values>
    std::string setTextParams(const Values&... values) {
        return setTextParams(std::span<const Value>(std::vector<Value>{Value(values)...}));
    }
    std::string setTextParams(std::span<const Value> values);

    ElementFacts describe() const override;

protected:
    virtual void show(const std::string& text, double wrapWidth) = 0;
    virtual std::string textTemplate() = 0;
};

}  // namespace velmora
