#pragma once

#include "game/properties.h"

namespace velmora {

/// Something that raises one of the hero's statistics for a while.
struct BuffRecord {
    std::string buffId;
    Epoch duration = 0;
    std::string style;  ///< The statistic; empty is none.
    double amount = 0;
    Epoch endtime = 0;
    Value position;  ///< Each holds one buff.

    bool operator==(const BuffRecord&) const = default;
};

/// The buffs on the hero.
class Buffs {
public:
    Buffs(Properties& properties, const WallClock& clock) : properties(properties), clock(clock) {}

    /// Those that have not run out.
    std::vector<BuffRecord> getBuffList() const;
    /// Starts the buff now, in place of any at that position.
    void addBuff(const Value& position, BuffRecord buff);

private:
    Properties& properties;
    const WallClock& clock;
};

}  // namespace velmora
