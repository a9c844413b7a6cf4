#pragma once

#include "widgets/adventure_panels.h"
#include "widgets/effects.h"
#include "widgets/pop_talking.h"
#include "widgets/quest_giver.h"
#include "widgets/sprites.h"

namespace velmora {

class GameManager;

/// The display pieces that know the game, and the services below them.
class Widgets {
public:
    Widgets(Core& core, Ui& ui, GameManager& mgr_game);
    Widgets(const Widgets&) = delete;
    Widgets& operator=(const Widgets&) = delete;

    Core& core;
    Ui& ui;
    GameManager& mgr_game;

    Sprites sprites;
    Effects effects;
    DialoguePanel pop_talking;
    AdventurePanels panels;
    QuestGiver questGiver{*this};

    /// Loads the particle types, and from then on shows the tips, banners and new skills of the rules.
    void init();
};

}  // namespace velmora
