#pragma once

#include <map>

#include "platform/display/image.h"
#include "screens/screen.h"
#include "screens/shell/opening_film.h"

namespace velmora {

/// The opening film, shown once a game: pictures fade in while two lines are typed, and the hub follows.
class BeginningScene final : public Screen {
public:
    using Screen::Screen;

private:
    /// A picture of the film, with the file that it shows.
    struct FilmPicture {
        Handle<DisplayObject> image;
        std::string pic;
    };

    void create() override;
    void hide(Phase phase) override;
    void destroy() override;

    void drawAct(Millis elapsed, Millis duration);
    void nextAct();
    /// The picture of a layer as the spec wants it, or null.
    DisplayObject* getFilmLayer(const std::string& name, const std::optional<FilmLayerSpec>& spec);
    void leave();

    std::size_t act = 0;  ///< From 0.
    Task filmTask;
    std::string emitter;
    std::map<std::string, FilmPicture> pictures;
};

}  // namespace velmora
