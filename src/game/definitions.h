#pragma once

#include <algorithm>
#include <array>

#include "core/pipe_table.h"
#include "game/amount.h"
#include "game/build_effects.h"
#include "game/map_item.h"
#include "game/stats.h"

namespace velmora {

using IdList = std::vector<std::string>;
/// The module of a sprite that takes the place of each named one.
using ModuleReplacements = std::map<std::string, std::string, std::less<>>;

ModuleReplacements parseModuleReplacements(std::string_view text);

/// The declaration of one piece of the player's progress.
struct GameProperty {
    enum class Type { Number, String, Bool, Other };

    std::string key;  ///< Where the settings document holds it.
    Value defaultValue;
    Type type = Type::Other;
};

/// A piece of music or a sound.
struct AudioDefinition {
    enum class Type { Music, Sound, Other };

    Type type = Type::Other;
    std::string file;  ///< The newest of the row's file stems.
    int loop = 1;
};

/// One kind of item.
struct ItemDefinition {
    /// The body part that gives a sporeling animations of its own, and the ending of their names.
    struct ModelSuffix {
        std::string model;
        std::string suffix;
    };

    std::string id;
    std::string icon;
    std::string type;
    std::string style;  ///< Its class, such as "mushroom"; for equipment, the slot that it fits.
    int level = 0;
    PipeTable properties;   ///< Stats and whatever else the item details list.
    double durability = 1;  ///< Of a new unit.
    double db_dec = 0;      ///< Durability lost by one use.
    bool can_folder = false;
    bool match_useable = false;
    bool duel_useable = false;
    bool useable = false;
    bool direct_useable = false;
    bool removable = false;
    bool for_cook = false;
    AmountList use_effect;  ///< What one use adds to properties.
    IdList skill;
    ModuleReplacements model;
    std::optional<ModelSuffix> model_suffix;
    std::string bullet;
    PipeTable fields;  ///< The row as it is written, for filters that tell an absent field from a false one.

    bool isEquipment() const { return type == "eq"; }
    bool isMushroom() const { return style == "mushroom"; }
};

/// The price of one level of a building.
struct BuildCost {
    std::optional<Amount> coin;
    std::optional<Amount> gem;
    Epoch duration = 0;
};

/// How a building looks in one state.
struct StateMapCell {
    int layer1 = 0;  ///< A map-cell id; 0 is none.
    int layer2 = 0;
    std::string statelayer;  ///< A layout shown over the cell; empty is none.
    std::optional<double> offy;
    bool progress = false;
};

/// One level of one kind of building.
struct BuildingDefinition {
    std::string id;
    std::string base;
    int level = 1;
    bool can_build = false;
    double build_sort = 0;
    BuildCost build_cost;
    std::string build_terrain;
    BuildEffects build_effect;
    AmountList built_reward;        ///< Properties.
    std::string upgraded_building;  ///< Empty at the top level.
    AmountList upgrade_items;
    AmountList upgrade_conditions;  ///< Building ids.
    AmountList task;                ///< Base names.
    IdList production;
    bool can_produce = false;
    bool produce_auto = false;
    AmountList produce_material;  ///< Properties.
    std::string match_game;
    std::array<StateMapCell, CELL_STATE_COUNT> state_mapcell;

    /// The idle look also serves for previews.
    const StateMapCell& mapcell(CellState state = MAPCELLSTATE_IDLE) const {
        return state_mapcell[static_cast<std::size_t>(state)];
    }
    /// A stored position in `production` that lies outside it, as a damaged save may hold, stands for the
    /// nearest end of the list.
    int nearestProduct(int product) const {
        return production.empty() ? product : std::clamp(product, 1, static_cast<int>(production.size()));
    }
};

/// What a production takes or gives.
struct ResourceAmount {
    std::string style;  ///< A property or an item.
    Amount amount = 0;
    std::string icon;
    int min = 0;  ///< A wild mushroom has a range in place of the amount.
    int max = 0;
};

/// One thing that a building can make.
struct ProductionDefinition {
    /// The choice that stops an automatic producer.
    static constexpr std::string_view HALT = "halt";

