/*
 * Finds what a game has lost across a sign-in and counts the copies stored in a folder.
 * recognise() takes a snapshot of a running game, and lossesBetween() compares an earlier snapshot
 * with a later one, giving a line for each drop. UploadCounter works apart from them by comparing
 * file stamps, so a copy replaced several times between two looks counts once.
 */
#include "play/sign_in_check.h"

#include <fmt/format.h>
#include <sys/stat.h>

namespace velmora {

namespace {

constexpr std::array<std::string_view, 2> LANDS{"mushroom_land", "forest_land"};
constexpr std::int64_t NANOSECONDS = 1'000'000'000;

void noteLess(std::vector<std::string>& losses, std::string_view what, Amount left, Amount found) {
    if (found < left) losses.push_back(fmt::format("{}: {} left, {} found", what, left, found));
}

}  // namespace

Recognised recognise(Driver& driver) {
    GameManager& game = driver.app.mgr_game;
    Recognised seen{.medal = game.getInt("arena_medal"),
                    .rival = game.getInt("arena_current"),
                    .coins = game.getInt("coin"),
                    .gems = game.getInt("gem")};
    for (const std::string_view land : LANDS) {
        seen.landLevels[std::string(land)] = game.buildings.getMagicwoodLevel(land);
    }
    for (const ItemRecord& slot : game.bag.getItemsFromBag()) {
        // Entries of the same item are added up, so a bag that is only split or ordered
        // differently shows no loss.
        if (!slot.isEmpty()) seen.bag[slot.itemId] += slot.amount;
    }
    return seen;
}

std::vector<std::string> lossesBetween(const Recognised& left, const Recognised& found) {
    std::vector<std::string> losses;
    for (const auto& [land, level] : left.landLevels) {
        const auto there = found.landLevels.find(land);
        noteLess(losses, "the level of " + land, level, there == found.landLevels.end() ? 0 : there->second);
    }
    // A higher medal begins again at its first rival.
    if (std::pair(found.medal, found.rival) < std::pair(left.medal, left.rival)) {
        losses.push_back(fmt::format("the arena: medal {} rival {} left, medal {} rival {} found", left.medal,
                                     left.rival, found.medal, found.rival));
    }
    noteLess(losses, "coins", left.coins, found.coins);
    noteLess(losses, "gems", left.gems, found.gems);
    for (const auto& [item, amount] : left.bag) {
        const auto there = found.bag.find(item);
        noteLess(losses, "the bag's " + item, amount, there == found.bag.end() ? 0 : there->second);
    }
    return losses;
}

void UploadCounter::look() {
    std::error_code absent;
    // With the error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, absent)) {
        struct stat facts {};
        if (::stat(entry.path().c_str(), &facts) != 0) continue;
        const Stamp stamp{facts.st_ino, facts.st_mtim.tv_sec * NANOSECONDS + facts.st_mtim.tv_nsec};
        // A new name gets a zero stamp here, which differs from a real file's, so its first sight
        // counts as an upload.
        Stamp& known = seen[entry.path().filename().string()];
        if (known != stamp) ++uploads;
        known = stamp;
    }
}

}  // namespace velmora
