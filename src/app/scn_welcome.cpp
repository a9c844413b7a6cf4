#include "app/scn_welcome.h"

#include "platform/display/bitmap_text.h"
#include "platform/widgets/button.h"

namespace velmora {

void WelcomeScene::create() {
    const auto picture = [this](const std::string& name) {
        return display.textures.load("res/images/" + name);
    };
    const Point centre = display.centre();
    add<Image>(picture("bg_day.png")).moveTo(centre);

    const auto font = BitmapFont::load(display, engine.host.directories, "res/fonts/gold.fnt", 8);
    add<BitmapText>(font, "Velmora").moveTo(centre - Point{0, 140});
    auto& mushroom = add<Image>(picture("mushroom_red.png"));
    mushroom.moveTo(centre);

    auto& button = add<ImageButton>(picture("ui/button_green.png"), picture("ui/button_green_over.png"));
    button.id = "btnHop";
    button.moveTo(centre + Point{0, 80});
    button.add<Text>("Hop · 跳").color = Color::hex(0x3b2440);
    button.onEvent = [this, &mushroom, centre](const TouchEvent& event) {
        if (event.phase != TouchPhase::Ended) return;
        if (const auto click = engine.audio.loadSound("res/audio/s_click.mp3")) engine.audio.play(*click);
        mushroom.hop(
            {.from = mushroom.position(), .to = {2 * centre.x + 60 - mushroom.x, centre.y}, .height = 60});
    };
    if (const auto tune = engine.audio.loadStream("res/audio/m_map.mp3"))
        engine.audio.play(*tune, {.loops = -1});
}

}  // namespace velmora
