#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The shortest form with at most 14 significant digits: "3", "2.5", "1e+15".
std::string numberToText(double number);

/// Reads a text that is one finite number in full, blanks around it allowed: "12", " -.5 ", "1e3", "0x1A".
std::optional<double> textToNumber(std::string_view text);

/// These cut the fraction off and stop at the type's limits; not-a-number gives 0.
int toInt(double number);
std::int64_t toInt64(double number);

}  // namespace velmora
