#pragma once

// The general tools that the game uses everywhere. The rarer ones are in the other sptools_*.h.
#include "core/sptools_files.h"
#include "core/sptools_system.h"
#include "core/sptools_text.h"
