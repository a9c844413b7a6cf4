#pragma once

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "drive/game_state.h"
#include "platform/geometry.h"

// What the bot means to do and how long it waits, shared by the files of the bot.
namespace velmora::bot_plan {

constexpr const char* HOME = "mushroom_land";
constexpr const char* FOREST = "forest_land";

/// Where a tap lands on the land and not on the counters, the buttons or the building's bar.
constexpr Rect SAFE_TAP{24, 96, 336, 420};
constexpr Point LAND_MIDDLE{192, 320};

constexpr std::chrono::seconds FIRST_SITTING = 45min;
constexpr std::chrono::seconds A_VISIT = 10min;
constexpr std::chrono::seconds BETWEEN_VISITS = 24h / 5;
constexpr std::chrono::seconds PHONE_DOWN = 1min;
constexpr std::chrono::seconds RETRY_AFTER = 5min;
constexpr std::chrono::seconds GUIDE_EVERY = 10min;
constexpr std::chrono::seconds GOBLIN_EVERY = 4h;
constexpr std::chrono::seconds FOREST_EVERY = 4h;
constexpr int MOST_WATERING = 60;
constexpr int MOST_RESTS = 2000;
constexpr int MOST_PAGES = 20;
constexpr int MOST_REPEATS = 400;
constexpr int MOST_HALLS = 4;
constexpr Amount PLENTY_OF_SPORES = 12;
/// Above any count of one mushroom in the bag, so that a higher level always comes first.
constexpr Amount LEVEL_WEIGHT = 1000;
/// Free slots of the bag below which it is tidied.
constexpr int BAG_ROOM = 2;
/// Below anything else that a machine could be wanted for.
constexpr Amount FIRST_OF_ALL = -1'000'000;
constexpr int LAST_MEDAL = 4;
/// Bringing a sporeling back costs 10,000 coins; below this the coins go to the plan.
constexpr Amount REVIVE_WHEN_COINS = 30000;
constexpr int RIVALS_A_MEDAL = 8;

/// What the player means to have, in order: a building and how many of it, at that level or above.
struct PlanStep {
    const char* buildId;
    int count;
};

inline const std::vector<PlanStep> HOME_PLAN{
    {"lorry_1", 2},        {"magicwood_2", 1},    {"sporemachine_1", 1}, {"breed_1", 1},
    {"magicwood_3", 1},    {"spawningpool_1", 1}, {"storehouse_1", 1},   {"lorry_2", 1},
    {"museum_1", 1},       {"breed_1", 2},        {"magicwood_4", 1},    {"sporemachine_2", 1},
    {"boat_1", 1},         {"automat_1", 1},      {"storehouse_2", 1},   {"breed_2", 1},
    {"goblinhut_1", 1},    {"spawningpool_2", 1}, {"breed_3", 1},        {"lorry_3", 1},
    {"magicwood_5", 1},    {"lorry_1", 3},        {"windmill_1", 1},     {"beehive_1", 1},
    {"museum_2", 1},       {"lorry_4", 1},        {"magicwood_6", 1},    {"sporemachine_3", 1},
    {"sporemachine_1", 2}, {"lib_1", 1},          {"breed_4", 1},        {"spawningpool_3", 1},
    {"sporemachine_4", 1}, {"storehouse_3", 1},   {"storehouse_4", 1},   {"magicwood_7", 1},
    {"breed_5", 1},        {"sporemachine_2", 2}, {"sporemachine_3", 2}, {"breed_2", 2},
    {"breed_3", 2},        {"breed_4", 2},        {"lorry_1", 4},        {"breed_1", 3},
    {"magicwood_8", 1},    {"spawningpool_4", 1}, {"lorry_5", 1},
};

/// Each level of the Elder Wood multiplies the rare mushrooms that the forest's wild ones give.
inline const std::vector<PlanStep> FOREST_PLAN{
    {"storehouse_1", 1}, {"elderwood_2", 1}, {"sporemachine_1", 1}, {"elderwood_3", 1},
    {"breed_1", 1},      {"elderwood_4", 1}, {"lorry_1", 1},        {"elderwood_5", 1},
};

inline const std::vector<PlanStep>& planOf(std::string_view land) {
    return land == FOREST ? FOREST_PLAN : HOME_PLAN;
}

/// The kinds that run a production from their overlay.
inline const std::set<std::string> PRODUCERS{"lorry", "breed", "sporemachine", "automat"};

inline bool isFreeFor(const SeenCell& cell, const std::string& terrain) {
    return cell.terrain == terrain && cell.buildId.empty();
}

}  // namespace velmora::bot_plan
