#pragma once

#include <memory>

#include "platform/audio.h"

namespace velmora {

/// Opens the sound card; null when there is none.
std::unique_ptr<AudioOutput> openSoundCard();

}  // namespace velmora
