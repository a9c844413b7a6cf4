#pragma once

#include <sys/types.h>

#include "drive/driver.h"
#include "game/amount.h"

namespace velmora {

/// What a player recognises of their game at a glance: how far each land has grown, where they stand in the
/// arena, their purse and their bag.
struct Recognised {
    std::map<std::string, int> landLevels;  ///< The Magic Wood's level, by land.
    Amount medal = 1;
    Amount rival = 1;  ///< The rival of that medal who comes next.
    Amount coins = 0;
    Amount gems = 0;
    std::map<std::string, Amount> bag;  ///< What the bag holds of each item, by id.
};

Recognised recognise(Driver& driver);

/// What the game found after a sign-in lacks of the one that was left, a line for each; none when nothing is
/// lost. Gains, such as a grant that came with the cloud's copy, are no loss.
std::vector<std::string> lossesBetween(const Recognised& left, const Recognised& found);

/// Counts the copies that the game's own server stored, as changes of the files in its folder.
class UploadCounter {
public:
    explicit UploadCounter(Path folder) : folder(std::move(folder)) {}

    /// Looks at the folder again; each file that is new or was written since the last look is an upload.
    void look();
    int count() const { return uploads; }

private:
    /// A stored copy is replaced whole, so its file and its time change with every upload.
    using Stamp = std::pair<ino_t, std::int64_t>;

    Path folder;
    std::map<std::string, Stamp> seen;
    int uploads = 0;
};

}  // namespace velmora
