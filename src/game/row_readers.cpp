/*
 * Turns one JSON row of a game table into its typed record. Simple fields are read directly with a
 * default, while fields that pack several values into one text go through pipe, and small helpers
 * then pick typed parts out of the resulting table. Most bad values fall back to a default; a row
 * is refused by an exception only where its record could not work, as with a property without a
 * key, an achievement without a target or a board of impossible size. The readers share no state,
 * so rows can be read in any order.
 */
#include "game/row_readers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/sptools_text.h"
#include "game/match_rec.h"

namespace velmora {

// Both sides of each pair are taken as text, so a part or replacement that looks like a number
// still works as a name.
ModuleReplacements parseModuleReplacements(std::string_view text) {
    ModuleReplacements replacements;
    for (const auto& [part, replacement] : tinyutils::parseTable(text)) {
        replacements[part.text()] = replacement.text();
    }
    return replacements;
}

namespace rows {

namespace {

using json::flag;
using json::integer;
using json::number;
using json::text;

// Fields match_game_1 to match_game_3 are looked for in each production row.
constexpr int BOARDS_PER_PRODUCTION = 3;
// Holds for width and height alike, and is itself allowed: 32 by 1 passes, 33 by 8 does not.
constexpr int LONGEST_BOARD_SIDE = 32;

// The name must match a choice exactly; an empty or unknown one gives `other`. The result is
// returned by value, because the map is usually a temporary of the caller.
template <typename Choice>
Choice choose(const std::string& name, const std::map<std::string, Choice>& choices, Choice other) {
    const auto found = choices.find(name);
    return found == choices.end() ? other : found->second;
}

// For counts of things owned, paid or earned: toAmount keeps them whole and within the limit for
// amounts, which a plain number field does not promise.
Amount amount(const Json& row, std::string_view name) {
    return toAmount(json::value(row, name));
}

// Keeps a price that is not given apart from a price of 0.
std::optional<Amount> amountIfAny(const Value& value) {
    return value.isNone() ? std::nullopt : std::optional(toAmount(value));
}

IdList hashList(const Value& value) {
    return sptools::splitString(value.text(), "#");
}

// Checks the board but returns its text unparsed, as the records keep it. The table must offer
// category choices and have both sides in range; otherwise the exception names the field, and the
// whole row is refused.
std::string boardText(const Json& row, std::string_view name) {
    const PipeTable board = pipe(row, name);
    const auto fits = [](const Value& side) {
        return side.toInt() >= 1 && side.toInt() <= LONGEST_BOARD_SIDE;
    };
    if (!categoryChoices(board) || !fits(board["w"]) || !fits(board["h"])) {
        throw std::invalid_argument(fmt::format("has no board in {}", name));
    }
    return text(row, name);
}

// An empty table means that there is no resource at all, which differs from a resource with an
// amount of 0.
std::optional<ResourceAmount> readResource(const PipeTable& resource) {
    if (resource.empty()) return std::nullopt;
    return ResourceAmount{.style = resource["style"].text(),
                          .amount = toAmount(resource["amount"]),
                          .icon = resource["icon"].text(),
                          .min = resource["min"].toInt(),
                          .max = resource["max"].toInt()};
}

StateMapCell readStateMapCell(const PipeTable& look) {
    return {.layer1 = look["layer1"].toInt(),
            .layer2 = look["layer2"].toInt(),
            .statelayer = look["statelayer"].text(),
            .offy = look["offy"].number(),
            .progress = look["progress"].isSet()};
}

// The model decides: a suffix without one is ignored.
std::optional<ItemDefinition::ModelSuffix> readModelSuffix(const PipeTable& suffix) {
    if (!suffix.contains("model")) return std::nullopt;
    return ItemDefinition::ModelSuffix{suffix["model"].text(), suffix["suffix"].text()};
}

// Only a table with both keys is a quest condition. With one of them missing, readNpcStep reads
// the same field as plain amounts.
std::optional<NpcStep::Quest> readQuest(const PipeTable& condition) {
    if (!condition.contains("_request") || !condition.contains("_response")) return std::nullopt;
    return NpcStep::Quest{hashList(condition["_request"]), hashList(condition["_response"])};
}

// Copies each field of the row under its own name, so that a column without a typed member can
// still be looked up.
PipeTable fieldsOf(const Json& row) {
    PipeTable fields;
    for (const auto& [name, field] : row.items()) {
        fields.set(name, json::toValue(field));
    }
    return fields;
}

}  // namespace

PipeTable pipe(const Json& row, std::string_view name) {
    return tinyutils::parseTable(text(row, name));
}

AmountList amounts(const Json& row, std::string_view name) {
    return parseAmountList(text(row, name));
}

AudioDefinition readAudio(const std::string& /*id*/, const Json& row) {
    using enum AudioDefinition::Type;
    AudioDefinition audio{.type = choose(text(row, "type"), {{"bgm", Music}, {"sfx", Sound}}, Other),
                          .loop = integer(row, "loop", 1)};
    // Newest first, and the first file that is named wins: with v3_fn empty and v2_fn "a", the
    // file is "a" and v1_fn is not read. If none is named, file stays empty.
    for (const char* version : {"v3_fn", "v2_fn", "v1_fn"}) {
        if (audio.file.empty()) audio.file = text(row, version);
    }
    return audio;
}

GameProperty readProperty(const std::string& /*name*/, const Json& row) {
    using enum GameProperty::Type;
    // The key is where the value lives in the settings document, so a property without one could
    // be neither stored nor read.
    if (text(row, "key").empty()) throw std::invalid_argument("has no key");
    return {
        .key = text(row, "key"),
        .defaultValue = json::value(row, "default"),
        .type = choose(text(row, "type"), {{"number", Number}, {"string", String}, {"bool", Bool}}, Other)};
}

// The id is the row's key in its table, not a field. An absent scale is 1, so that the sprite
// keeps its size instead of shrinking to nothing.
MapCellDefinition readMapCell(int id, const Json& row) {
    return {.id = id,
            .terrain_id = text(row, "terrain_id"),
            .sprite_dat = text(row, "sprite_dat"),
            .sprite_ani = text(row, "sprite_ani"),
            .sprite_loop = integer(row, "sprite_loop", -1),
            .sprite_frame = integer(row, "sprite_frame", 1),
            .sprite_offx = number(row, "sprite_offx"),
            .sprite_offy = number(row, "sprite_offy"),
            .sprite_x_scale = number(row, "sprite_x_scale", 1),
            .sprite_y_scale = number(row, "sprite_y_scale", 1),
            .sprite_float = flag(row, "sprite_float"),
            .sprite_visible = flag(row, "sprite_visible"),
            .model = parseModuleReplacements(text(row, "model"))};
}

ItemDefinition readItem(const std::string& id, const Json& row) {
    // Parsed once and used three times: kept whole, and read for durability and db_dec. An item
    // that gives no durability has 1, the same as the cap that Quests::give uses for an unknown
    // kind.
    const PipeTable properties = pipe(row, "properties");
    return {.id = id,
            .icon = text(row, "icon"),
            .type = text(row, "type"),
            .style = text(row, "style"),
            .level = integer(row, "level"),
            .properties = properties,
            .durability = properties["durability"].toNumber(1),
            .db_dec = properties["db_dec"].toNumber(),
            .can_folder = flag(row, "can_folder"),
            .match_useable = flag(row, "match_useable"),
            .duel_useable = flag(row, "duel_useable"),
            .useable = flag(row, "useable"),
            .direct_useable = flag(row, "direct_useable"),
            .removable = flag(row, "removable"),
            .for_cook = flag(row, "for_cook"),
            .use_effect = amounts(row, "use_effect"),
            .skill = pipe(row, "skill").texts(),
            .model = parseModuleReplacements(text(row, "model")),
            .model_suffix = readModelSuffix(pipe(row, "model_suffix")),
            .bullet = text(row, "bullet"),
            .fields = fieldsOf(row)};
}

BuildingDefinition readBuilding(const std::string& id, const Json& row) {
    // Base and level come out of the id, not from fields of the row; an id that carries no level
    // counts as level 1.
    const BuildId parts = BuildId::parse(id);
    const PipeTable cost = pipe(row, "build_cost");
    BuildingDefinition building{
        .id = id,
        .base = parts.base,
        .level = parts.level.value_or(1),
        .can_build = flag(row, "can_build"),
        .build_sort = number(row, "build_sort"),
        .build_cost = {amountIfAny(cost["coin"]), amountIfAny(cost["gem"]), toAmount(cost["duration"])},
        .build_terrain = text(row, "build_terrain"),
        .build_effect = BuildEffects::parse(text(row, "build_effect")),
        .built_reward = amounts(row, "built_reward"),
        .upgraded_building = text(row, "upgraded_building"),
        .upgrade_items = amounts(row, "upgrade_items"),
        .upgrade_conditions = amounts(row, "upgrade_conditions"),
        .task = amounts(row, "task"),
        .production = pipe(row, "production").texts(),
        .can_produce = flag(row, "can_produce"),
        .produce_auto = flag(row, "produce_auto"),
        .produce_material = amounts(row, "produce_material"),
        .match_game = text(row, "match_game")};
    // Reads one look for each cell state, from state_0_mapcell up to the state before
    // CELL_STATE_COUNT. The array must have room for that many.
    for (int state = 0; state < CELL_STATE_COUNT; ++state) {
        building.state_mapcell[state] = readStateMapCell(pipe(row, fmt::format("state_{}_mapcell", state)));
    }
    return building;
}

ProductionDefinition readProduction(const std::string& id, const Json& row) {
    const PipeTable ui = pipe(row, "ui_config");
    ProductionDefinition production{
        .id = id,
        .material = readResource(pipe(row, "material")),
        .product = readResource(pipe(row, "product")),
        .duration = amount(row, "duration"),
        .ui_config = {ui["icon"].text(), ui["button"].text(), ui["caption"].text()},
        .match_reward = pipe(row, "match_reward").texts()};
    // Assigned only when the filter has a level that reads as a number, so that otherwise the
    // member keeps its own default.
    if (const auto level = pipe(row, "item_filter")["level"].number())
        production.item_filter_level = toInt(*level);
    for (int board = 1; board <= BOARDS_PER_PRODUCTION; ++board) {
        const std::string name = fmt::format("match_game_{}", board);
        // An empty field is skipped and the list closes up: with match_game_1 and match_game_3
        // given, the second board in the list is match_game_3. A field that is filled but holds no
        // valid board makes boardText refuse the whole production.
        if (!text(row, name).empty()) production.match_game.push_back(boardText(row, name));
    }
    return production;
}

NpcStep readNpcStep(int position, const Json& row) {
    const PipeTable layer = pipe(row, "layer");
    // The field skip_condition has two forms, a quest condition or a table of amounts, and this
    // decides which one it is.
    const auto quest = readQuest(pipe(row, "skip_condition"));
    return {.id = position,
            .npc = text(row, "npc"),
            .layer = {layer["ani"].text(), layer["offx"].toNumber(), layer["offy"].toNumber()},
            .trigger = pipe(row, "trigger").texts(),
            .skip_condition = text(row, "skip_condition"),
            .conditions = quest ? AmountList() : amounts(row, "skip_condition"),
            .quest = quest,
            .next_step = integer(row, "next_step"),
            .talk_text = text(row, "talk_text"),
            .portrait = text(row, "portrait"),
            .style = text(row, "style"),
            .buildId = text(row, "buildId"),
            .potrait_icon = text(row, "potrait_icon"),
            .potrait_model = parseModuleReplacements(text(row, "potrait_model"))};
}

AchievementDefinition readAchievement(const std::string& id, const Json& row) {
    // A target below 1 would be reached before anything was done, so such a row is refused.
    if (amount(row, "max") < 1) throw std::invalid_argument("has no target");
    return {.id = id,
            .monitor = text(row, "monitor"),
            .max = amount(row, "max"),
            .sort = number(row, "sort"),
            .prev_achi = text(row, "prev_achi"),
            .icon = text(row, "icon"),
            .reward = amounts(row, "reward")};
}

SkillDefinition readSkill(const std::string& id, const Json& row) {
    using enum SkillDefinition::Effect;
    return {.id = id,
            .icon = text(row, "icon"),
            .ani = text(row, "ani"),
            .match_item = statNamed(text(row, "match_item")),
            .match_min = integer(row, "match_min"),
            .effect = choose(text(row, "effect"),
                             {{"damage", Damage}, {"inc", Inc}, {"dec", Dec}, {"lock", Lock}}, None),
            .basal_value = number(row, "basal_value"),
            .extra = statNamed(text(row, "extra")),
            .style = text(row, "style"),
            .target = text(row, "target"),
            .no_player_ani = flag(row, "no_player_ani"),
            .posture = text(row, "posture"),
            .properties_table = pipe(row, "properties_table"),
            .bullet = pipe(row, "bullet").texts(),
            .max_level = integer(row, "max_level", 1)};
}

// The board is required, and boardText refuses the rival without it; medal and level fall back to
// 1.
ArenaRec readRival(int position, const Json& row) {
    ArenaRec rival{.id = position,
                   .medal = integer(row, "medal", 1),
                   .level = integer(row, "level", 1),
                   .mushrooms = hashList(json::value(row, "mushrooms")),
                   .match_options = boardText(row, "match_options")};
    for (const Stat stat : ALL_STATS) {
        // Each stat is a column of its own, named by statName, so a new stat in ALL_STATS is read
        // without a change here.
        rival.stats[stat] = toBoundedNumber(json::value(row, statName(stat)));
    }
    return rival;
}

// An unknown style becomes Other instead of refusing the row. All fields are read whatever the
// style is.
DailyBonusReward readDailyBonus(int /*day*/, const Json& row) {
    using enum DailyBonusReward::Style;
    return {.style = choose(text(row, "style"), {{"gem", Gem}, {"coin", Coin}, {"item", Item}}, Other),
            .amount = amount(row, "amount"),
            .item_id = text(row, "item_id"),
            .icon = text(row, "icon")};
}

// The level is the row's key in its table and is not repeated in the record.
WaterLevel readWaterLevel(int /*level*/, const Json& row) {
    return {.coins = amount(row, "coins"), .sec = amount(row, "sec")};
}

}  // namespace rows
}  // namespace velmora
