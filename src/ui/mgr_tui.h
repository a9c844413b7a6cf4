#pragma once

#include "ui/tui_button.h"
#include "ui/tui_event.h"
#include "ui/tui_pictures.h"
#include "ui/ui_label.h"

namespace velmora {

class Core;
struct TuiNode;

/// Building writes the sizes of labels into the cached layout, so a layout that is built at several parent
/// sizes must bypass the cache.
enum class TuiCache { Use, Bypass };

/// Builds layouts from the ".tui" files of "res/". What is wrong with a file is reported as missing, and the
/// rest of it is built.
class TuiManager {
public:
    explicit TuiManager(Core& core) : core(core) {}

    Core& core;

    void init() {}

    /// Adds the layout's root to `parent`; null when the file cannot be read. With a `parentSize`, every
    /// relative size in the layout follows that instead of its own parent.
    TuiObject* loadtui(Group& parent, const std::string& file, TuiHandler handler = {},
                       std::optional<Size> parentSize = {}, TuiCache cache = TuiCache::Use);
    /// The same, with an empty root in place of null.
    TuiObject& load(Group& parent, const std::string& file, TuiHandler handler = {},
                    std::optional<Size> parentSize = {}, TuiCache cache = TuiCache::Use);

    /// The root node of a file; null when it cannot be read.
    std::shared_ptr<TuiNode> readLayout(const std::string& file, TuiCache cache = TuiCache::Use);
    /// The font of a description below "res/", such as "fonts/gold.fnt".
    std::shared_ptr<const BitmapFont> bitmapFont(const std::string& file);

    /// A large text on a dark square in the middle of the screen, which fades away.
    Group& showTip(const std::string& text);
};

}  // namespace velmora
