/*
 * Turns layout files into objects on the display. readLayout parses a file into a tree of nodes,
 * or takes the tree from the resource manager's store, and TuiBuilder then builds it under the
 * given parent. Bitmap fonts are kept in a store of their own, and tips are built here directly,
 * without a layout.
 */
#include "ui/mgr_tui.h"

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "ui/tui_builder.h"

namespace velmora {

namespace {

constexpr std::size_t EXTENSION_LENGTH = std::string_view(".tui").size();
constexpr double SPACE_ADVANCE = 8;

constexpr Size TIP_SIZE{300, 300};
constexpr double TIP_RADIUS = 12;
constexpr double TIP_FONT_SIZE = 40;
constexpr Color TIP_COLOR = BLACK.withAlpha(0.8);
constexpr Millis TIP_TIME = 1500ms;

// Drops the folders and the last four characters: "ui/pop_msgbox.tui" gives "pop_msgbox".
std::string layoutName(const std::string& file) {
    const std::string name = Path(file).filename().string();
    return name.substr(0, name.size() - EXTENSION_LENGTH);
}

}  // namespace

TuiObject* TuiManager::loadtui(Group& parent, const std::string& file, TuiHandler handler,
                               std::optional<Size> parentSize, TuiCache cache) {
    const auto root = readLayout(file, cache);
    if (!root) return nullptr;
    return TuiBuilder(*this, {parentSize, std::move(handler)}).buildRoot(parent, *root, file);
}

TuiObject& TuiManager::load(Group& parent, const std::string& file, TuiHandler handler,
                            std::optional<Size> parentSize, TuiCache cache) {
    if (TuiObject* root = loadtui(parent, file, std::move(handler), parentSize, cache)) return *root;
    auto& empty = parent.add<TuiObject>();
    empty.filename = layoutName(file);
    return empty;
}

std::shared_ptr<TuiNode> TuiManager::readLayout(const std::string& file, TuiCache cache) {
    auto& stored = core.mgr_res.tuistoredResource;
    // Hands out the stored tree itself, not a copy, so what one build writes into it is there for
    // the next.
    if (cache == TuiCache::Use && stored.contains(file)) return stored[file];

    const auto source = core.mgr_res.readObjfromFile(file);
    if (!source || !source->is_object()) {
        core.engine.missing.report("layout", file + " is missing or not JSON");
        return nullptr;
    }
    auto root = std::make_shared<TuiNode>(TuiNode::parse(*source, layoutName(file)));
    // Failures have returned by now and are not stored, so a file that could not be read is tried
    // again on the next call.
    if (cache == TuiCache::Use) stored[file] = root;
    return root;
}

std::shared_ptr<const BitmapFont> TuiManager::bitmapFont(const std::string& file) {
    // A reference to the store's entry, made empty for a new file, so the assignment below also
    // stores the font.
    auto& font = core.mgr_res.fontstoredResource[file];
    if (!font) {
        font = BitmapFont::load(core.engine.display, core.engine.host.directories,
                                ResourceManager::getFileName(file), SPACE_ADVANCE);
    }
    return font;
}

Group& TuiManager::showTip(const std::string& text) {
    Display& display = core.engine.display;
    auto& tip = display.stage().add<Group>();
    tip.moveTo(display.centre());
    tip.add<RectShape>(Rect::around({}, TIP_SIZE), TIP_COLOR, TIP_RADIUS);
    ui_label::newLabel(tip, {.text = text, .fontsize = TIP_FONT_SIZE});
    // The tip removes itself after 1500 ms, so the returned reference must not be used beyond
    // that.
    tip.tween({.time = TIP_TIME, .alpha = 0, .onComplete = [&tip] { tip.removeSelf(); }});
    return tip;
}

}  // namespace velmora
