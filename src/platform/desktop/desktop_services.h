#pragma once

#include "platform/desktop/curl_network.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/sdl_glyphs.h"
#include "platform/desktop/sdl_images.h"
#include "platform/host.h"

namespace velmora {

/// What every host on a desktop has, with or without a window: files, the network, images and fonts.
struct DesktopServices {
    /// Also has a write past a limit on file sizes fail, for the whole process, rather than kill it.
    DesktopServices(const std::optional<Path>& data, const Path& resources);

    /// `web` stands in for the real network when it is given, and `phone` for what a desktop lacks.
    Host host(std::ostream& console, WallClock& clock, Device& device, WebTransport* web = nullptr,
              PhoneServices phone = {}) {
        return {.directories = folder.directories,
                .console = console,
                .wallClock = clock,
                .device = device,
                .web = web ? *web : network,
                .tcp = network,
                .images = images,
                .glyphs = glyphs,
                .phone = phone};
    }

    DataFolder folder;
    CurlNetwork network;
    SdlImages images;
    SdlGlyphs glyphs;
};

/// Reads a screen size such as "720x1280"; throws, saying what is expected, on anything else.
Size parseScreenSize(const std::string& text);

}  // namespace velmora
