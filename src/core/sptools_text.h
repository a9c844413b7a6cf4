#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Splitting, testing and formatting texts.
namespace velmora::sptools {

/// The pieces between separators, the one after the last included; what lies beyond `max` pieces is dropped.
/// The empty text and a single blank have no pieces. The empty separator gives the bytes. A `max` below 1 is
/// none.
std::vector<std::string> splitString(std::string_view text, std::string_view separator, int max = 0);
/// Never drops text: the last of `max` pieces holds the rest. Only the empty separator gives no pieces.
std::vector<std::string> split(std::string_view separator, std::string_view text,
                               std::optional<int> max = {});
/// The pieces between the matches of a regular expression, empty ones included.
std::vector<std::string> splitAtPattern(std::string_view text, const std::string& pattern);

bool beginWith(std::string_view text, std::string_view prefix);
bool endWith(std::string_view text, std::string_view suffix);
/// What follows as many bytes as the prefix has.
std::string getSuffix(std::string_view text, std::string_view prefix);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Only the letters A to Z change.
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);

/// Rounded down and grouped in thousands: "1,000,000".
std::string formatNumber(double n);
/// Grouped in thousands, with its fraction: "-1,000,000.25".
std::string comma_value(double n);
/// "1st", "22nd", "111th"; "-" for 0.
std::string formatRanking(int n, bool withSeparators = false);
/// "4.4.2" gives 4.42. A piece that is no number counts as 0.
double dotVertoNumber(std::string_view version, double base = 10);

/// "true" and "false" in any case.
std::optional<bool> stringToBool(std::string_view text);
std::string boolToString(bool value);

/// The display width, in which a character of several bytes counts 2.
int sb_strlen(std::string_view text);
/// The leading characters, taken while their width is below `width`.
std::string sb_strcut(std::string_view text, int width);
/// Cuts a text that is wider than `width` and ends it with "...".
std::string fixString(std::string_view text, int width);

}  // namespace velmora::sptools
