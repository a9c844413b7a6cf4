/*
 * Dresses a sporeling in parts of its mushrooms and plays its animations. `setByMushrooms` sorts
 * the ids, lets their numbers choose an assignment of body parts, and has `takePart` fetch each
 * part and perhaps a suffix. `stand` and `attack` go through `select`, which adds that suffix to
 * the animation name.
 */
#include "widgets/spr_player.h"

#include "core/cst.h"
#include "core/sptools_text.h"
#include "game/mgr_game.h"
#include "widgets/widgets.h"

namespace velmora {

namespace {

/// The two numbers of a mushroom's id; 0 for one that a damaged id lacks.
struct MushroomNumbers {
    std::int64_t level = 0;
    std::int64_t kind = 0;
};

MushroomNumbers numbersOf(std::string_view id) {
    std::vector<std::string> pieces = sptools::splitString(id, "_");
    // Exactly three pieces make both reads below valid: "mushroom_2" gets an empty third one.
    pieces.resize(3);
    return {std::max(0, Value(pieces[1]).toInt()), std::max(0, Value(pieces[2]).toInt())};
}

const auto& assignmentFor(const IdList& mushrooms) {
    std::size_t sum = 0;
    for (const std::string& id : mushrooms) {
        const auto [level, kind] = numbersOf(id);
        // A sum does not depend on the order: mushroom_1_2, mushroom_2_5 and mushroom_3_1 give 3 +
        // 7 + 4 = 14 in any order, and the remainder keeps the index in range.
        sum += level + kind;
    }
    return cst::MUSHROOM_MODEL_ASSIGN.at(sum % cst::MUSHROOM_MODEL_ASSIGN.size());
}

}  // namespace

void sortMushrooms(IdList& mushrooms) {
    std::ranges::stable_sort(mushrooms, {}, [](const std::string& id) {
        const auto [level, kind] = numbersOf(id);
        // The level counts first: "mushroom_2_5" gives 205 and "mushroom_3_1" gives 301. This
        // holds for kinds below 100.
        return level * 100 + kind;
    });
}

SporelingSprite::SporelingSprite(Display& display, Widgets& widgets, IdList mushrooms)
    : Group(display),
      sprite(add<ASprite>(widgets.core, widgets.sprites.playerSpriteData())),
      itemsData(widgets.mgr_game.tables.itemsData) {
    setByMushrooms(std::move(mushrooms));
}

void SporelingSprite::setByMushrooms(IdList mushrooms) {
    // Parts are assigned by position, so without sorting the same mushrooms could give different
    // bodies.
    sortMushrooms(mushrooms);
    const auto& assignment = assignmentFor(mushrooms);
    strSuffix.clear();
    for (std::size_t i = 0; i < std::min(mushrooms.size(), assignment.size()); ++i) {
        const ItemDefinition* mushroom = itemsData.find(mushrooms[i]);
        // An unknown mushroom still uses up its position, so the parts of the others do not shift.
        if (!mushroom) continue;
        for (const std::string& part : assignment.at(i)) {
            takePart(*mushroom, part);
        }
    }
}

void SporelingSprite::takePart(const ItemDefinition& mushroom, const std::string& part) {
    if (const auto module = mushroom.model.find(part); module != mushroom.model.end()) {
        sprite.replaceModuleByName(part, module->second);
        parts[part] = module->second;
    }
    // The suffix comes only from the mushroom that was assigned this very part.
    if (mushroom.model_suffix && mushroom.model_suffix->model == part) {
        strSuffix = mushroom.model_suffix->suffix;
    }
}

void SporelingSprite::setDir(Facing facing) {
    xScale = facing == Facing::Left ? -std::abs(xScale) : std::abs(xScale);
}

void SporelingSprite::stand() {
    select("stand");
    sprite.play();
}

void SporelingSprite::attack(std::function<void()> onDone) {
    // Both branches below end here, so `onDone` is called even if there is no attack animation.
    const auto finish = [this, onDone = std::move(onDone)] {
        stand();
        if (onDone) onDone();
    };
    if (select("attack")) {
        sprite.play(1, finish);
    } else {
        // A duel waits for the end of the blow.
        lifetime.after(0ms, finish);
    }
}

bool SporelingSprite::select(const std::string& action) {
    const std::string name = strSuffix.empty() ? action : action + "_" + strSuffix;
    sprite.setAnimation(name);
    return sprite.currentAniName() == name;
}

}  // namespace velmora
