#pragma once

#include <initializer_list>
#include <vector>

#include "core/json.h"
#include "platform/host.h"

namespace velmora {

class Configuration;

/// One value of a log message: anything that a `Value` takes, or a JSON table to dump.
class LogValue {
public:
    template <typename Scalar>
    requires(!std::is_same_v<Scalar, Json>) LogValue(const Scalar& scalar) : scalar(scalar) {}
    LogValue(const Json& table);

    bool isAbsent() const { return !table && scalar.isNone(); }
    std::string text() const;

private:
    Value scalar;
    const Json* table = nullptr;
};

/// Writes errors to the console and to "error.log", as the configuration says: `log.error({"No map", name})`.
class Log {
public:
    using Message = std::initializer_list<LogValue>;

    /// Starts a fresh debug log when the debug switches ask for one.
    Log(const Host& host, const Configuration& cfg);

    /// Marks a place of interest in the code; it writes nothing.
    void debug(Message /*values*/) const {}
    /// The compiler's builtins give the caller's place on every compiler that checks this code.
    void error(Message values, const char* file = __builtin_FILE(), int line = __builtin_LINE());

    Path debugLogPath() const { return pathOf("debug.log"); }
    Path errorLogPath() const { return pathOf("error.log"); }

    static std::string _table2str(const Json& value, int maxDepth);
    static std::vector<std::string> Split(std::string_view text, const std::string& pattern);

private:
    Path pathOf(const std::string& name) const;
    std::string date() const;
    void print(const std::string& message, const char* file, int line);

    const Host& host;
    const Configuration& cfg;
    std::string execFileName;  ///< The source file that the console last announced.
};

}  // namespace velmora
