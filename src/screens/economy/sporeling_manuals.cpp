/*
 * Builds two pop-up manuals, one explaining the stats and one the taught skills, on a shared
 * panel. A derived constructor turns its data into rows and hands them to fill(), which adds a
 * list that calls makeRow() to lay each one out. Skill texts are worked out from the current
 * sporeling's stats at construction, so an open manual doesn't follow later changes. The show
 * functions keep a second copy of a manual from being added while its flag is set.
 */
#include "screens/economy/sporeling_manuals.h"

#include <cmath>

#include "platform/display/text.h"

namespace velmora {

namespace {

/// Its foot, where the more-arrow's tip rests, reaches a little into the panel's frame, so that the window
/// onto the lines ends where it did when the arrow hung half over that edge.
constexpr Size LIST_SIZE{260, 268};
constexpr double ICON_LEFT = 10;
constexpr double TEXT_GAP = 5;
constexpr double RIGHT_MARGIN = 6;
constexpr double ROW_GAP = 10;
/// Where the tile badge's centre stands in from the skill icon's bottom-left corner.
constexpr Point TILE_BADGE{6, -6};
constexpr double CAPTION_SIZE = 14;
const Color CAPTION_COLOR{1, 0.84, 0.4, 1};

/// The stats in the order in which the properties manual explains them, with the keys of their texts.
constexpr std::array<std::pair<Stat, const char*>, 9> EXPLAINED{{{Stat::Hp, "text.hp"},
                                                                 {Stat::Chs, "text.chs.desc"},
                                                                 {Stat::Ord, "text.ord.desc"},
                                                                 {Stat::Str, "text.str.desc"},
                                                                 {Stat::Int, "text.int.desc"},
                                                                 {Stat::Def, "text.def.desc"},
                                                                 {Stat::Con, "text.con.desc"},
                                                                 {Stat::Spd, "text.spd.desc"},
                                                                 {Stat::Agi, "text.agi.desc"}}};

constexpr double SKILL_TEXT_SIZE = 11;

// Anchored at the top left, so wrapped text grows downwards from the given point and the caller
// can stack the next text by its height.
Text& addText(TuiObject& row, std::string words, double fontSize, Point topLeft, double width) {
    auto& text = row.add<Text>(std::move(words), TextStyle{.fontSize = fontSize, .width = width});
    text.anchorX = 0;
    text.anchorY = 0;
    text.moveTo(topLeft);
    return text;
}

}  // namespace

ManualPanel::ManualPanel(Display& display, Widgets& widgets) : Panel(display, widgets) {
    load("pop_properties_manual.tui", TuiCache::Bypass);
    element("layerBG").swallowTouches();
    on("btnClose", [this] { closeWith(*this, {{.time = 100ms, .alpha = 0}}); });
}

// Derived constructors call this once their rows are ready. With no rows the list stays empty and
// the layout's lblEmpty shows instead.
void ManualPanel::fill(const std::vector<Row>& rows) {
    const ListOptions<Row> options{
        .rect = {0, 0, LIST_SIZE.width, LIST_SIZE.height},
        .onItemCreate = [this](ListView& list, int, const Row& row) { return makeRow(list, row); },
        .hideScrollBar = true,
        .hideBackground = true,
        .isBounceEnabled = true,
        .arrowfile = LIST_ARROW};
    auto& list = group("layerList").add<CustomList<Row>>(mgr_tui, options);
    for (const Row& row : rows) {
        list.add(row);
    }
    element("lblEmpty").isVisible = rows.empty();
    mgr_audio.playSound("pop");
}

TuiObject* ManualPanel::makeRow(ListView& list, const Row& row) {
    TuiObject& layer = list.newRow();
    // A row's origin is its middle, so x runs from -130 to 130.
    const double left = -LIST_SIZE.width / 2;
    ItemSprite& icon = sprites.newItemSprite(layer, row.icon);
    const double textLeft = left + ICON_LEFT + icon.width() + TEXT_GAP;
    // The text takes what the icon leaves: an icon 40 wide puts textLeft at -75, and the width is
    // 130 - 6 + 75 = 199.
    const double textWidth = LIST_SIZE.width / 2 - RIGHT_MARGIN - textLeft;

    // Laid out from a top of 0, and then centred on the row's origin.
    double bottom = 0;
    if (!row.caption.empty()) {
        Text& caption = addText(layer, row.caption, CAPTION_SIZE, {textLeft, 0}, textWidth);
        caption.id = "lblCaption";
        caption.color = CAPTION_COLOR;
        bottom = caption.height();
    }
    // Without a caption, bottom is still 0 and the text starts at the top of the row.
    Text& text = addText(layer, row.text, row.fontSize, {textLeft, bottom}, textWidth);
    text.id = "lblText";
    bottom += text.height();
    icon.moveTo({left + ICON_LEFT + icon.width() / 2, icon.height() / 2});
    if (!row.tileIcon.empty()) {
        ItemSprite& tile = sprites.newItemSprite(layer, row.tileIcon);
        // Measured from the icon's bottom-left corner: a 40 by 40 icon centred at (-100, 20) has
        // it at (-120, 40), which puts the badge at (-114, 34). It is added after the icon and
        // needs the icon's final place.
        tile.moveTo(Point{icon.x, icon.y} + Point{-icon.width() / 2, icon.height() / 2} + TILE_BADGE);
    }

    // The taller of text and icon sets the height. With 48 of text beside an icon of 40 that makes
    // 58, and the shift of 29 below leaves the content from -29 to 19, with the gap under it.
    const double height = std::max(bottom, icon.height()) + ROW_GAP;
    // Moves everything in the row, so children have to be added before this loop; a later one
    // would sit half a row too low.
    for (DisplayObject* child : layer.children()) {
        child->y -= height / 2;
    }
    // Set from the computed height, which counts the gap that the children themselves don't cover.
    layer.fixedHeight = height;
    return &layer;
}

PropertiesManual::PropertiesManual(Display& display, Widgets& widgets) : ManualPanel(display, widgets) {
    std::vector<Row> rows;
    rows.reserve(EXPLAINED.size());
    for (const auto& [stat, key] : EXPLAINED) {
        // No caption or tile icon is set, so makeRow() draws just the stat's icon and its text.
        rows.push_back({.icon = "icon_" + statName(stat), .text = mgr_lang.getString(key)});
    }
    fill(rows);
}

SkillManual::SkillManual(Display& display, Widgets& widgets, const TaughtSkills& skills)
    : ManualPanel(display, widgets) {
    setTitle(mgr_lang.getString("text.skill_manual"));
    // Without a sporeling the bonuses are worked out from the stats of a default record, so the
    // manual can still be opened.
    const Stats stats = mgr_game.sporeling.get().value_or(SporelingRec()).stats;
    std::vector<Row> rows;
    // The pointers are dereferenced unchecked, so the list must not hold a null one.
    for (const SkillDefinition* skill : skills) {
        rows.push_back(rowOf(*skill, stats));
    }
    fill(rows);
}

// Turns a skill into a row. The stats that a skill may lack become empty strings in the text's
// arguments, so the argument list keeps its length and order.
ManualPanel::Row SkillManual::rowOf(const SkillDefinition& skill, const Stats& stats) const {
    const auto nameOf = [this](std::optional<Stat> stat) {
        return stat ? mgr_lang.getString("text." + statName(*stat)) : std::string();
    };
    const std::optional<Stat> paired = skill.extra ? partnerOf(*skill.extra) : std::nullopt;
    // The base value is what a text counts, as the turns that a lock lasts.
    const StringKey key = StringKey::forCount("skill." + skill.id + ".desc", skill.basal_value);
    // The bonus is rounded down to a whole number: 7.9 is shown as 7.
    const std::string text = mgr_lang.getString(
        key, nameOf(paired), skill.basal_value, static_cast<int>(std::floor(statBonus(skill, stats))),
        nameOf(skill.match_item), nameOf(skill.extra), skill.match_min);
    // An empty tileIcon tells makeRow() to leave the badge out, as for a skill without a
    // match_item.
    return {.icon = skill.icon,
            .tileIcon = skill.match_item ? "icon_" + statName(*skill.match_item) : "",
            .caption = mgr_lang.getString("skill." + skill.id + ".caption"),
            .text = text,
            .fontSize = SKILL_TEXT_SIZE};
}

// Returns whether a manual was added. While the flag is set it returns false and leaves the open
// one alone.
bool showPropertiesManual(Widgets& widgets, Group& parent, ManualFlags& shown) {
    if (shown.properties) return false;
    shown.properties = parent.add<PropertiesManual>(widgets);
    return true;
}

// Checks its own flag, so an open properties manual doesn't keep this one from being shown.
bool showSkillManual(Widgets& widgets, Group& parent, ManualFlags& shown, const TaughtSkills& skills) {
    if (shown.skills) return false;
    shown.skills = parent.add<SkillManual>(widgets, skills);
    return true;
}

}  // namespace velmora
