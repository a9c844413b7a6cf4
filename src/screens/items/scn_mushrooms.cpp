/*
 * Lets the user step through the mushrooms and, for each, through the modules of seven body parts,
 * while a sporeling shows the result. Choosing a mushroom loads the choices from its present
 * model; choosing a part changes one of them. Both paths end in updateMushroom, which turns the
 * choices into model text, stores it for the item and rebuilds the sporeling. The lists of modules
 * are found by asking the sporeling's sprite, so it must exist before they are built.
 */
#include "screens/items/scn_mushrooms.h"

#include <fmt/format.h>

namespace velmora {

namespace {

/// A body part and the layout group that chooses its module.
struct BodyPart {
    const char* name;
    const char* layer;
};

/// In the order of the model text.
constexpr std::array<BodyPart, 7> BODY_PARTS{{{"head", "layerHead"},
                                              {"body", "layerBody"},
                                              {"arm", "layerArm"},
                                              {"leg", "layerLeg"},
                                              {"cape", "layerCape"},
                                              {"shoulder", "layerShoulder"},
                                              {"hat", "layerHat"}}};

constexpr Point TEXT_BOX_CENTRE{0, 240};
constexpr Size TEXT_BOX_SIZE{280, 100};
constexpr double TEXT_BOX_FONT = 14;
constexpr int MUSHROOMS_IN_A_SPORELING = 3;

}  // namespace

// Positions count from 1, to match `index`. In {"blank", "arm_1", "arm_2"}, "arm_2" gives 3; an
// unknown value gives 1, the same as "blank".
int ModelViewerScene::Choice::getListIdx(std::string_view value) const {
    const auto found = std::ranges::find(entries, value);
    return found == entries.end() ? 1 : static_cast<int>(found - entries.begin()) + 1;
}

void ModelViewerScene::create() {
    clickEffect = false;
    load("scn_mushrooms.tui");
    addDriftingBackground("images/bg_loop2.png");
    on("btnQuit", [this] { scenes.go("scn_mainmenu", fade(400ms)); });
    textBox = group("layerMain")
                  .add<TextField>(TextFieldOptions{.bounds = Rect::around(TEXT_BOX_CENTRE, TEXT_BOX_SIZE),
                                                   .fontSize = TEXT_BOX_FONT,
                                                   .isMultiLine = true});
    textBox->id = "txtModel";

    listMushrooms();
    // With no entries `current()` would throw, so the arrows are left unbound and just the text
    // box and the way out remain.
    if (mushrooms.entries.empty()) return;
    on("btnPrevItem", [this] { stepMushroom(-1); });
    on("btnNextItem", [this] { stepMushroom(1); });
    on("btnPrev", [this](const TuiEvent& event) { stepPart(*event.target, -1); });
    on("btnNext", [this](const TuiEvent& event) { stepPart(*event.target, 1); });
    sporeling = group("layerSporeling").add<SporelingSprite>(widgets, IdList());
    listParts();
    updateSporeling();
    updateMushroom();
}

void ModelViewerScene::listMushrooms() {
    for (const auto& [itemId, item] : mgr_game.tables.itemsData) {
        if (item.isMushroom()) mushrooms.entries.push_back(itemId);
    }
    sortMushrooms(mushrooms.entries);
}

void ModelViewerScene::listParts() {
    for (const BodyPart& part : BODY_PARTS) {
        IdList& modules = parts[part.name].entries;
        // "blank" goes in unasked because the list is empty; after that its size is the next
        // number to try. If head_1, head_2 and head_4 exist, the list is blank, head_1, head_2,
        // since the search ends at the first gap.
        for (std::string next = "blank"; modules.empty() || sporeling->sprite.isModuleExists(next);
             next = fmt::format("{}_{}", part.name, modules.size())) {
            modules.push_back(next);
        }
    }
}

void ModelViewerScene::stepMushroom(int by) {
    mushrooms.step(by);
    // The choices must be read from the new mushroom before updateMushroom writes them back, or it
    // would be given the parts of the previous one.
    updateSporeling();
    updateMushroom();
}

void ModelViewerScene::stepPart(const DisplayObject& arrow, int by) {
    for (const BodyPart& part : BODY_PARTS) {
        // The arrows of all parts share two ids, so the group that holds the touched arrow tells
        // which part is meant.
        if (group(part.layer).contains(arrow)) parts.at(part.name).step(by);
    }
    updateMushroom();
}

void ModelViewerScene::rebuildSporeling() {
    // The parentheses ask for three copies of the one id, not for a list of two values.
    sporeling->setByMushrooms(IdList(MUSHROOMS_IN_A_SPORELING, mushrooms.current()));
    sporeling->stand();
}

void ModelViewerScene::updateSporeling() {
    rebuildSporeling();
    for (auto& [part, choice] : parts) {
        const auto worn = sporeling->model().find(part);
        // A part that the model does not mention falls back to entry 1, "blank".
        choice.index = worn == sporeling->model().end() ? 1 : choice.getListIdx(worn->second);
    }
}

void ModelViewerScene::updateMushroom() {
    icon.remove();
    icon = newItemIcon(widgets, group("layerItem"), {.itemId = mushrooms.current()});
    icon->centreOn();
    label("lblName").setText(mgr_game.getItemCaption(mushrooms.current()));
    for (const BodyPart& part : BODY_PARTS) {
        group(part.layer).label("lblValue").setText(parts.at(part.name).current());
    }

    const std::string model = modelText();
    // Stored before the rebuild, because the sporeling is made from mushroom ids alone and is not
    // handed the choices.
    mgr_game.setItemModel(mushrooms.current(), parseModuleReplacements(model));
    textBox->setText(model);
    rebuildSporeling();
}

// Joins part and module in table order, as in "head:blank|body:body_2|arm:blank". Walking `parts`
// instead would give the alphabetical order of the map's keys.
std::string ModelViewerScene::modelText() const {
    std::string text;
    for (const BodyPart& part : BODY_PARTS) {
        text += fmt::format("{}{}:{}", text.empty() ? "" : "|", part.name, parts.at(part.name).current());
    }
    return text;
}

}  // namespace velmora
