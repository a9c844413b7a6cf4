#pragma once

#include <array>

#include "game/amount.h"
#include "ui/tui_button.h"
#include "widgets/ui_progressbar.h"

namespace velmora {

class GameManager;

/// The player's coins, gems and mushroom stores at one moment.
struct CounterValues {
    /// One of the two mushroom stores.
    struct Store {
        Amount held = 0;
        Amount limit = 0;
        bool found = false;  ///< The player has had some of this kind.
    };

    Amount coin = 0;
    Amount gem = 0;
    Store mushroom;
    Store rareMushroom;

    static CounterValues read(const GameManager& mgr_game);
};

/// Shows `CounterValues` on a layout that embeds the hub's counters, "ui_counters.tui": the coins, the gems
/// with the gem shop's "+" at the end of their pill, and the two mushroom stores, each with its bar. A store
/// stays hidden until it is found. Every layout shows them alike, so that a copy lies exactly on the hub's.
class CounterPills {
public:
    explicit CounterPills(TuiObject& layout);

    void show(const CounterValues& values);

private:
    struct Store {
        TuiObject& layer;
        TuiText& amount;
        ProgressBar bar;
    };

    static Store storeOf(TuiObject& layout, std::string_view layerId, std::string_view labelId);
    static void show(Store& store, const CounterValues::Store& values);
    void placeGemShop();

    TuiText& coin;
    TuiText& gem;
    TuiObject& gemPill;
    TuiButton& gemShop;
    std::array<Store, 2> stores;
};

}  // namespace velmora
