/*
 * Reads one JSON node, with its children, into a `TuiNode`. `parse` fills the plain fields first,
 * then the lettering and pictures, whose reading depends on the type found. Small readers built on
 * `Tuple` and the `json` helpers replace absent or malformed values with defaults, so nothing here
 * reports an error. An unknown type is kept as an empty `type` for the builder to report.
 */
#include "ui/tui_node.h"

#include <nlohmann/json.hpp>

namespace velmora {

namespace {

constexpr int SCROLL_HORIZONTALLY = 0;
constexpr int SCROLL_VERTICALLY = 1;

/// A list field of a node, such as "pos", read by place.
class Tuple {
public:
    // Keeps a reference into the JSON, so a `Tuple` must not outlive the node it reads.
    Tuple(const Json& node, std::string_view name) : entries(json::list(node, name)) {}

    bool isGiven() const { return !entries.empty(); }
    Value at(std::size_t index) const {
        // A place past the end gives an empty value, so short lists fall back entry by entry.
        return index < entries.size() ? json::toValue(entries[index]) : Value();
    }
    Point point(double fallback = 0) const { return {at(0).toNumber(fallback), at(1).toNumber(fallback)}; }
    Size size() const { return {point().x, point().y}; }

    template <typename Mode>
    Mode mode(Mode last, Mode fallback) const {
        // The mode is the third entry of the list. A missing one reads as -1 and, like a number
        // above `last`, gives the fallback, so the cast stays within the enumeration.
        const int number = at(2).toInt(-1);
        return number >= 0 && number <= last ? static_cast<Mode>(number) : fallback;
    }

private:
    const Json& entries;
};

std::optional<TuiType> typeOf(const Json& source) {
    const auto type = tuiTypeNamed(json::text(source, "type"));
    // A sprite group is derived, not written: the name "spritegroup" counts as unknown, while a
    // "sprite" with a "children" array, even an empty one, becomes a group.
    if (type == TuiType::SpriteGroup) return std::nullopt;
    if (type == TuiType::Sprite && json::field(source, "children").is_array()) return TuiType::SpriteGroup;
    return type;
}

TuiPosition positionOf(const Tuple& pos) {
    if (!pos.isGiven()) return {};
    return {pos.point().x, pos.point().y, pos.mode(POS_TOP_LEFT_ALT, POS_TOP_LEFT)};
}

std::optional<TuiSize> sizeOf(const Tuple& size) {
    // Absent is kept apart from zero, because `size()` falls back from the box to the content size
    // only when the box is absent.
    if (!size.isGiven()) return std::nullopt;
    return TuiSize{size.size(), size.mode(SIZE_PERCENT_HEIGHT, SIZE_ABSOLUTE)};
}

Point scaleOf(const Json& source) {
    // Missing entries count as 1: a scale of [2] with a flip of [true] gives -2, 1.
    const Point scale = Tuple(source, "scale").point(1);
    const Tuple flip(source, "flip");
    return {flip.at(0).toBool() ? -scale.x : scale.x, flip.at(1).toBool() ? -scale.y : scale.y};
}

ImageReference imageOf(const Json& source, std::string_view name) {
    const Tuple pair(source, name);
    // A list is sheet then name; a plain string is a name without a sheet.
    if (pair.isGiven()) return {pair.at(0).text(), pair.at(1).text()};
    return {"", json::text(source, name)};
}

Color colorOf(const Tuple& color) {
    // Missing channels are 255: [255, 0, 0] reads as 255, 0, 0, 255, and an absent colour as 255
    // throughout.
    const auto channel = [&color](std::size_t index) { return color.at(index).toNumber(255); };
    return Color::bytes(channel(0), channel(1), channel(2), channel(3));
}

TextAlign alignmentOf(const Value& halign, TextAlign fallback) {
    // Accepts the number or the word; anything else takes the caller's fallback, right for input
    // fields and centre for labels.
    if (halign == 0 || halign == "left") return TextAlign::Left;
    if (halign == 1 || halign == "center") return TextAlign::Center;
    if (halign == 2 || halign == "right") return TextAlign::Right;
    return fallback;
}

LabelOptions letteringOf(const Json& source, bool isInput) {
    LabelOptions options{
        .text = json::text(source, "text"),
        .font = json::text(source, "font"),
        .color = colorOf({source, "color"}),
        .halign = alignmentOf(json::value(source, "halign"), isInput ? TextAlign::Right : TextAlign::Center),
        .valign = json::integer(source, "valign"),
        .wrap = json::flag(source, "wrap"),
        .stroke = json::flag(source, "stroke")};
    // Assigned only when a number is given, so that the default of `LabelOptions` survives.
    if (const Value size = json::value(source, "fontsize"); size.isNumber())
        options.fontsize = size.toNumber();
    return options;
}

ScrollOptions scrollingOf(const Json& source) {
    const int direction = json::integer(source, "direction", -1);
    // 0 leaves only horizontal scrolling and 1 only vertical. Any other number, or the -1 of an
    // absent field, allows both.
    return {.horizontal = direction != SCROLL_VERTICALLY,
            .vertical = direction != SCROLL_HORIZONTALLY,
            .isBounceEnabled = json::flag(source, "bounces", true),
            .hideBackground = true,
            .hideScrollBar = true};
}

void readPictures(TuiNode& node, const Json& source) {
    node.image = imageOf(source, node.type == TuiType::Button ? "imagedefault" : "image");
    node.imageover = imageOf(source, "imageover");
    // For these two types the name is looked up without a sheet, so of a pair only the second
    // entry counts.
    if (node.type == TuiType::Button || node.type == TuiType::Scale9Sprite) {
        node.image.sheet.clear();
        node.imageover.sheet.clear();
    }
    if (const Tuple size(source, "imagesize"); size.isGiven()) node.imagesize = size.size();
    node.insets = {json::number(source, "insetleft"), json::number(source, "insettop"),
                   json::number(source, "insetright"), json::number(source, "insetbottom")};
}

}  // namespace

TuiNode TuiNode::parse(const Json& source, const std::string& filename) {
    TuiNode node{.type = typeOf(source),
                 .id = json::text(source, "id"),
                 .filename = filename,
                 .pos = positionOf({source, "pos"}),
                 .anchor = Tuple(source, "anchor").point(),
                 .boxsize = sizeOf({source, "boxsize"}),
                 .contentsize = sizeOf({source, "contentsize"}),
                 .scale = scaleOf(source),
                 .rotation = json::number(source, "rotation"),
                 .alpha = json::number(source, "alpha", 1),
                 .blendmode = blendModeNamed(json::text(source, "blendmode")).value_or(BlendMode::Normal),
                 .touchable = json::flag(source, "touchable"),
                 .focusKeyboard = json::flag(source, "focusKeyboard"),
                 .tui = json::text(source, "tui"),
                 .scrolling = scrollingOf(source)};
    // The id becomes part of the translation key and of reports, so it is never left empty.
    if (node.id.empty()) node.id = "unknow";
    // Needs `node.type`, as does `readPictures`, so both run after the initializer.
    node.lettering = letteringOf(source, node.type == TuiType::InputText);
    readPictures(node, source);
    // Children of other types are ignored. The type tested is the derived one, so a sprite with
    // children passes as a sprite group.
    if (node.type == TuiType::Group || node.type == TuiType::SpriteGroup || node.type == TuiType::Button) {
        for (const Json& child : json::list(source, "children")) {
            node.children.push_back(parse(child, filename));
        }
    }
    return node;
}

}  // namespace velmora
