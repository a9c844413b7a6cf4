#pragma once

#include "ui/mgr_tui.h"
#include "ui/tui_node.h"

namespace velmora {

/// What every node of one load shares, embedded layouts included.
struct TuiBuildContext {
    std::optional<Size> parentSize;
    TuiHandler onTUIEvent;
};

/// Turns the nodes of one load into objects. Screens use `TuiManager`.
class TuiBuilder {
public:
    TuiBuilder(TuiManager& mgr_tui, TuiBuildContext context);

    /// Null when the node cannot be a root.
    TuiObject* buildRoot(Group& parent, TuiNode& node, const std::string& file);

private:
    /// Where an object goes: `layoutParent` is null for the root, and `group` is what holds it.
    struct Place {
        Group& group;
        TuiObject* layoutParent = nullptr;
    };

    TuiObject* newTUIObject(TuiNode& node, Place place);
    TuiObject& newSprite(TuiNode& node, Place place);
    TuiObject& newScale9Sprite(TuiNode& node, Place place);
    TuiObject& newRect(TuiNode& node, Place place);
    TuiObject& newButton(TuiNode& node, Place place);
    TuiObject& newLabel(TuiNode& node, Place place);
    TuiObject& newLabelBMF(TuiNode& node, Place place);
    TuiObject& newInputText(TuiNode& node, Place place);
    TuiObject& newTUI(TuiNode& node, Place place);
    TuiObject& newScrollView(TuiNode& node, Place place);
    TuiObject& assembletObj(TuiObject& object, TuiNode& node, Place place);

    void makeTouchable(TuiObject& object) const;
    Size resolvedSize(const TuiNode& node, Place place) const;
    Picture picture(const TuiNode& node, const ImageReference& image);
    std::shared_ptr<TuiNode> embeddedRoot(const TuiNode& node);
    std::optional<std::string> translation(const TuiObject& object) const;
    void report(const TuiNode& node, std::string_view fault);

    TuiManager& mgr_tui;
    Core& core;
    TuiBuildContext context;
    std::vector<std::string> openFiles;  ///< The layouts being built, outermost first.
};

}  // namespace velmora
