/*
 * Turns the JSON text of an event script into blocks of command lines and plain values, and
 * combines such scripts. A key holds either a block or a value, and the two lookups give null for
 * the other kind. CellScript lays a cell's own variables over a shared script without changing it,
 * so that script must outlive the CellScript.
 */
#include "map/event_script.h"

#include <nlohmann/json.hpp>

#include "core/pipe_table.h"
#include "core/sptools_text.h"

namespace velmora {

namespace {

// Spaces go first, so " # gold" is still seen as a variable, with the name "gold". The written
// value keeps the mark, and spaces inside a literal are lost as well.
ScriptArgument parseArgument(const std::string& piece) {
    const std::string text = withoutSpaces(piece);
    ScriptArgument argument{.written = tinyutils::fixType(text)};
    if (text.starts_with('#') || text.starts_with('@')) {
        argument.source = text[0] == '#' ? ScriptArgument::Source::Variable : ScriptArgument::Source::Branch;
        argument.name = text.substr(1);
    }
    return argument;
}

ScriptBlock parseBlock(const Json& lines) {
    ScriptBlock block;
    for (const Json& line : lines) {
        block.push_back(ScriptLine::parse(json::toValue(line).text()));
    }
    return block;
}

}  // namespace

std::string withoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// "give: gold, 5" becomes the command "give" with two arguments. Only the first two parts around
// colons are read, so text after a second colon is ignored.
ScriptLine ScriptLine::parse(std::string_view text) {
    const auto parts = sptools::splitString(text, ":");
    if (parts.empty()) return {.endsBlock = true};

    ScriptLine line{.command = withoutSpaces(parts[0])};
    if (parts.size() > 1) {
        for (const std::string& piece : sptools::splitString(parts[1], ",")) {
            line.arguments.push_back(parseArgument(piece));
        }
    }
    return line;
}

std::optional<EventScript> EventScript::parse(std::string_view text) {
    const auto document = json::decode(text);
    if (!document || !document->is_object()) return std::nullopt;

    EventScript script;
    for (const auto& [key, entry] : document->items()) {
        if (entry.is_array()) {
            // A null entry is not stored at all, so its key counts as lacking and another script
            // can still supply it.
            script.entries.emplace(key, parseBlock(entry));
        } else if (!entry.is_null()) {
            script.entries.emplace(key, json::toValue(entry));
        }
    }
    return script;
}

const ScriptBlock* EventScript::block(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<ScriptBlock>(&found->second);
}

const Value* EventScript::value(std::string_view key) const {
    const auto found = entries.find(key);
    const Value* held = found == entries.end() ? nullptr : std::get_if<Value>(&found->second);
    return held && !held->isNone() ? held : nullptr;
}

// A key that both scripts have is replaced whole, so blocks are not joined here as they are in
// inherit.
void EventScript::include(const EventScript& other) {
    for (const auto& [key, entry] : other.entries) {
        entries.insert_or_assign(key, entry);
    }
}

void EventScript::inherit(const EventScript& other) {
    for (auto& [key, entry] : entries) {
        auto* own = std::get_if<ScriptBlock>(&entry);
        const ScriptBlock* inherited = other.block(key);
        // An own block of c and an inherited one of a, b become a, b, c. Where either side holds a
        // plain value, the own entry stays.
        if (own && inherited) own->insert(own->begin(), inherited->begin(), inherited->end());
    }
    // This has to follow the loop. Blocks copied over earlier would be found there as own blocks
    // and receive the same lines twice.
    override(other);
}

void EventScript::override(const EventScript& other) {
    // Inserting into a map leaves existing keys untouched, which is what lets the own entries win.
    entries.insert(other.entries.begin(), other.entries.end());
}

const ScriptBlock* CellScript::block(std::string_view key) const {
    // A variable of the cell hides a shared block of the same name, even when the variable holds
    // none.
    return variables.contains(key) ? nullptr : shared.block(key);
}

const Value* CellScript::value(std::string_view key) const {
    const auto own = variables.find(key);
    if (own == variables.end()) return shared.value(key);
    // A variable set to none hides the shared value instead of falling back on it.
    return own->second.isNone() ? nullptr : &own->second;
}

std::string CellScript::text(std::string_view key) const {
    const Value* held = value(key);
    return held ? held->text() : "";
}

}  // namespace velmora
