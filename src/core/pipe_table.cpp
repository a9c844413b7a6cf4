#include "core/pipe_table.h"

#include <algorithm>
#include <cmath>

#include "core/sptools_text.h"

namespace velmora {

namespace {

Value asKey(const Value& key) {
    const auto number = key.number();
    return number && std::isfinite(*number) ? Value(*number) : Value(key.text());
}

/// The pieces between the colons of each part: none for an empty part, one for a list element.
std::vector<std::vector<std::string>> splitParts(std::string_view text) {
    std::vector<std::vector<std::string>> parts;
    for (const std::string& part : sptools::splitString(text, "|")) {
        parts.push_back(sptools::splitString(part, ":", 2));
    }
    return parts;
}

}  // namespace

PipeTable::PipeTable(std::initializer_list<Entry> initial) {
    for (const auto& [key, value] : initial) {
        set(key, value);
    }
}

const Value& PipeTable::operator[](const Value& key) const {
    static const Value NONE;
    const auto found = positions.find(asKey(key));
    return found == positions.end() ? NONE : entries[found->second].value;
}

void PipeTable::set(const Value& key, Value value) {
    if (value.isNone()) return erase(key);
    const auto [place, isNew] = positions.try_emplace(asKey(key), entries.size());
    if (isNew) entries.push_back({place->first, {}});
    entries[place->second].value = std::move(value);
    extendList();
}

void PipeTable::erase(const Value& key) {
    const auto removed = positions.extract(asKey(key));
    if (!removed) return;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
    for (auto& [other, position] : positions) {
        if (position > removed.mapped()) --position;
    }
    listLength = 0;
    extendList();
}

void PipeTable::extendList() {
    while (positions.contains(listLength + 1)) {
        ++listLength;
    }
}

std::vector<Value> PipeTable::list() const {
    std::vector<Value> elements;
    for (int i = 1; i <= listLength; ++i) {
        elements.push_back((*this)[i]);
    }
    return elements;
}

std::vector<std::string> PipeTable::texts() const {
    std::vector<std::string> elements;
    std::ranges::transform(list(), std::back_inserter(elements), &Value::text);
    return elements;
}

bool PipeTable::operator==(const PipeTable& other) const {
    const auto isShared = [&](const Entry& entry) { return other[entry.key] == entry.value; };
    return size() == other.size() && std::ranges::all_of(entries, isShared);
}

PipeTable tinyutils::parseTable(std::string_view text) {
    PipeTable table;
    for (const auto& pieces : splitParts(text)) {
        if (pieces.empty()) continue;
        Value value = fixType(pieces.back());
        if (pieces.size() > 1) {
            table.set(pieces.front(), std::move(value));
        } else if (!value.isBool()) {
            table.append(std::move(value));
        }
    }
    return table;
}

std::vector<Value> tinyutils::parseKeyList(std::string_view text) {
    std::vector<Value> keys;
    for (const auto& pieces : splitParts(text)) {
        if (pieces.size() < 2) break;
        keys.push_back(asKey(pieces.front()));
    }
    return keys;
}

std::string tinyutils::table2Str(const PipeTable& table) {
    std::string text;
    for (const auto& [key, value] : table) {
        text += key.text() + ':' + value.text() + '|';
    }
    return text;
}

Value tinyutils::fixType(std::string_view text) {
    if (const auto number = textToNumber(text)) return *number;
    if (const auto flag = sptools::stringToBool(text)) return *flag;
    return text;
}

}  // namespace velmora
