#pragma once

#include <set>
#include <stdexcept>
#include <string>

namespace velmora {

class Core;

/// Thrown by a command that cannot do its work. The block goes on with its next line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reports what is wrong with the scripts. Each fault is told once, since every drawing pass meets it again.
class ScriptFaults {
public:
    explicit ScriptFaults(Core& core) : core(core) {}

    void commandFailed(const std::string& message);
    /// For a script that cannot be read or would never end.
    void error(const std::string& message);

private:
    Core& core;
    std::set<std::string> logged;
};

}  // namespace velmora
