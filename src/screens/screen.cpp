/*
 * Carries out what screens share: a task on every frame, stretched or drifting backgrounds, and
 * for overlays the opening sound, the closing and the dark backdrop. The wallpaper's motion is
 * itself such a task, so it is tied to the screen's lifetime.
 */
#include "screens/screen.h"

#include "core/cst.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace velmora {

namespace {

constexpr double WALLPAPER_TILE = 200;
constexpr Point WALLPAPER_DRIFT{0.2, 0.3};

}  // namespace

Task Screen::everyFrame(std::string name, std::function<void()> step) {
    return te.addTask(lifetime,
                      {.name = std::move(name), .loop = TaskSpec::FOREVER, .onEnded = std::move(step)});
}

void Screen::stretchOverScreen(DisplayObject& background) const {
    // An empty background has no size to divide by.
    if (background.width() <= 0 || background.height() <= 0) return;
    const Rect visible = display.screen.visibleRect();
    background.xScale = visible.width / background.width();
    background.yScale = visible.height / background.height();
}

void Screen::addDriftingBackground(const std::string& imageName) {
    TuiObject& layer = group("layerBG");
    // One tile more on every side, so that no edge shows while the pattern moves by up to a tile.
    const int columns = 3 + static_cast<int>(display.contentWidth() / WALLPAPER_TILE);
    const int rows = 3 + static_cast<int>(display.contentHeight() / WALLPAPER_TILE);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            Image* tile = mgr_res.newImage(layer, imageName);
            // Starts one tile before the origin. A content width of 480 gives 3 + 2 = 5 columns,
            // at x = -200, 0, 200, 400 and 600.
            if (tile) tile->moveTo(Point{column - 1.0, row - 1.0} * WALLPAPER_TILE);
        }
    }
    everyFrame("drifting_background", [&layer] {
        layer.moveTo(layer.position() + WALLPAPER_DRIFT);
        // Each axis returns by itself after one tile, x after about 1000 frames and y after about
        // 667. The pattern repeats at that distance, so the jump does not show.
        if (layer.x - layer.orgX >= WALLPAPER_TILE) layer.x = layer.orgX;
        if (layer.y - layer.orgY >= WALLPAPER_TILE) layer.y = layer.orgY;
    });
}

TuiObject& Overlay::popUp(const std::string& file, TuiCache cache) {
    mgr_audio.playSound("pop");
    return load(file, cache);
}

void Overlay::close(SceneEffect effect) {
    if (scenes.overlay() == this) scenes.hideOverlay(effect);
}

void Overlay::closeOn(const std::string& elementId, SceneEffect effect) {
    on(elementId, [this, effect] { close(effect); });
}

void Overlay::show(Phase phase) {
    if (phase != Phase::Did || !hasBackdrop) return;
    backdrop = add<TouchShield>(BLACK.withAlpha(cst::POPUP_BACKGROUND_ALPHA));
    // It is added after the layout, and would cover it if left in front.
    backdrop->toBack();
}

void Overlay::hide(Phase phase) {
    if (phase == Phase::Will) backdrop.remove();
}

}  // namespace velmora
