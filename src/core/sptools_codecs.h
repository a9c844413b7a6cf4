#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Escapes, hexadecimal, and small key-value texts.
namespace velmora::sptools {

using TextMap = std::map<std::string, std::string>;

/// One "key:value" piece of a text.
struct KeyValue {
    std::string key;
    std::string value;

    bool operator==(const KeyValue&) const = default;
};

/// Escapes only "&", "=", "+", blanks and control bytes. For a value in a query use `percentEncode`.
std::string escape(std::string_view text);
std::string escapeall(std::string_view text);
/// Reads "+" as a blank and "%" with two hexadecimal digits as that byte.
std::string unescape(std::string_view text);

/// Pairs that are not hexadecimal, and a final single digit, are left out.
std::string HextoStr(std::string_view hex);
std::string StrtoHex(std::string_view text);
/// Exclusive or with the repeated key, in hexadecimal. An empty key changes no byte.
std::string Encrypt(std::string_view key, std::string_view text);

/// Every key=value of a text, with white space between them.
TextMap TQLoadString(std::string_view text);
/// "a:1,b:2"; pieces without ":" are ignored.
TextMap decodeTable(std::string_view text);
/// Piece by piece; none for a piece without ":".
std::vector<std::optional<KeyValue>> decodeTable2(std::string_view text);
/// As `decodeTable`, but a piece without ":" is kept whole under its first two bytes.
TextMap decodeEquipeditemTable(std::string_view text);
/// The values, joined by ",".
std::string encodeEquipeditem(const TextMap& table);

}  // namespace velmora::sptools
