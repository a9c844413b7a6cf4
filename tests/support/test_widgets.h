#pragma once

#include "support/test_game.h"
#include "ui/ui.h"
#include "widgets/widgets.h"

namespace velmora {

inline constexpr std::array LANGUAGES{"en", "zh", "zh_t"};

/// A new game with its interface services and widgets. It takes fixtures as `TestGame` does.
class TestWidgets : public TestGame {
public:
    explicit TestWidgets(const Fixtures& fixtures = {}, TestOptions options = {})
        : TestGame(fixtures, std::move(options)) {
        widgets.init();
    }
    ~TestWidgets() { engine.clear(); }

    Ui ui{filteredAsInTheGame()};
    Widgets widgets{core, ui, mgr_game};

    void setLanguage(std::string_view code) {
        core.mgr_settings.set(LanguageManager::SETTING, code);
        core.mgr_lang.init();
    }

    /// The objects of a kind that lie directly on the stage, back to front.
    template <typename T = TuiObject>
    std::vector<T*> onStage() const {
        std::vector<T*> found;
        for (DisplayObject* object : stage.children()) {
            if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
        }
        return found;
    }

    /// The plays of a sound that are under way.
    int soundsPlaying(const std::string& name) const {
        int count = 0;
        for (int channel = Audio::FIRST_SOUND_CHANNEL; channel <= Audio::LAST_CHANNEL; ++channel) {
            const AudioClip* clip = engine.audio.clipOn(channel);
            if (clip && clip->path.stem() == "s_" + name) ++count;
        }
        return count;
    }

private:
    Core& filteredAsInTheGame() {
        display.textures.filter = TextureFilter::Nearest;
        return core;
    }
};

}  // namespace velmora
