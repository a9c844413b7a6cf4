/*
 * Reads and writes JSON and gives lenient access to its members. Text is measured for nesting
 * before it is parsed, and parse failures come back as discarded values instead of exceptions. The
 * typed getters all go through `field` and `toValue`, so a missing member, a null, a list and a
 * map all end in the caller's fallback.
 */
#include "core/json.h"

#include <nlohmann/json.hpp>

#include "platform/utf8.h"

namespace velmora::json {

namespace {

constexpr int INDENT = 2;
// Up to 2^53 a double holds every whole number exactly; beyond that, neighbouring whole numbers
// start to share one double.
constexpr double LARGEST_EXACT_WHOLE = 0x1p53;

/// Calls `visit` with the position of every byte that stands outside the strings of a JSON text.
template <typename Visit>
void forEachOutsideStrings(std::string_view text, Visit visit) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            inString = !inString;
        } else if (!inString) {
            visit(i);
        } else if (text[i] == '\\') {
            ++i;
        }
    }
}

// Counts brackets without recursion, so it can measure a text that would be too deep to parse or
// copy. `[{"a":[1]}]` gives 3, and brackets inside strings do not count.
int depthOf(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    forEachOutsideStrings(text, [&](std::size_t i) {
        if (text[i] == '[' || text[i] == '{') deepest = std::max(deepest, ++depth);
        if (text[i] == ']' || text[i] == '}') --depth;
    });
    return deepest;
}

// `{"a":"x,y","b":1}` is broken once, after the comma before "b"; the one inside the string stays
// as it is.
std::string breakAtCommas(std::string_view text) {
    std::string broken;
    std::size_t copied = 0;
    forEachOutsideStrings(text, [&](std::size_t i) {
        if (text[i] != ',') return;
        broken.append(text.substr(copied, i + 1 - copied)).append("\r\n");
        copied = i + 1;
    });
    return broken.append(text.substr(copied));
}

Json parse(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

Json fromNumber(double number) {
    // 3.0 is written as 3. NaN fails this comparison and falls through to the next check.
    if (std::abs(number) <= LARGEST_EXACT_WHOLE && number == std::floor(number)) return toInt64(number);
    // JSON has no form for these; they would be written as null and so be lost.
    if (std::isnan(number)) return 0;
    // An infinity becomes the largest finite double of its sign.
    return std::clamp(number, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

}  // namespace

std::optional<Json> decode(std::string_view text) {
    // This has to come before the parse, since the limit is there to keep deep values from being
    // built at all.
    if (depthOf(text) > MAX_DEPTH) return std::nullopt;
    Json decoded = parse(text);
    // Valid text is parsed once and left untouched. Only after a failure are the bytes passed
    // through the UTF-8 decoder, which replaces the bad ones; a plain syntax error fails again
    // here.
    if (decoded.is_discarded()) decoded = parse(utf8::encode(utf8::decode(text)));
    if (decoded.is_discarded()) return std::nullopt;
    // Json converts implicitly to and from many types, so the constructor is named outright
    // instead of leaving the choice to overload resolution.
    return std::optional<Json>(std::in_place, std::move(decoded));
}

std::string encode(const Json& value, Layout layout) {
    const int indent = layout == Layout::Indented ? INDENT : -1;
    std::string text = value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
    return layout == Layout::BrokenAtCommas ? breakAtCommas(text) : text;
}

Value toValue(const Json& value) {
    // Integers become doubles too, so one beyond 2^53 may lose its last digits.
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    return {};
}

Json fromValue(const Value& value) {
    if (value.isNumber()) return fromNumber(value.toNumber());
    if (value.isBool()) return value.toBool();
    if (value.isText()) return value.text();
    return nullptr;
}

// The result refers into `record` or to a shared null, so it must not be kept longer than `record`
// lives.
const Json& field(const Json& record, std::string_view name) {
    static const Json ABSENT;
    const auto member = record.find(name);
    return member == record.end() ? ABSENT : *member;
}

const Json& list(const Json& record, std::string_view name) {
    static const Json EMPTY = Json::array();
    const Json& member = field(record, name);
    return member.is_array() ? member : EMPTY;
}

const Json& map(const Json& record, std::string_view name) {
    static const Json EMPTY = Json::object();
    const Json& member = field(record, name);
    return member.is_object() ? member : EMPTY;
}

Value value(const Json& record, std::string_view name) {
    return toValue(field(record, name));
}

std::string text(const Json& record, std::string_view name, std::string_view fallback) {
    const Value member = value(record, name);
    return member.isNone() ? std::string(fallback) : member.text();
}

double number(const Json& record, std::string_view name, double fallback) {
    return value(record, name).toNumber(fallback);
}

int integer(const Json& record, std::string_view name, int fallback) {
    return value(record, name).toInt(fallback);
}

// A stored false is kept even when the fallback is true, because only an absent value takes the
// fallback.
bool flag(const Json& record, std::string_view name, bool fallback) {
    const Value member = value(record, name);
    return member.isNone() ? fallback : member.toBool();
}

}  // namespace velmora::json
