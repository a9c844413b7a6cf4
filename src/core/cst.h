#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/color.h"
#include "platform/geometry.h"

/// The game's tuning numbers and fixed tables. Test mode, which changes at run time, is `Core::TEST_MODE`.
namespace velmora::cst {

/// The length of one map step; the setting `movement_speed` counts these from 1.
inline constexpr std::array<Millis, 5> MAP_MOVEMENT_SPEED{600ms, 480ms, 320ms, 240ms, 180ms};
/// Hex rings drawn around the player's cell.
inline constexpr int MAP_RENDER_LEVEL = 3;
inline constexpr double MAPCELL_SCALE = 1.25;
inline constexpr int MONSTER_STACK_MAX = 50;
inline constexpr int MIN_BAG_CAPACITY = 12;
inline constexpr int MAX_BAG_CAPACITY = 48;
inline constexpr double POPUP_BACKGROUND_ALPHA = 0.5;
/// Seconds before the next wild mushroom shows.
inline constexpr int WILDMUSHROOM_CD_MIN = 8;
inline constexpr int WILDMUSHROOM_CD_MAX = 15;
/// A won board drops a gift box when a roll from 1 to 100 is below this.
inline constexpr int REWARD_RATE = 60;
inline constexpr int RESTART_GEM_COST = 1;
/// The weight of a skill's extra property and of its pair.
inline constexpr double ADDITIONAL_RATIO = 0.2;
inline constexpr int SPORELING_REBORN_COST = 10000;
/// How long a duel move may take.
inline constexpr Millis DUEL_TIMER_COUNT = 10000ms;
/// Seconds before a free product's advert may be watched again.
inline constexpr int FREE_AD_TIME_INTERVAL = 60;
inline constexpr double CAMERA_OFFSET_X = -120;
inline constexpr double CAMERA_OFFSET_Y = 36;

/// Qualities count these from 1.
inline constexpr std::array<Color, 5> ITEM_QUALITY_COLOR{
    {{1, 1, 1, 1}, {0.5, 1, 0.5, 1}, {0.5, 0.5, 1, 1}, {1, 0.5, 1, 1}, {1, 1, 0.2, 1}}};

/// How long the pot takes over a dish.
inline constexpr Millis COOK_SPEND_TIME = 3000ms;
/// Where the materials lie around the middle of the pot; element n - 1 is the layout for n of them.
extern const std::array<std::vector<Point>, 5> COOK_MATERIAL_POSTIONS;

/// The look of one property's line in an item's details.
struct DescStyle {
    std::string icon;  ///< Empty: none.
    double size;
    std::string font;  ///< Empty: the default one.
    Color color;
};

template <typename Entry>
using ByName = std::map<std::string, Entry, std::less<>>;
using Names = std::vector<std::string>;

/// The lands that have buildings; each is also the property that holds them.
extern const Names MAP_LIST;
/// The building ids of each land's wild mushrooms.
extern const ByName<Names> WILDMUSHROOM_LIST;
/// Its keys are also the properties that an item's quality scales.
extern const ByName<DescStyle> ITEM_DETAIL_DESC_STYLE;
/// Three layouts of the sporeling, each giving the body parts of its three mushrooms.
extern const std::array<std::array<Names, 3>, 3> MUSHROOM_MODEL_ASSIGN;
/// The property that is paired with each extra property of a skill.
extern const ByName<std::string> EXTRA_PROPERTIES;

}  // namespace velmora::cst
