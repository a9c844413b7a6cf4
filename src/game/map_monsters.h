#pragma once

#include <span>

#include "game/adventure_tables.h"
#include "game/cell_pos.h"
#include "game/properties.h"

namespace velmora {

class CloudSync;

/// A monster that has been met on a map.
struct MapMonster {
    std::string mapId;
    std::string monsterId;
    int level = 1;
    bool isDead = false;
    CellPos cell;

    bool operator==(const MapMonster&) const = default;
};

/// The latest monsters met on the maps of the adventure mode, oldest first.
class MapMonsters {
public:
    using Stack = std::vector<MapMonster>;

    MapMonsters(const AdventureTables& tables, Properties& properties, CloudSync& sync, Random& random)
        : tables(tables), properties(properties), sync(sync), random(random) {}

    /// Good until the stack is next asked for or changed.
    const Stack& getMapMonsterStack() const;
    bool checkMapMonsterExists(std::string_view mapId, CellPos cell) const;
    bool checkMapMonsterListExists(std::string_view mapId, std::span<const CellPos> cells) const;

    /// False when the cell has one already. A full stack forgets its oldest.
    bool addToMapMonsterStack(const std::string& mapId, const std::string& monsterId, int level,
                              CellPos cell);
    void modifyMapMonsterState(std::string_view mapId, CellPos cell, bool isDead);
    void clearMapMonsterState(std::string_view mapId);
    /// Revives them all, and forgets any that would rise under the player's feet.
    void rebornMonsters();

    /// The boss of that distribution, or else one of its monsters at random.
    std::optional<std::string> getMapMonsterFromStyle(const Value& style);

private:
    void store(const std::string& text);

    const AdventureTables& tables;
    Properties& properties;
    CloudSync& sync;
    Random& random;
    mutable std::string cachedText;
    mutable Stack cachedStack;
};

}  // namespace velmora
