#pragma once

#include <string>
#include <string_view>

namespace velmora::utf8 {

inline constexpr char32_t REPLACEMENT = U'\uFFFD';

/// The characters of a text; each byte that fits no character becomes `REPLACEMENT`.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

}  // namespace velmora::utf8
