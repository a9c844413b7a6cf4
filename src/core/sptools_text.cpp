/*
 * Splits, replaces, formats and measures texts, with no state kept between calls. splitString and
 * replaceAll build on split, the number formatters share the digit grouping, and the width
 * functions share the character sizes read from a UTF-8 lead byte. Lengths are in bytes, except
 * for the widths, which count columns.
 */
#include "core/sptools_text.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "core/number.h"

namespace velmora::sptools {

namespace {

constexpr std::size_t DIGITS_IN_GROUP = 3;

// Works leftwards from the end of the whole part, so the positions still to come stay valid:
// "-1234567.5" becomes "-1234,567.5", then "-1,234,567.5". The strict comparison keeps a comma
// from landing before the first digit.
std::string groupThousands(std::string number) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());
    while (end > first + DIGITS_IN_GROUP) {
        end -= DIGITS_IN_GROUP;
        number.insert(end, 1, ',');
    }
    return number;
}

std::string_view ordinalSuffix(int n) {
    // The remainder is taken before abs, which would overflow on the lowest int. 111 leaves 11,
    // which takes "th".
    const int lastTwo = std::abs(n % 100);
    if (lastTwo / 10 == 1) return "th";
    switch (lastTwo % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

/// The room that one character takes in a text and on the screen.
struct CharacterSize {
    std::size_t bytes;
    int width;
};

// The unsigned parameter makes bytes from 0x80 up compare as large numbers. A stray continuation
// byte counts as one byte of width 1.
CharacterSize measure(unsigned char lead) {
    if (lead >= 0xF0) return {4, 2};
    if (lead >= 0xE0) return {3, 2};
    if (lead >= 0xC0) return {2, 2};
    return {1, 1};
}

}  // namespace

std::vector<std::string> splitString(std::string_view text, std::string_view separator, int max) {
    if (text.empty() || text == " ") return {};
    std::vector<std::string> pieces = split(separator, text);
    if (separator.empty()) {
        for (const char byte : text) {
            pieces.emplace_back(1, byte);
        }
    }
    // Cut only after splitting: "a,b,c" with 2 gives "a" and "b", where split would give "a" and
    // "b,c".
    if (max > 0 && std::ssize(pieces) > max) pieces.resize(max);
    return pieces;
}

std::vector<std::string> split(std::string_view separator, std::string_view text, std::optional<int> max) {
    if (separator.empty()) return {};
    std::vector<std::string> pieces;
    // One place is kept for the rest, so a max of 1 or less makes no cut and gives the whole text.
    while (!max || std::ssize(pieces) + 1 < *max) {
        const auto found = text.find(separator);
        if (found == text.npos) break;
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

bool beginWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool endWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::string getSuffix(std::string_view text, std::string_view prefix) {
    // The min keeps substr from throwing when the prefix is longer than the text.
    return std::string(text.substr(std::min(prefix.size(), text.size())));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // split would give no pieces here, and the text would be lost.
    if (from.empty()) return std::string(text);
    return fmt::to_string(fmt::join(split(from, text), to));
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return upper;
}

std::string formatNumber(double n) {
    return groupThousands(std::to_string(toInt64(std::floor(n))));
}

std::string comma_value(double n) {
    return groupThousands(numberToText(n));
}

std::string formatRanking(int n, bool withSeparators) {
    if (n == 0) return "-";
    return (withSeparators ? formatNumber(n) : std::to_string(n)).append(ordinalSuffix(n));
}

double dotVertoNumber(std::string_view version, double base) {
    std::string digits(version);
    std::erase_if(digits, [](unsigned char c) {
        return std::isalpha(c) ||
               std::string_view("-_ ()").find(static_cast<char>(c)) != std::string_view::npos;
    });
    const auto pieces = split(".", digits);
    double number = 0;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        // Runs back to front: "4.4.2" goes 2, 4.2, 4.42. A piece that reaches the base carries
        // over: "1.10" gives 2 with base 10 and 1.1 with base 100.
        number = number / base + textToNumber(*piece).value_or(0);
    }
    return number;
}

std::optional<bool> stringToBool(std::string_view text) {
    const std::string lower = lowerCase(text);
    if (lower != "true" && lower != "false") return std::nullopt;
    return lower == "true";
}

std::string boolToString(bool value) {
    return value ? "true" : "false";
}

int sb_strlen(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); i += measure(text[i]).bytes) {
        width += measure(text[i]).width;
    }
    return width;
}

std::string sb_strcut(std::string_view text, int width) {
    std::size_t end = 0;
    // The width is tested before each character, so the last one may overshoot: a width of 3 takes
    // two characters of width 2.
    for (int taken = 0; taken < width && end < text.size(); end += measure(text[end]).bytes) {
        taken += measure(text[end]).width;
    }
    // A character broken off at the end of the text can push the end past it; substr clamps the
    // count.
    return std::string(text.substr(0, end));
}

std::string fixString(std::string_view text, int width) {
    // The dots come on top of the width: "abcdef" at 3 gives "abc...".
    return sb_strlen(text) <= width ? std::string(text) : sb_strcut(text, width) + "...";
}

}  // namespace velmora::sptools
