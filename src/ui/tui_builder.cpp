/*
 * Turns parsed layout nodes into display objects, depth first. `buildRoot` starts a load,
 * `newTUIObject` picks a factory by type, and the factory creates its object in the given group
 * and hands it to `assembletObj`, which lays it out and sends the child nodes through
 * `newTUIObject` again. Embedded layouts take the same path by way of `newTUI`, with `openFiles`
 * as the guard against endless nesting. Some factories write a size into the node before assembly,
 * so a build changes its nodes.
 */
#include "ui/tui_builder.h"

#include <fmt/format.h>

#include "core/core.h"
#include "ui/tui_input.h"
#include "ui/tui_scroll_view.h"

namespace velmora {

TuiBuilder::TuiBuilder(TuiManager& mgr_tui, TuiBuildContext given)
    : mgr_tui(mgr_tui), core(mgr_tui.core), context(std::move(given)) {
    // An empty handler must stay empty: `assembletObj` tests it before making a node touchable,
    // and a wrapper around nothing would pass that test.
    if (!context.onTUIEvent) return;
    // Every element keeps a copy of the handler, and all of them must share its state.
    context.onTUIEvent = [shared = std::make_shared<TuiHandler>(std::move(context.onTUIEvent))](
                             const TuiEvent& event) { return (*shared)(event); };
}

TuiObject* TuiBuilder::buildRoot(Group& parent, TuiNode& node, const std::string& file) {
    openFiles = {file};
    TuiObject* root = newTUIObject(node, {parent});
    // `isTuiGroup` is asked of the finished object, so a sprite, label or input field at the top
    // has already been built with its layout and has to be removed again.
    if (!root || root->isTuiGroup()) return root;
    report(node, "cannot be a root");
    root->removeSelf();
    return nullptr;
}

TuiObject* TuiBuilder::newTUIObject(TuiNode& node, Place place) {
    // Null drops this node alone; the loop in `assembletObj` ignores the result and goes on with
    // the siblings.
    if (!node.type) {
        report(node, "has no known type");
        return nullptr;
    }
    switch (*node.type) {
        case TuiType::Sprite:
        case TuiType::SpriteGroup:
            return &newSprite(node, place);
        case TuiType::Scale9Sprite:
            return &newScale9Sprite(node, place);
        case TuiType::Rect:
            return &newRect(node, place);
        case TuiType::Button:
            return &newButton(node, place);
        case TuiType::Label:
            return &newLabel(node, place);
        case TuiType::LabelBMF:
            return &newLabelBMF(node, place);
        case TuiType::InputText:
            return &newInputText(node, place);
        case TuiType::Tui:
            return &newTUI(node, place);
        case TuiType::ScrollView:
            return &newScrollView(node, place);
        case TuiType::Group:
            break;
    }
    return &assembletObj(place.group.add<TuiObject>(), node, place);
}

TuiObject& TuiBuilder::newSprite(TuiNode& node, Place place) {
    auto& sprite = place.group.add<TuiImage>(picture(node, node.image), node.type.value_or(TuiType::Sprite));
    // A sprite group takes its picture's size as content size, and this must precede assembly,
    // where the layout sets a group's size from the node. A "boxsize" in the file still wins, as
    // `size()` prefers it.
    if (sprite.isTuiGroup()) node.contentsize = TuiSize{sprite.boxSize()};
    return assembletObj(sprite, node, place);
}

TuiObject& TuiBuilder::newScale9Sprite(TuiNode& node, Place place) {
    const Picture source = picture(node, node.image);
    const Size imagesize = node.imagesize.value_or(source.area.size());
    return assembletObj(place.group.add<TuiScale9Sprite>(source, imagesize, node.insets), node, place);
}

TuiObject& TuiBuilder::newRect(TuiNode& node, Place place) {
    // The colour's own alpha is replaced by 1, so the opacity comes from `node.alpha` during
    // assembly.
    return assembletObj(place.group.add<TuiRect>(node.lettering.color.withAlpha(1)), node, place);
}

TuiObject& TuiBuilder::newButton(TuiNode& node, Place place) {
    const Picture normal = picture(node, node.image);
    // The pressed picture is optional, so an empty name skips `picture`, which would report it as
    // missing.
    const Picture over = node.imageover.name.empty() ? Picture() : picture(node, node.imageover);
    auto& button = place.group.add<TuiButton>(normal, over);
    button.onEvent = context.onTUIEvent;
    button.onPress = [&mgr_audio = core.mgr_audio] { mgr_audio.playSound("click"); };
    // The constructor made the face before the button had an id, so the face is given it here.
    if (!button.isRemoved()) button.imageButton().id = node.id;
    node.contentsize = TuiSize{normal.area.size()};
    return assembletObj(button, node, place);
}

TuiObject& TuiBuilder::newLabel(TuiNode& node, Place place) {
    LabelOptions options = node.lettering;
    // The label needs its box in final units when it is created, so the size is resolved ahead of
    // the layout and stored in the node for `assembletObj`.
    options.boxsize = resolvedSize(node, place);
    node.boxsize = TuiSize{options.boxsize};
    Label& label = ui_label::newLabel(place.group, std::move(options));
    assembletObj(label, node, place);
    // The translation key is built from the id, file name and layout parents, which `assembletObj`
    // has just set; asked earlier, it would be a different key.
    if (const auto text = translation(label)) {
        label.data.text = *text;
        label.setText(*text);
    }
    return label;
}

TuiObject& TuiBuilder::newLabelBMF(TuiNode& node, Place place) {
    auto& label = place.group.add<BitmapLabel>(mgr_tui.bitmapFont(node.lettering.font), "");
    assembletObj(label, node, place);
    label.setText(translation(label).value_or(node.lettering.text));
    return label;
}

TuiObject& TuiBuilder::newInputText(TuiNode& node, Place place) {
    LabelOptions options = node.lettering;
    options.boxsize = resolvedSize(node, place);
    return assembletObj(place.group.add<TuiInput>(core, options, node.focusKeyboard), node, place);
}

TuiObject& TuiBuilder::newTUI(TuiNode& node, Place place) {
    const auto root = embeddedRoot(node);
    // The embedded root's content size becomes the holder's, unless the node has a "boxsize". When
    // no layout was found, an empty holder is still returned.
    if (root) node.contentsize = root->contentsize;
    TuiObject& holder = assembletObj(place.group.add<TuiObject>(TuiType::Tui), node, place);
    if (root) {
        // The name stays listed only while its own nodes are built. One layout may therefore be
        // embedded twice side by side, but not inside itself.
        openFiles.push_back(node.tui);
        newTUIObject(*root, {holder, &holder});
        openFiles.pop_back();
    }
    return holder;
}

TuiObject& TuiBuilder::newScrollView(TuiNode& node, Place place) {
    ScrollOptions options = node.scrolling;
    // The view's size is fixed before `newTUI` runs, because that call overwrites
    // `node.contentsize` with the size of the embedded layout.
    options.size = resolvedSize(node, place);
    auto& scroller = place.group.add<TuiScrollView>(options, context.onTUIEvent);
    assembletObj(scroller, node, place);
    // The content hangs in the view's inner group but has the scroller as layout parent, so
    // percentages refer to the visible box. `tui_updateChildrenLayout` recognises it by this
    // difference and leaves it in place.
    TuiObject& content = newTUI(node, {scroller.view.content(), &scroller});
    // Replaces the position from the node, which was meant for the scroller. Content 900 high in a
    // view 600 high gets y = (900 + 600) / 2 = 750.
    content.placeAt({0, (content.drawnHeight() + options.size.height) / 2});
    return scroller;
}

TuiObject& TuiBuilder::assembletObj(TuiObject& object, TuiNode& node, Place place) {
    object.id = node.id;
    object.filename = node.filename;
    object.parent_obj = place.layoutParent;
    object.tui_pos = node.pos;
    object.tui_anchor = node.anchor;
    object.tui_size = node.size();
    object.parentSize = context.parentSize;
    // Reads the `tui_` fields, `parentSize` and the layout parent set above. It also has to come
    // before the children, whose positions and percentages are taken from this object.
    object.tui_updateLayout(place.layoutParent);

    // Multiplied rather than assigned, so that a scale the object already has is kept.
    object.xScale *= node.scale.x;
    object.yScale *= node.scale.y;
    object.rotation = node.rotation;
    object.alpha = node.alpha;
    object.blendMode = node.blendmode;
    if (node.touchable && context.onTUIEvent) makeTouchable(object);
    for (TuiNode& child : node.children) {
        newTUIObject(child, {object, &object});
    }
    return object;
}

void TuiBuilder::makeTouchable(TuiObject& object) const {
    // One generic lambda serves touches and taps, as the event's type selects the overload of
    // `TuiEvent::of`. It refers to the object, so it must not be called after the object is gone.
    const auto forward = [&object, handler = context.onTUIEvent](const auto& event) {
        return handler(TuiEvent::of(object, event));
    };
    object.onTouch = forward;
    object.onTap = forward;
}

Size TuiBuilder::resolvedSize(const TuiNode& node, Place place) const {
    return _calcContentSize(core.engine.display, node.size(), place.layoutParent, context.parentSize);
}

Picture TuiBuilder::picture(const TuiNode& node, const ImageReference& image) {
    Picture found = image.name.empty() ? Picture() : core.mgr_res.picture(image.sheet, image.name);
    // An empty name is reported too. The caller gets an empty picture and still builds its object.
    if (!found) report(node, fmt::format("lacks the image \"{}\"", image.name));
    return found;
}

std::shared_ptr<TuiNode> TuiBuilder::embeddedRoot(const TuiNode& node) {
    // If "a" embeds "b" and "b" embeds "a", the list holds "a" and "b" when "a" comes up again,
    // and the inner one is refused.
    if (std::ranges::find(openFiles, node.tui) != openFiles.end()) {
        report(node, fmt::format("embeds \"{}\" in itself", node.tui));
        return nullptr;
    }
    auto root = mgr_tui.readLayout(node.tui);
    if (!root) report(node, fmt::format("lacks the layout \"{}\"", node.tui));
    return root;
}

std::optional<std::string> TuiBuilder::translation(const TuiObject& object) const {
    const std::string key = object.get_full_id();
    if (!core.mgr_lang.stringExists(key)) return std::nullopt;
    return core.mgr_lang.getString(key);
}

void TuiBuilder::report(const TuiNode& node, std::string_view fault) {
    core.engine.missing.report("layout", fmt::format("{} in {}.tui {}", node.id, node.filename, fault));
}

}  // namespace velmora
