#pragma once

#include <map>
#include <vector>

#include "core/json.h"

namespace velmora {

/// One argument of a command line.
struct ScriptArgument {
    enum class Source {
        Literal,
        Variable,  ///< "#name"
        Branch,    ///< "@name"
    };

    Value written;  ///< Also stands in for a name that has no value.
    Source source = Source::Literal;
    std::string name;
};

/// A command line, "name:first,second", taken apart.
struct ScriptLine {
    static ScriptLine parse(std::string_view text);

    std::string command;
    std::vector<ScriptArgument> arguments;
    bool endsBlock = false;  ///< An empty line.
};

using ScriptBlock = std::vector<ScriptLine>;
using ScriptValues = std::map<std::string, Value, std::less<>>;

/// A parsed event script: its blocks of command lines and the first values of its variables.
class EventScript {
public:
    /// None for anything but a JSON object.
    static std::optional<EventScript> parse(std::string_view text);

    /// Null unless the key holds a list.
    const ScriptBlock* block(std::string_view key) const;
    /// Null unless the key holds a number, a boolean or a text.
    const Value* value(std::string_view key) const;

    /// Takes every key of the other script.
    void include(const EventScript& other);
    /// Takes the keys that are lacking, and puts the other script's lines before its own.
    void inherit(const EventScript& other);
    /// Takes only the keys that are lacking.
    void override(const EventScript& other);

private:
    std::map<std::string, std::variant<Value, ScriptBlock>, std::less<>> entries;
};

/// A script as one cell has it: the shared blocks, with variables of its own.
class CellScript {
public:
    explicit CellScript(const EventScript& shared) : shared(shared) {}

    const ScriptBlock* block(std::string_view key) const;
    /// Null when the key has no value.
    const Value* value(std::string_view key) const;
    std::string text(std::string_view key) const;
    void set(const std::string& key, Value value) { variables[key] = std::move(value); }

    std::string terrain() const { return text("terrain"); }

private:
    const EventScript& shared;
    ScriptValues variables;
};

/// Names and arguments may be written with spaces, which do not count.
std::string withoutSpaces(std::string text);

}  // namespace velmora
