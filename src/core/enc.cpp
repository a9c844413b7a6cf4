#include "core/enc.h"

#include "core/build_settings.h"

namespace velmora::enc {

namespace {

constexpr std::string_view MARKER = "nz";
constexpr std::string_view KEY = build_settings::SCRAMBLE_KEY;
static_assert(!KEY.empty(), "VELMORA_SCRAMBLE_KEY must not be empty");

/// What is added to the nth byte, counted from 1. The key skips one place after each of its rounds.
int shiftAt(std::size_t n) {
    const auto keyByte = static_cast<unsigned char>(KEY[(n + n / KEY.size() - 1) % KEY.size()]);
    return keyByte + build_settings::SCRAMBLE_ADDEND;
}

}  // namespace

std::string encode(std::string_view text, bool reverse) {
    std::string result(text);
    const int direction = reverse ? -1 : 1;
    std::size_t n = 0;
    for (char& byte : result) {
        byte = static_cast<char>(byte + direction * shiftAt(++n));
    }
    return result;
}

std::string decode(std::string_view text) {
    return encode(text, true);
}

std::string toStored(std::string_view text) {
    return std::string(MARKER) + encode(text);
}

std::string fromStored(std::string_view stored) {
    return stored.starts_with(MARKER) ? decode(stored.substr(MARKER.size())) : std::string(stored);
}

}  // namespace velmora::enc
