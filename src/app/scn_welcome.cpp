/*
 * Starts the music, centres the background if its image is there, then loops the title sprite.
 */
#include "app/scn_welcome.h"

namespace velmora {

void WelcomeScene::create() {
    mgr_audio.playMusic("loop3");
    if (Image* valley = mgr_res.newImage(*this, "images/bg_title.png")) valley->moveTo(display.centre());
    sprites.playLooping(*this, {"title_en", display.centre() - Point{0, 180}});
}

}  // namespace velmora
