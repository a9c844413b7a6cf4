/*
 * Decides whether the game here or the cloud's copy should stand, from digests of what was played
 * and from the revisions that each copy carries. digestOf boils a document down to the player's
 * doings, and judge weighs two such digests together with both histories. When a copy is to go up,
 * next draws its revision and lists, and fieldsOf puts them under the keys that CopyHistory::of
 * reads back. The documents passed in are only read; storing the result is left to the caller.
 */
#include "game/cloud_history.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

#include "core/cst.h"
#include "core/sptools_text.h"
#include "game/map_item.h"
#include "game/properties.h"
#include "platform/md5.h"

namespace velmora {

namespace {

/// Half an hour of uploads, and a few dozen hand-overs between computers.
constexpr std::size_t RECENT_KEPT = 60;
constexpr std::size_t LINEAGE_KEPT = 40;
constexpr std::size_t REV_LENGTH = 16;

constexpr std::string_view BEGINNING_SHOWN = "beginning_shown";
constexpr std::string_view HOME_BASE = "mushroom_land_base_name";

/// Properties that change while nobody plays: the absence, the view, and the wild mushrooms' next growth.
bool isBookkeeping(std::string_view name) {
    return name == "last_suspend_time" || name == "map_pos_x" || name == "map_pos_y" ||
           name.ends_with("_resource_plan");
}

bool isLand(std::string_view name) {
    return std::ranges::find(cst::MAP_LIST, name) != cst::MAP_LIST.end();
}

/// Ends that the clock alone reaches are the same to the player as the work that leads to them.
CellState playersState(CellState state) {
    if (state == MAPCELLSTATE_BUILD_FINISHED) return MAPCELLSTATE_BUILDING;
    if (state == MAPCELLSTATE_PRODUCED) return MAPCELLSTATE_PRODUCING;
    return state;
}

std::vector<std::string> textsOf(const Json& document, std::string_view key) {
    std::vector<std::string> texts;
    for (const Json& entry : json::list(document, key)) {
        // Entries that are not text are skipped, since get would throw on them; the history just
        // becomes shorter.
        if (entry.is_string()) texts.push_back(entry.get<std::string>());
    }
    return texts;
}

/// `front`, then `back`, without repeats or empty ids, at most `most` in all.
std::vector<std::string> joined(const std::vector<std::string>& front, const std::vector<std::string>& back,
                                std::size_t most) {
    std::vector<std::string> ids;
    std::set<std::string, std::less<>> seen;
    for (const auto* part : {&front, &back}) {
        for (const std::string& id : *part) {
            // Ids in front win when room runs out: "c" joined with "b", "c", "a" and a limit of 2
            // gives "c", "b".
            if (ids.size() < most && !id.empty() && seen.insert(id).second) ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace

CopyHistory CopyHistory::of(const Json& document) {
    return {.rev = json::text(document, CloudHistory::REV),
            .lineage = textsOf(document, CloudHistory::LINEAGE),
            .recent = textsOf(document, CloudHistory::RECENT),
            .digest = json::text(document, CloudHistory::DIGEST)};
}

bool CopyHistory::continues(std::string_view other) const {
    // A copy without a revision must not count as an ancestor of anything.
    if (other.empty()) return false;
    return std::ranges::find(lineage, other) != lineage.end() ||
           std::ranges::find(recent, other) != recent.end();
}

std::string CloudHistory::digestOf(const Json& document) const {
    std::vector<std::string> names;
    for (const auto& [name, declared] : properties.declared()) {
        if (!isBookkeeping(name)) names.push_back(name);
    }
    // The digest depends on the order of the lines, so the names are sorted to make it independent
    // of the order of declaration.
    std::ranges::sort(names);
    std::string game;
    for (const std::string& name : names) {
        const std::string value = properties.getIn(document, name).text();
        game += fmt::format("{}={}\n", name, isLand(name) ? landDigest(value) : value);
    }
    return md5(game);
}

std::string CloudHistory::landDigest(const std::string& land) const {
    std::vector<std::string> cells;
    for (const std::string& part : sptools::splitString(land, "|")) {
        const auto sides = sptools::splitString(part, ":", 2);
        if (sides.size() != 2) continue;
        auto record = parseMapItem(sides[1]);
        // Empty cells and wild mushrooms are left out, so their coming and going does not look
        // like play.
        if (!record || record->buildId.empty() || isWildMushroom(record->buildId)) continue;
        record->state = playersState(record->state);
        cells.push_back(sides[0] + ':' + mapItem2Str(*record));
    }
    // Sorting makes two lands equal when they differ only in the order of their cells.
    std::ranges::sort(cells);
    return fmt::format("{}", fmt::join(cells, "|"));
}

bool CloudHistory::holdsGame(const Json& document) const {
    return properties.getIn(document, BEGINNING_SHOWN).toBool();
}

CloudVerdict CloudHistory::judge(const Json& here, const Json& cloud) const {
    // Both digests are computed from the present contents. The one stored in a copy describes the
    // game at its last revision and serves below to tell whether it was played since.
    const std::string hereNow = digestOf(here);
    const std::string cloudNow = digestOf(cloud);
    // Equal contents settle the matter before any history is read, even if the revisions differ.
    if (hereNow == cloudNow) return CloudVerdict::Same;
    // Nothing played here can be lost, so the cloud's copy is taken without asking.
    if (!holdsGame(here)) return CloudVerdict::TakeCloud;

    const CopyHistory mine = CopyHistory::of(here);
    const CopyHistory theirs = CopyHistory::of(cloud);
    // The cloud still has the last revision known here, or has the same contents as that revision
    // under another one. The empty tests keep two copies without a history from matching.
    const bool cloudHoldsMine =
        (!mine.rev.empty() && theirs.rev == mine.rev) || (!mine.digest.empty() && cloudNow == mine.digest);
    // With revision B here and A among its recent ones, a cloud at A is merely behind and can be
    // replaced.
    if (cloudHoldsMine || mine.continues(theirs.rev)) return CloudVerdict::SendHere;
    if (theirs.continues(mine.rev)) {
        // The cloud went on from the revision here. If the contents here have changed since that
        // revision, taking the cloud's would lose them, so the player has to choose.
        const bool played = hereNow != mine.digest;
        return played ? CloudVerdict::Ask : CloudVerdict::TakeCloud;
    }
    // No shared history is left at this point. A cloud copy in which nothing was played can be
    // overwritten; otherwise the player is asked.
    return holdsGame(cloud) ? CloudVerdict::Ask : CloudVerdict::SendHere;
}

GameSummary CloudHistory::summarize(const Json& document) const {
    GameSummary summary{.medal = toAmount(properties.getIn(document, "arena_medal")),
                        .coins = toAmount(properties.getIn(document, "coin")),
                        .gems = toAmount(properties.getIn(document, "gem"))};
    const std::string base = properties.getIn(document, HOME_BASE).text();
    const std::string home = properties.getIn(document, cst::MAP_LIST.front()).text();
    for (const std::string& part : sptools::splitString(home, "|")) {
        const auto sides = sptools::splitString(part, ":", 2);
        const auto record = sides.size() == 2 ? parseMapItem(sides[1]) : std::nullopt;
        const BuildId built = BuildId::parse(record ? record->buildId : "");
        // The highest level among the cells of the home base's kind is shown, and 1 if none has a
        // level.
        if (built.base == base && built.level) summary.landLevel = std::max(summary.landLevel, *built.level);
    }
    // Without a number under this key playedAt stays unset, rather than showing time zero.
    if (const Json& played = json::field(document, PLAYED_AT); played.is_number()) {
        summary.playedAt = static_cast<Epoch>(played.get<double>());
    }
    return summary;
}

CopyHistory CloudHistory::next(const Json& here, const std::string& digest, bool ownRun, Epoch now,
                               const Json* replacing) {
    // For a game never sent, rev is empty and joined drops it. With rev C and recent B, A, the new
    // list is C, B, A.
    const CopyHistory last = CopyHistory::of(here);
    CopyHistory next{
        .lineage = last.lineage, .recent = joined({last.rev}, last.recent, RECENT_KEPT), .digest = digest};
    // Within a run only the last revision can be another computer's, unless one took a revision while this
    // run played on: those stay in `recent` for a while.
    if (!ownRun) next.lineage = joined({last.rev}, next.lineage, LINEAGE_KEPT);
    if (replacing) {
        const CopyHistory other = CopyHistory::of(*replacing);
        // The revision of the replaced copy goes first, so the limit cuts older ones before it.
        // The computer that wrote that copy then finds its own revision in the lineage, and judge
        // answers TakeCloud there if it was not played since.
        next.lineage = joined(joined({other.rev}, other.lineage, LINEAGE_KEPT), next.lineage, LINEAGE_KEPT);
    }
    // The time is part of the seed, so an unchanged game sent again at another time still draws a
    // new revision.
    const std::string seed = fmt::format("{}|{}|{}|{}", last.rev, digest, now, json::text(here, "sync_ver"));
    next.rev = md5(seed).substr(0, REV_LENGTH);
    return next;
}

Json CloudHistory::fieldsOf(const CopyHistory& history) {
    return {
        {REV, history.rev}, {LINEAGE, history.lineage}, {RECENT, history.recent}, {DIGEST, history.digest}};
}

}  // namespace velmora
