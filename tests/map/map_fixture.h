#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "map/obj_map.h"
#include "support/test_widgets.h"

namespace velmora {

inline std::ostream& operator<<(std::ostream& out, CellPos cell) {
    return out << cellKey(cell);
}

using Texts = std::vector<std::string>;
/// The JSON text of each script, by its name.
using Scripts = std::vector<std::pair<std::string, std::string>>;

/// A game with a map in the middle of the screen. As its host, it notes what the map tells it.
class MapRig : public TestWidgets, public MapHost {
public:
    static constexpr CellPos CENTRE{5, 5};
    static constexpr Millis PASS = 150ms;

    explicit MapRig(Fixtures fixtures = {});
    ~MapRig() override { engine.clear(); }

    Handle<MapObject> map;
    Texts events;  ///< Such as "gain coin 160 260".
    Texts hints;   ///< The texts of `showHint`.
    std::optional<QuestData> quest;
    std::map<CellPos, std::string> particles;

    /// Shows a land as the hub does, in place of the one that is shown.
    void visit(const std::string& land);
    /// Shows a 9 by 9 meadow on whose cells the named scripts run. "rock" blocks a cell.
    void visit(const Scripts& scripts, const std::map<CellPos, std::string>& cells);
    void writeScripts(const Scripts& scripts);

    /// Runs drawing passes, 150 ms apart.
    void pass(int count = 1);
    /// Lets the wall clock run past the end of a building's timer, and draws.
    void finishTimer(CellPos cell);
    void tapCell(CellPos cell) { tap(map->screenPositionOf(cell) + MAPCELL_FACE_OFFSET); }
    void step(HexDir dir);
    /// Reads the open dialogue to its end and gives its first page; empty when none is open.
    std::string hearDialogue();

    /// The building as the next visit would find it; one without an id for an empty cell.
    MapItemRecord stored(CellPos cell) const;
    /// The animation on a sprite layer; empty when it has no sprite.
    std::string animationOn(CellPos cell, int layer = 2) const;
    TuiObject* stateLayer(CellPos cell) const;
    /// Whether the tip of that key was shown since the last question.
    bool tipped(const std::string& key);
    Texts takeEvents() { return std::exchange(events, {}); }
    const Texts& missing() const { return engine.missing.all(); }

    void footon(CellPos cell) override;
    void location(CellPos cell) override;
    void refreshed() override { events.push_back("refreshed"); }
    void pathMove(PathMove state) override;
    void onSelected(CellPos cell, const MapItemRecord* mapRec) override;
    void onShowBuildingDetail(const BuildingTap& tapped) override;
    TuiObject* createMapCellStateLayer(Group& parent, const std::string& tui) override;
    void onConsume(const GoodsMoved& material) override;
    void onGain(const GoodsMoved& product, Amount total) override;
    void onAddParticle(const std::string& particle, CellPos cell, Point offset) override;
    void onRemoveParticle(CellPos cell) override { particles.erase(cell); }
    void onShowAppraisal(const QuestData& questData) override;
    void onShowGoblinExchange(const QuestData& questData) override;
    void onShowArena() override { events.push_back("arena"); }
    void gotoMap(const std::string& mapName, CellPos cell) override;
    void setHintText(const std::string& text) override { hints.push_back(text); }
};

/// The base of the map's tests.
class MapTest : public testing::Test, public MapRig {
protected:
    using MapRig::MapRig;
};

}  // namespace velmora
