#pragma once

#include <iosfwd>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/phone_services.h"

namespace velmora {

class AudioOutput;
class Device;
class GlyphSource;
class ImageCodec;
class TcpClient;
class WebTransport;

/// Everything outside the game, handed in so that a window, the driver or a test can each supply its own.
struct Host {
    Directories directories;
    std::ostream& console;
    WallClock& wallClock;
    Device& device;
    WebTransport& web;
    TcpClient& tcp;
    ImageCodec& images;
    GlyphSource& glyphs;
    AudioOutput* audio = nullptr;  ///< Null: the game runs silent.
    PhoneServices phone;
};

}  // namespace velmora
