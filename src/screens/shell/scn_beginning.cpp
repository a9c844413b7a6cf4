/*
 * Plays the opening film act by act on a single task. While the task runs, drawAct fades the
 * pictures and types the line; when it ends, nextAct gives it the next act's length and restarts
 * it. Pictures are kept by layer name across acts, so an act can go on using one that an earlier
 * act loaded. Skipping and the end of the last act both go through leave.
 */
#include "screens/shell/scn_beginning.h"

#include "screens/shell/sparks.h"

namespace velmora {

namespace {

// Layers count from 0 in the acts but from 1 in the names: layer 0 is "layer1".
std::string layerName(std::size_t layer) {
    return "layer" + std::to_string(layer + 1);
}

}  // namespace

void BeginningScene::create() {
    mgr_audio.playMusic("loop4");
    load("scn_beginning.tui");
    on("btnSkip", [this] { leave(); });

    act = 0;
    pictures.clear();
    filmTask = te.addTask(
        lifetime, {.name = "opening_film",
                   .spendTime = openingActs().front().time,
                   .onProgressing = [this](Millis elapsed, Millis duration) { drawAct(elapsed, duration); },
                   .onEnded = [this] { nextAct(); }});

    emitter = addSparks(ui.aparticle, group("layerBottom"));
    label("lblText").setText("");
}

void BeginningScene::drawAct(Millis elapsed, Millis duration) {
    const std::vector<OpeningAct>& acts = openingActs();
    const OpeningAct& current = acts.at(act);
    const OpeningAct* previous = act > 0 ? &acts.at(act - 1) : nullptr;
    // Elapsed time is capped, so a late frame cannot take the fraction past the end of the act.
    const double fraction = actFraction(std::min(elapsed, duration), duration);
    for (std::size_t layer = 0; layer < current.layers.size(); ++layer) {
        if (!current.layers[layer]) continue;
        if (DisplayObject* picture = getFilmLayer(layerName(layer), current.layers[layer])) {
            picture->alpha = layerAlpha(current, previous, layer, fraction);
        }
    }
    // An act without a text leaves the earlier line standing, whereas an empty text clears it.
    if (current.text) {
        const std::string line = current.text->empty() ? "" : mgr_lang.getString(*current.text);
        label("lblText").setText(typedPart(line, fraction));
    }
}

void BeginningScene::nextAct() {
    // Every act ends as it was meant to, even when its last frame came late.
    drawAct(filmTask.spendTime(), filmTask.spendTime());
    if (act + 1 >= openingActs().size()) return leave();
    ++act;
    // Acts have lengths of their own, so the new one must be set before the restart.
    filmTask.setSpendTime(openingActs().at(act).time);
    filmTask.restart();
}

// A spec without a file reuses the picture that the layer already has, or gives null if there is
// none. A spec with a different file removes the old picture and loads the new one under the same
// name. The same file keeps its picture, which is just brought to the front.
DisplayObject* BeginningScene::getFilmLayer(const std::string& name,
                                            const std::optional<FilmLayerSpec>& spec) {
    if (!spec) return nullptr;
    auto found = pictures.find(name);
    if (found == pictures.end() || !found->second.image) {
        if (!spec->pic) return nullptr;
        found = pictures.insert_or_assign(name, FilmPicture{}).first;
    } else if (spec->pic && *spec->pic != found->second.pic) {
        found->second.image.remove();
    }
    FilmPicture& picture = found->second;
    if (!spec->pic) return picture.image.get();
    if (!picture.image) {
        Image* image = mgr_res.newImage(group("layerMain"), *spec->pic);
        if (!image) return nullptr;
        picture.image = *image;
        picture.pic = *spec->pic;
    }
    // The later layer of an act lies above the earlier.
    picture.image->toFront();
    return picture.image.get();
}

void BeginningScene::leave() {
    filmTask.close();
    scenes.go("scn_map", crossFade(500ms));
}

// Written whether the film was watched or skipped; the title reads it to choose between film and
// hub.
void BeginningScene::hide(Phase /*phase*/) {
    mgr_game.set("beginning_shown", true);
}

void BeginningScene::destroy() {
    for (auto& [name, picture] : pictures) {
        picture.image.remove();
    }
    pictures.clear();
    ui.aparticle.deleteEmitter(emitter);
    filmTask.dispose();
}

}  // namespace velmora
