#pragma once

#include <string>
#include <string_view>

/// The byte scrambler. It keeps stored files from being read as plain text; it is not encryption.
namespace velmora::enc {

std::string encode(std::string_view text, bool reverse = false);
std::string decode(std::string_view text);

/// The stored form of a scrambled text: the marker "nz", then the text encoded.
std::string toStored(std::string_view text);
/// The plain text of a stored file, which may or may not be scrambled.
std::string fromStored(std::string_view stored);

}  // namespace velmora::enc
