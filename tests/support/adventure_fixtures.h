#pragma once

#include "support/test_game.h"

namespace velmora {

/// An errand, a quest that needs it first, and a battle.
inline constexpr const char* QUESTS = R"({
    "hunt": {"start_npc": "guide", "end_npc": "goblin", "take_quest_items": "bronze_key#1#9#2#3",
             "items_target": "acorn:3|", "monster_target": "slime:2|beetle:1|",
             "reward_items": "feather#2", "reward_coins": 40},
    "sequel": {"start_npc": "guide", "end_npc": "guide", "require_quest": "hunt"},
    "war": {"start_npc": "goblin", "end_npc": "guide", "need_concent": true, "battle_target": "distribution:1|"}
})";

/// Leaves no slot of the bag empty.
inline void fillBag(Bag& bag) {
    for (int sid = 1; sid <= bag.capacity(); ++sid) {
        bag.addItemToBag(sid, "shiny_pebble", 1);
    }
}

}  // namespace velmora
