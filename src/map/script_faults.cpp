/*
 * Sends script faults to the log and to the engine's report of missing things.
 */
#include "map/script_faults.h"

#include "core/core.h"

namespace velmora {

void ScriptFaults::commandFailed(const std::string& message) {
    core.log.debug({"error:", message});
    core.engine.missing.report("script command", message);
}

void ScriptFaults::error(const std::string& message) {
    // The whole text is compared, so the same fault on another cell is logged again if the message
    // names the cell.
    if (!logged.insert(message).second) return;
    core.log.error({"Map script:", message});
    core.engine.missing.report("script", message);
}

}  // namespace velmora
