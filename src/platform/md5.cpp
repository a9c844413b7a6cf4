/*
 * Hands the bytes to the system's MD5Data, which writes the digits and a closing null into a local
 * buffer.
 */
#include "platform/md5.h"

#include <md5.h>

#include <array>

namespace velmora {

std::string md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
    return digits.data();
}

}  // namespace velmora
