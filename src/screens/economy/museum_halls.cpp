/*
 * Shows one hall at a time as rows of showcases and records what is donated. step picks the hall
 * and updateList rebuilds the list from the item table; the list calls back makeRow to build a row
 * and rowTouched for its events, which finds the tapped showcase and hands it to donate. The
 * donations are read once, in the constructor, and written back as a whole table after a donation.
 * The callbacks hold a pointer to this object, so it must stay in place for as long as they can be
 * called.
 */
#include "screens/economy/museum_halls.h"

#include <utility>

namespace velmora {

namespace {

// The key of the donations among the properties; under another key, those already saved would not
// be found.
constexpr std::string_view DONATIONS = "museum";
constexpr int SHOWCASES_IN_A_ROW = 3;
constexpr Size MUSEUM_ROW{312, 200};
/// What the panel's frame, its title and the hall buttons take from the list.
constexpr Size MUSEUM_MARGIN{24, 108};

std::string showcaseId(int number) {
    return "showcase" + std::to_string(number);
}

}  // namespace

Size museumListSize(const TuiObject& panel) {
    // A panel of 336 by 508 leaves 312 by 400, just the width of a row.
    return {panel.tui_content_width - MUSEUM_MARGIN.width, panel.tui_content_height - MUSEUM_MARGIN.height};
}

// A maximum below 1 counts as 1, so there is a hall to show and both hall buttons are off. `shown`
// reads the member through `this`, since the parameter of the same name may still be 0; this
// relies on maxLevel being declared before it.
MuseumHalls::MuseumHalls(Controls& screen, int maxLevel, Size listSize)
    : screen(screen),
      mgr_game(screen.mgr_game),
      maxLevel(std::max(1, maxLevel)),
      shown(this->maxLevel),
      donated(mgr_game.properties.getTable(DONATIONS)) {
    const auto onRowTouched = [this](List&, int index, const TuiEvent& event) { rowTouched(index, event); };
    list = screen.group("layerList")
               .add<List>(screen.mgr_tui,
                          ListOptions<Row>{.rect = {0, 0, listSize.width, listSize.height},
                                           .onItemCreate =
                                               [this](List& rows, int index, const Row& mushrooms) {
                                                   return &makeRow(rows, index, mushrooms);
                                               },
                                           .onItemEvent = onRowTouched,
                                           .hideScrollBar = true,
                                           .hideBackground = true,
                                           .arrowfile = LIST_ARROW});
    screen.on("btnPrev", [this] { step(-1); });
    screen.on("btnNext", [this] { step(1); });
    // Comes last, because it clears and fills the list made above.
    updateList();
}

void MuseumHalls::step(int by) {
    const int next = shown + by;
    // The halls do not wrap around: from hall 1, a step of -1 gives 0 and is dropped.
    if (next < 1 || next > maxLevel) return;
    shown = next;
    updateList();
}

void MuseumHalls::updateList() {
    screen.label("lblLevel").setTextParams(shown);
    screen.button("btnPrev").setEnabledAni(shown > 1);
    screen.button("btnNext").setEnabledAni(shown < maxLevel);
    list->clear();

    Row row;
    for (const auto& [itemId, item] : mgr_game.tables.itemsData) {
        if (!item.isMushroom() || item.level != shown) continue;
        row.push_back(itemId);
        // The exchange hands over the full row and leaves an empty one to go on with. Seven
        // mushrooms make rows of 3, 3 and 1, the last added after the loop; six leave nothing
        // over, and no empty row is added.
        if (row.size() == SHOWCASES_IN_A_ROW) list->add(std::exchange(row, {}));
    }
    if (!row.empty()) list->add(std::move(row));
}

TuiObject& MuseumHalls::makeRow(List& rows, int index, const Row& mushrooms) {
    TuiObject& row = rows.loadRow("ui_museum_row.tui", index, MUSEUM_ROW);
    for (int number = 1; number <= SHOWCASES_IN_A_ROW; ++number) {
        TuiObject& showcase = row.element(showcaseId(number));
        // The row's layout has a fixed number of showcases, so with two mushrooms the third is
        // hidden.
        const bool filled = number <= static_cast<int>(mushrooms.size());
        showcase.isVisible = filled;
        if (filled) fillShowcase(showcase, mushrooms[number - 1]);
    }
    return row;
}

void MuseumHalls::fillShowcase(TuiObject& showcase, const std::string& itemId) {
    const ItemDefinition& item = mgr_game.tables.itemsData.at(itemId);
    screen.sprites.newItemSprite(showcase.group("layerIcon"), item.icon);
    showcase.label("lblName").setText(mgr_game.getItemCaption(itemId));
    if (isDonated(itemId)) {
        showDonated(showcase);
        return;
    }
    // What is set here for a mushroom not yet donated has its counterpart in showDonated; change
    // the two together.
    showcase.group("layerIcon").grayscale = true;
    showcase.image("sprShowcase").grayscale = true;
    showcase.image("sprRay").isVisible = false;
    showcase.label("lblCollected").isVisible = false;
    showcase.button("btnDonate").setEnabledAni(mgr_game.bag.getItemAmount(itemId) > 0);
}

void MuseumHalls::showDonated(TuiObject& showcase) {
    // donate calls this on a showcase that was already greyed, so the grey must be taken back
    // explicitly.
    showcase.group("layerIcon").grayscale = false;
    showcase.image("sprShowcase").grayscale = false;
    showcase.image("sprRay").isVisible = true;
    showcase.button("btnDonate").isVisible = false;
    showcase.label("lblCollected").isVisible = true;
}

void MuseumHalls::rowTouched(int index, const TuiEvent& event) {
    // The list counts its rows from 1, its containers from 0.
    TuiObject* row = list->layerItems.at(index - 1).get();
    const Row& mushrooms = list->items.at(index - 1);
    if (event.id != "btnDonate" || !event.target || !row) return;
    for (int number = 1; number <= static_cast<int>(mushrooms.size()); ++number) {
        TuiObject& showcase = row->element(showcaseId(number));
        // The event's id is the same for each showcase in the row, so the one that contains the
        // touched object tells which mushroom is meant.
        if (showcase.contains(*event.target)) donate(mushrooms[number - 1], showcase);
    }
}

void MuseumHalls::donate(const std::string& itemId, TuiObject& showcase) {
    // Tested again at the tap, so a second event for the same mushroom neither plays the sound nor
    // counts twice.
    if (isDonated(itemId) || mgr_game.bag.getItemAmount(itemId) <= 0) return;
    donated.set(itemId, 1);
    showDonated(showcase);
    screen.mgr_audio.playSound("donate");
    // One batch spans the table and the counter, so that both changes belong together.
    const auto batch = mgr_game.batch();
    mgr_game.properties.setTable(DONATIONS, donated);
    mgr_game.sum("museum_donate");
}

}  // namespace velmora
