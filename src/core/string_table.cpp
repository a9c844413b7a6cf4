/*
 * Loads the strings of one language and looks them up with their placeholders filled in. choose
 * sets the files, and load merges them into one map, which getString searches through find. find
 * returns a view into that map, which holds until the next load, and fill copies from it into the
 * text handed out.
 */
#include "core/string_table.h"

#include <nlohmann/json.hpp>

#include "core/mgr_res.h"
#include "core/sptools_text.h"
#include "platform/missing.h"

namespace velmora {

namespace {

constexpr std::size_t NUMBERED_PLACEHOLDERS = 9;

/// One pass, so that braces inside a value are never taken for a placeholder.
std::string fill(std::string_view text, const NamedValues& values) {
    std::string filled;
    for (auto close = text.find('}'); close != text.npos; close = text.find('}')) {
        // The last "{" before the "}" counts, so "{{1}" keeps its first brace. A placeholder
        // without a value stays as it is.
        const auto open = text.rfind('{', close);
        const auto found =
            open == text.npos ? values.end() : values.find(text.substr(open + 1, close - open - 1));
        if (found == values.end() || found->second.isNone()) {
            filled.append(text.substr(0, close + 1));
        } else {
            filled.append(text.substr(0, open)).append(found->second.text());
        }
        // With 1 as "{2}" and 2 as "x", "{1}{2}" gives "{2}x".
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

}  // namespace

StringKey StringKey::forCount(std::string key, const Value& count) {
    StringKey counted(std::move(key));
    counted.one = count.number() == 1;
    return counted;
}

void StringTable::choose(std::string code, std::vector<std::string> resourceNames) {
    language = std::move(code);
    files = std::move(resourceNames);
    load();
}

void StringTable::load() {
    strings.clear();
    for (const std::string& file : files) {
        const auto table = mgr_res.readObjfromFile(file);
        if (!table || !table->is_object()) continue;
        for (const auto& [key, text] : table->items()) {
            // A later file overrides an earlier one on the same key; values that are not texts are
            // skipped.
            if (text.is_string()) strings[key] = sptools::replaceAll(text.get<std::string>(), "<br>", "\n");
        }
    }
}

std::string StringTable::getString(const StringKey& key, const std::vector<Value>& values) const {
    NamedValues numbered;
    for (std::size_t i = 0; i < std::min(values.size(), NUMBERED_PLACEHOLDERS); ++i) {
        // values[0] fills {1}; values after the ninth are ignored.
        numbered[std::to_string(i + 1)] = values[i];
    }
    return getString(key, numbered);
}

std::string StringTable::getString(const StringKey& key, const NamedValues& values) const {
    return fill(find(key), values);
}

std::string_view StringTable::find(const StringKey& key) const {
    // For a count of 1, each choice tries its special form and then its plain one before the next
    // choice gets a turn.
    for (const std::string& choice : key.choices) {
        if (key.one) {
            const auto one = strings.find(choice + std::string(StringKey::FORM_FOR_ONE));
            if (one != strings.end()) return one->second;
        }
        if (const auto found = strings.find(choice); found != strings.end()) return found->second;
    }
    // Only the first choice is reported, and the caller gets an empty text.
    if (!key.choices.empty()) missing.report("string", key.choices.front());
    return {};
}

}  // namespace velmora
