/*
 * Formats log messages and sends them to the console and to files. Each argument becomes a
 * `LogValue`; `textOf` joins these with tabs, and `error` passes the line on to whichever outputs
 * the configuration enables. The two outputs are switched independently.
 */
#include "core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <iomanip>
#include <sstream>

#include "core/mgr_cfg.h"
#include "core/sptools_tables.h"
#include "platform/device.h"

namespace velmora {

namespace {

constexpr int DUMP_DEPTH = 3;
constexpr std::string_view ANDROID_LOG_FOLDER = "/sdcard/Download/";

// Absent values at the end are dropped, while those in between show as "none" and so keep later
// values in their column. "a", absent, "b", absent gives a, none and b, each followed by a tab.
std::string textOf(Log::Message values) {
    const LogValue* end = values.end();
    while (end != values.begin() && std::prev(end)->isAbsent()) {
        --end;
    }
    std::string text;
    for (const LogValue* value = values.begin(); value != end; ++value) {
        text += value->text() + '\t';
    }
    return text;
}

}  // namespace

// Keeps a pointer to a list or map instead of copying it, so the JSON must outlive this value.
// Other JSON is stored as a scalar, and null counts as absent.
LogValue::LogValue(const Json& table)
    : scalar(json::toValue(table)), table(table.is_structured() ? &table : nullptr) {}

std::string LogValue::text() const {
    if (table) return Log::_table2str(*table, DUMP_DEPTH);
    return isAbsent() ? "none" : scalar.text();
}

Log::Log(const Host& host, const Configuration& cfg) : host(host), cfg(cfg) {
    // The file is replaced, not appended to, so it covers one run; with the switches off an
    // earlier one stays.
    if (cfg.debug && (cfg.debugprint || cfg.debuglog))
        replaceFile(debugLogPath(), "logstart:" + date() + "\r\n");
}

void Log::error(Message values, const char* file, int line) {
    const std::string message = textOf(values);
    if (cfg.errorprint) print(message, file, line);
    if (cfg.errorlog) appendToFile(errorLogPath(), fmt::format("{} Line:{}: {}\r\n", date(), line, message));
}

std::string Log::_table2str(const Json& value, int maxDepth) {
    return sptools::table2Str(value, maxDepth);
}

std::vector<std::string> Log::Split(std::string_view text, const std::string& pattern) {
    return sptools::splitAtPattern(text, pattern);
}

Path Log::pathOf(const std::string& name) const {
    // The download folder is shared between apps, so the app name goes into the file name here.
    if (mgr_cfg::isAndroid(host.device.facts))
        return fmt::format("{}{}.{}", ANDROID_LOG_FOLDER, cfg.appName, name);
    return host.directories.documents / name;
}

std::string Log::date() const {
    const std::time_t now = host.wallClock.now();
    std::tm local{};
    localtime_r(&now, &local);
    return (std::ostringstream() << std::put_time(&local, "%c")).str();
}

void Log::print(const std::string& message, const char* file, int line) {
    // The file is announced only when it differs from the last one, so a run of messages from one
    // source shares a heading.
    if (execFileName != file) {
        execFileName = file;
        // Without a separator the search gives npos, and npos + 1 wraps to 0, which prints the
        // whole name.
        host.console << '\n' << execFileName.substr(execFileName.find_last_of("/\\") + 1) << '\n';
    }
    host.console << "Line" << line << ": " << message << '\n';
}

}  // namespace velmora
