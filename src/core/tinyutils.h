#pragma once

// All the game's small utilities. The cloud transport, which has state, is `Core::cloud`.
#include "core/pipe_table.h"
#include "core/tinyutils_display.h"
#include "core/tinyutils_geometry.h"
#include "core/tinyutils_lists.h"
#include "core/tinyutils_text.h"
