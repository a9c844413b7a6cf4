#include "core/sptools_codecs.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <sstream>

#include "core/sptools_text.h"

namespace velmora::sptools {

namespace {

constexpr std::size_t EQUIPMENT_KEY_LENGTH = 2;

std::string hexOf(char byte) {
    return fmt::format("{:02X}", static_cast<unsigned char>(byte));
}

/// The byte that the first two characters spell in hexadecimal.
std::optional<char> leadingByte(std::string_view hex) {
    if (hex.size() < 2) return std::nullopt;
    unsigned char byte = 0;
    const char* end = hex.data() + 2;
    if (std::from_chars(hex.data(), end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::optional<KeyValue> splitPair(std::string_view piece) {
    auto sides = split(":", piece, 2);
    if (sides.size() < 2) return std::nullopt;
    return KeyValue{std::move(sides[0]), std::move(sides[1])};
}

/// The first key=value in a word. A key holds neither "=" nor "^", and neither side is empty.
std::optional<KeyValue> findAssignment(const std::string& word) {
    std::size_t keyStart = 0;
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        if (word[i] == '=' && i > keyStart)
            return KeyValue{word.substr(keyStart, i - keyStart), word.substr(i + 1)};
        if (word[i] == '=' || word[i] == '^') keyStart = i + 1;
    }
    return std::nullopt;
}

}  // namespace

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool special = c == '&' || c == '=' || c == '+' || c == ' ';
        escaped +=
            special || std::iscntrl(static_cast<unsigned char>(c)) ? '%' + hexOf(c) : std::string(1, c);
    }
    return escaped;
}

std::string escapeall(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += '%' + hexOf(c);
    }
    return escaped;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto byte = text[i] == '%' ? leadingByte(text.substr(i + 1)) : std::nullopt) {
            plain += *byte;
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string HextoStr(std::string_view hex) {
    std::string text;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        if (const auto byte = leadingByte(hex.substr(i))) text += *byte;
    }
    return text;
}

std::string StrtoHex(std::string_view text) {
    std::string hex;
    for (const char byte : text) {
        hex += hexOf(byte);
    }
    return hex;
}

std::string Encrypt(std::string_view key, std::string_view text) {
    std::string mixed(text);
    for (std::size_t i = 0; i < mixed.size() && !key.empty(); ++i) {
        mixed[i] ^= key[i % key.size()];
    }
    return StrtoHex(mixed);
}

TextMap TQLoadString(std::string_view text) {
    TextMap table;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (const auto pair = findAssignment(word)) table[pair->key] = pair->value;
    }
    return table;
}

TextMap decodeTable(std::string_view text) {
    TextMap table;
    for (const auto& pair : decodeTable2(text)) {
        if (pair) table[pair->key] = pair->value;
    }
    return table;
}

std::vector<std::optional<KeyValue>> decodeTable2(std::string_view text) {
    std::vector<std::optional<KeyValue>> pairs;
    for (const std::string& piece : split(",", text)) {
        pairs.push_back(splitPair(piece));
    }
    return pairs;
}

TextMap decodeEquipeditemTable(std::string_view text) {
    TextMap table;
    for (const std::string& piece : split(",", text)) {
        const KeyValue pair =
            splitPair(piece).value_or(KeyValue{piece.substr(0, EQUIPMENT_KEY_LENGTH), piece});
        table[pair.key] = pair.value;
    }
    return table;
}

std::string encodeEquipeditem(const TextMap& table) {
    std::vector<std::string_view> values;
    for (const auto& [key, value] : table) {
        values.emplace_back(value);
    }
    return fmt::to_string(fmt::join(values, ","));
}

}  // namespace velmora::sptools
