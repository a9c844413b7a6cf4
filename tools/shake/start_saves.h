#pragma once

#include "drive/driver.h"

namespace velmora {

/// The stages of progress that a shake starts from: a new game, and the saves of a player some days in and of
/// one who has built nearly everything.
inline const std::vector<std::string> START_STAGES{"early", "middle", "late"};

/// Writes the save of a stage (not "early", which has none) as readable JSON, made through the game's own
/// properties and building records.
void writeStartSave(const std::string& stage, const Path& file);

/// Fills an empty data folder for a start at this stage, from the saves that `writeStartSave` wrote into
/// `saves`.
void prepareStart(const std::string& stage, const Path& saves, const Path& data);

}  // namespace velmora
