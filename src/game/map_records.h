#pragma once

#include "game/cell_pos.h"
#include "game/properties.h"

namespace velmora {

class CloudSync;

/// What the adventure mode remembers about places: the opened chests, and one value for any cell.
class MapRecords {
public:
    /// Four values that together name a chest.
    using Chest = std::array<Value, 4>;

    MapRecords(Properties& properties, CloudSync& sync) : properties(properties), sync(sync) {}

    bool checkChest(const Chest& chest) const;
    void setChest(const Chest& chest);

    /// A number when it reads as one, or else a text; none when the cell has no record.
    Value getMapRecord(std::string_view mapId, CellPos cell) const;
    void setMapRecord(std::string_view mapId, CellPos cell, const Value& value);
    void clearMapRecord(std::string_view mapId);

private:
    IdList records() const;
    void store(const std::string& text);

    Properties& properties;
    CloudSync& sync;
};

}  // namespace velmora
