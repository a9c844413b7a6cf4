#include "core/number.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr std::string_view BLANKS = " \t\n\v\f\r";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::optional<double> readWhole(std::string_view digits, std::chars_format format) {
    double number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, format);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<double> readUnsigned(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        if (!std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); })) return std::nullopt;
        return readWhole(text, std::chars_format::hex);
    }
    // The library would also take "inf", "nan" and a second sign.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;
    return readWhole(text, std::chars_format::general);
}

template <typename Whole>
Whole saturate(double number) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(number)) return 0;
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Whole>(number);
}

}  // namespace

std::string numberToText(double number) {
    return number == 0 ? "0" : fmt::format("{:.14g}", number);  // Never "-0".
}

std::optional<double> textToNumber(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const auto number = readUnsigned(text);
    return number && negative ? -*number : number;
}

int toInt(double number) {
    return saturate<int>(number);
}

std::int64_t toInt64(double number) {
    return saturate<std::int64_t>(number);
}

}  // namespace velmora
