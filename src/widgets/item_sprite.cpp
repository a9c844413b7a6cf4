/*
 * Loads the item image with its table of frame names, and shows single frames by name. The sheet
 * turns a name into a frame number, and a sprite falls back to a substitute frame when there is
 * none. Sprites keep a reference to the sheet, which must outlive them.
 */
#include "widgets/item_sprite.h"

#include <nlohmann/json.hpp>

#include "core/core.h"

namespace velmora {

namespace {

constexpr std::string_view SHEET_IMAGE = "res/images/texture_items.png";
constexpr std::string_view FRAME_TABLE = "images/texture_items.jsn";

}  // namespace

ItemSheet::ItemSheet(Core& core) {
    const Json table = core.mgr_res.readObjfromFile(FRAME_TABLE).value_or(Json());
    // Only reports: the constructor goes on with the empty table, so later lookups find no names.
    if (!table.is_object()) core.engine.missing.report("frame table", FRAME_TABLE);
    sheet = std::make_shared<ImageSheet>(
        loadImageSheet(core.engine.display.textures, SHEET_IMAGE, json::map(table, "options")));
    for (const auto& [name, position] : json::map(table, "names").items()) {
        const int index = json::toValue(position).toInt();
        // A number outside the sheet is dropped, so its name counts as lacking. With 200 frames, 0
        // and 201 are both left out.
        if (index >= 1 && index <= sheet->numFrames()) frameIndex.emplace(name, index);
    }
}

std::optional<int> ItemSheet::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex.find(name);
    if (found == frameIndex.end()) return std::nullopt;
    return found->second;
}

ItemSprite::ItemSprite(Display& display, const ItemSheet& sheet, std::string_view name)
    : FrameSprite(display, sheet.getSheet()), itemsSheet(sheet) {
    change(name);
}

void ItemSprite::change(std::string_view name) {
    if (name.empty() || name == shownName) return;
    // Stored before the lookup, so asking again for the same lacking name returns early and is not
    // reported twice in a row.
    shownName = name;
    if (const auto index = itemsSheet.getFrameIndex(name)) {
        setFrame(*index);
        return;
    }
    display.missing.report("frame", name);
    // Frame 1 is the last resort, for a sheet that lacks the substitute too.
    setFrame(itemsSheet.getFrameIndex(UNKNOWN).value_or(1));
}

}  // namespace velmora
