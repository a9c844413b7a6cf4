/*
 * The stored record and the server's clock together decide whether a gift is due. Claiming reads
 * the row before saving, because saving moves the record on to the next day.
 */
#include "game/daily_bonus.h"

#include "core/tinyutils_text.h"
#include "game/mgr_game.h"

namespace velmora {

DailyBonusRecord DailyBonusRecord::parse(std::string_view text) {
    const PipeTable table = tinyutils::parseTable(text);
    if (!table.contains("lasttime")) return {};
    // A stored day below 1 is raised to the first row.
    return {.lasttime = toAmount(table["lasttime"]), .day = std::max(table["day"].toInt(), 1)};
}

std::string DailyBonusRecord::text() const {
    return tinyutils::table2Str({{"lasttime", lasttime}, {"day", day}});
}

DailyBonusRecord DailyBonus::record() const {
    return DailyBonusRecord::parse(mgr_game.getString(PROPERTY));
}

Epoch DailyBonus::serverTime() const {
    return toAmount(mgr_settings.get("svr_time"));
}

const DailyBonusReward* DailyBonus::due() const {
    if (mgr_game.getInt("sum_build") < 1) return nullptr;
    const Epoch now = serverTime();
    const DailyBonusRecord stored = record();
    const DailyBonusReward* gift = mgr_game.tables.dailyBonusData.find(stored.day);
    // A server that has told no time yet gives 0, which is never a day after anything.
    if (!gift || now <= 0 || (now - stored.lasttime) < DAY) return nullptr;
    return gift;
}

void DailyBonus::save() {
    // With the time set to noon, a claim at 20:00 opens the next gift 16 hours later, and one at
    // 08:00 after 28.
    const DailyBonusRecord next{.lasttime = tinyutils::fixDayTime(serverTime()), .day = record().day + 1};
    mgr_game.set(PROPERTY, next.text());
}

}  // namespace velmora