    /// The start button's picture, and the string keys of its caption and of the card's title.
    struct UiConfig {
        std::string icon;
        std::string button;
        std::string caption;
    };

    std::string id;
    std::optional<ResourceAmount> material;  ///< None: it is free.
    std::optional<ResourceAmount> product;
    Epoch duration = 0;
    UiConfig ui_config;
    std::optional<int> item_filter_level;  ///< The highest level of mushroom that the spawning pool takes.
    IdList match_reward;
    std::vector<std::string> match_game;  ///< Its board texts, for `getMatchRec`: three, or none.
};

/// The ground of a map cell and what stands on it.
struct MapCellDefinition {
    int id = 0;
    std::string terrain_id;
    std::string sprite_dat;  ///< Below "dat/"; empty is none.
    std::string sprite_ani;
    int sprite_loop = -1;  ///< 0 stands still on `sprite_frame`; -1 never ends.
    int sprite_frame = 1;
    double sprite_offx = 0;
    double sprite_offy = 0;
    double sprite_x_scale = 1;
    double sprite_y_scale = 1;
    bool sprite_float = false;
    bool sprite_visible = false;
    ModuleReplacements model;
};

/// A skill of a sporeling, or of the hero.
struct SkillDefinition {
    enum class Effect { None, Damage, Inc, Dec, Lock };

    /// The skill that wears every fighter down.
    static constexpr std::string_view WITHER = "wither";

    std::string id;
    std::string icon;
    std::string ani;
    std::optional<Stat> match_item;  ///< The stat whose tiles charge it.
    int match_min = 0;
    Effect effect = Effect::None;
    double basal_value = 0;
    std::optional<Stat> extra;
    std::string style;  ///< Chooses the defence.
    std::string target;
    bool no_player_ani = false;

    // Only the hero's skills have these.
    std::string posture;
    PipeTable properties_table;
    IdList bullet;
    int max_level = 1;

    bool targetsOpponent() const { return target == "opponent"; }
};

/// One rival of the arena.
struct ArenaRec {
    int id = 0;  ///< Its position; the next one is the next challenge.
    int medal = 1;
    int level = 1;  ///< Its number within the medal.
    Stats stats;
    IdList mushrooms;
    std::string match_options;  ///< A board text, for `getMatchRec`.
};

/// A goal and its reward. `Achievements` knows how far the player has come.
struct AchievementDefinition {
    std::string id;
    std::string monitor;  ///< The property that it watches.
    Amount max = 1;
    double sort = 0;
    std::string prev_achi;  ///< Empty, or the achievement that comes first.
    std::string icon;
    AmountList reward;  ///< "gem" or items.
};

/// One step of the story that an NPC tells.
struct NpcStep {
    /// The NPC's animation, and its offset from the cell.
    struct Layer {
        std::string ani;
        double offx = 0;
        double offy = 0;
    };
    /// The items that the NPC asks for and may give.
    struct Quest {
        IdList request;
        IdList response;
    };

    int id = 0;  ///< Its position.
    std::string npc;
    Layer layer;
    IdList trigger;              ///< The script phases under which it talks.
    std::string skip_condition;  ///< As written; it is either `conditions` or `quest`.
    AmountList conditions;
    std::optional<Quest> quest;
    int next_step = 0;
    std::string talk_text;  ///< String keys joined by "|".
    std::string portrait;
    std::string style;
    std::string buildId;
    std::string potrait_icon;
    ModuleReplacements potrait_model;
};

/// The gift of one day.
struct DailyBonusReward {
    enum class Style { Gem, Coin, Item, Other };  ///< A gift of another style cannot be claimed.

    Style style = Style::Coin;
    Amount amount = 0;
    std::string item_id;
    std::string icon;
};

/// One level of the watering can.
struct WaterLevel {
    Amount coins = 0;  ///< The price of the next level.
    Epoch sec = 0;     ///< What one use takes off a running timer.
};

}  // namespace velmora
