/*
 * Joins the game's display pieces to the services that call on them. The constructor builds the
 * pieces in the order in which the class declares them; init() then loads the particle types and
 * hands out callbacks, through which the loading screen, panels and game rules reach this object.
 */
#include "widgets/widgets.h"

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "game/mgr_game.h"
#include "ui/ui.h"
#include "widgets/recipe_viewer.h"

namespace velmora {

namespace {

constexpr std::string_view PARTICLE_FILE = "dat/particle.jsn";

}  // namespace

Widgets::Widgets(Core& core, Ui& ui, GameManager& mgr_game)
    : core(core),
      ui(ui),
      mgr_game(mgr_game),
      sprites(core, mgr_game.tables),
      effects(core, ui, mgr_game.tables, sprites),
      pop_talking(*this) {}

void Widgets::init() {
    if (const auto types = core.mgr_res.readObjfromFile(PARTICLE_FILE)) {
        ui.aparticle.init(*types);
    } else {
        core.engine.missing.report("particles", PARTICLE_FILE);
    }
    // This callback and those below hold the this pointer, so the object must outlive their use.
    ui.mgr_loading.commonSpriteData = [this] { return sprites.commonSpriteData(); };
    panels.recipeViewer = [this](Group& parent, const PipeTable& options) -> Group& {
        return parent.add<RecipeViewer>(*this, options["style"].text());
    };

    GameHooks& hooks = mgr_game.hooks;
    hooks.showtip = [this](const std::string& key) { effects.showtip(key); };
    hooks.showAchievement = [this](const std::string& id) { effects.showAchievement(id); };
    hooks.showNewSkill = [this](const std::string& skillId, std::function<void()> onFinished) {
        showNewSkill(core.engine.scenes, {skillId, std::move(onFinished)});
    };
}

}  // namespace velmora
