// The script commands for variables, texts, dialogues and a cell's sprites.
#include "map/obj_map.h"
#include "map/script_commands.h"
#include "ui/ui.h"

namespace velmora {

namespace {

// The value belongs to this cell's script, so other cells with the same event do not see it.
void setVar(const CommandCall& call) {
    call.script.set(call.requiredText(0), call.arg(1));
}

void getString(const CommandCall& call) {
    // The fourth argument goes in the middle, between a prefix and a suffix: "title", "item.",
    // ".name", "clock" looks up "item.clock.name" and stores it in the variable "title". Missing
    // parts add nothing.
    const std::string key = call.text(1) + call.text(3) + call.text(2);
    call.script.set(call.requiredText(0), call.map.core.mgr_lang.getString(key));
}

// Copies a property of the map file into a variable of the script, where later lines can use it.
void getProperties(const CommandCall& call) {
    call.script.set(call.requiredText(0), call.map.ground.mapData.property(call.text(1)));
}

// Unlike `setVar`, this changes a game variable, such as those that the conditions of NPC steps
// compare.
void setProperty(const CommandCall& call) {
    call.map.mgr_game.set(call.requiredText(0), call.arg(1));
}

void showtip(const CommandCall& call) {
    call.map.widgets.effects.showtip(call.requiredText(0));
}

// Takes a language key, whereas `showtip` and `showCenterTitle` pass their text on as it is
// written.
void showHint(const CommandCall& call) {
    call.map.host.setHintText(call.map.core.mgr_lang.getString(call.requiredText(0)));
}

void showCenterTitle(const CommandCall& call) {
    call.map.widgets.effects.showCenterTitle(call.requiredText(0));
}

void talk(const CommandCall& call) {
    const std::string npc = call.script.text("npcId");
    // Ends only this command; the interpreter reports it and goes on with the next line.
    if (npc.empty()) throw ScriptError("the script has no npcId");
    call.map.widgets.pop_talking.show(
        call.map.lifetime, {.dialog = "talk." + npc, .npcId = npc, .onFinished = call.labelForLater(0)});
}

// Takes the dialogue and the NPC from the arguments instead of the script's variables, and the
// block for the end from the third.
void showTalk(const CommandCall& call) {
    call.map.widgets.pop_talking.show(
        call.map.lifetime,
        {.dialog = call.text(0), .npcId = call.text(1), .onFinished = call.labelForLater(2)});
}

void gotoMap(const CommandCall& call) {
    call.map.host.gotoMap(call.text(0), {call.arg(1).toInt(), call.arg(2).toInt()});
}

/// The sprite of the layer that the first argument names, or null.
const LayerSprite* layerOf(const CommandCall& call) {
    // An argument that is no number throws, while a layer that the cell does not have gives null,
    // which the commands below pass over silently.
    return call.map.renderer.layerSprite(call.cell, call.requiredInt(0));
}

void clearSpriteImages(const CommandCall& call) {
    if (const LayerSprite* layer = layerOf(call)) layer->sprite->clearImages();
}

void addSpriteImage(const CommandCall& call) {
    const LayerSprite* layer = layerOf(call);
    if (!layer) return;
    const int index = layer->sprite->addImage(call.requiredText(1));
    // The index may give no image, and then the sprite keeps the one it shows. Otherwise the image
    // is moved before it is made active, so it does not appear in the wrong place.
    if (Image* image = layer->sprite->getImage(index)) {
        image->moveTo({call.arg(2).toNumber(), call.arg(3).toNumber()});
        layer->sprite->activeImage(index);
    }
}

void setAni(const CommandCall& call) {
    const LayerSprite* layer = layerOf(call);
    if (!layer) return;
    layer->sprite->setAnimation(call.requiredText(1));
    // The fourth argument counts only together with a number of loops: 2, "wave", 3, "done" plays
    // "wave" on layer 2 with 3 loops and hands over "done" as the block for the end. Without a
    // number, no block is run.
    if (const Value loops = call.arg(2); loops.isNumber()) {
        layer->sprite->play(loops.toInt(), call.labelForLater(3));
    } else {
        layer->sprite->play();
    }
}

void setAni2Static(const CommandCall& call) {
    const LayerSprite* layer = layerOf(call);
    if (!layer) return;
    layer->sprite->setAnimation("static");
    layer->sprite->stop();
    // Set last, so that this frame is the one left standing after the change of animation and the
    // stop.
    layer->sprite->setFrame(layer->shown->sprite_frame);
}

void addParticle(const CommandCall& call) {
    const Point offset{call.arg(1).toNumber(), call.arg(2).toNumber()};
    // The cell goes along because `removeParticle` names a particle by its cell alone.
    call.map.host.onAddParticle(call.requiredText(0), call.cell, offset);
}

// The short commands are lambdas without captures, which is what lets them convert to the plain
// function pointers of the table. A `refresh` that runs within a drawing pass is refused by the
// map and reported.
constexpr NamedCommand SCREEN_COMMANDS[]{
    {"setVar", setVar},
    {"getString", getString},
    {"getProperties", getProperties},
    {"setProperty", setProperty},
    {"lock", [](const CommandCall& call) { call.map.isLock = true; }},
    {"unlock", [](const CommandCall& call) { call.map.isLock = false; }},
    {"refresh", [](const CommandCall& call) { call.map.refresh(); }},
    {"showLoading", [](const CommandCall& call) { call.map.widgets.ui.mgr_loading.show(); }},
    {"hideLoading", [](const CommandCall& call) { call.map.widgets.ui.mgr_loading.hide(); }},
    {"showtip", showtip},
    {"showHint", showHint},
    {"showCenterTitle", showCenterTitle},
    {"talk", talk},
    {"showTalk", showTalk},
    {"goto", gotoMap},
    {"showArena", [](const CommandCall& call) { call.map.host.onShowArena(); }},
    {"clearSpriteImages", clearSpriteImages},
    {"addSpriteImage", addSpriteImage},
    {"setAni", setAni},
    {"setAni2Static", setAni2Static},
    {"addParticle", addParticle},
    {"removeParticle", [](const CommandCall& call) { call.map.host.onRemoveParticle(call.cell); }},
};

}  // namespace

std::span<const NamedCommand> screenCommands() {
    return SCREEN_COMMANDS;
}

}  // namespace velmora
