#include "platform/desktop/desktop_services.h"

#include <csignal>
#include <sstream>

namespace velmora {

DesktopServices::DesktopServices(const std::optional<Path>& data, const Path& resources)
    : folder(data, resources) {
    // Past a quota's limit on file sizes the system kills by default; ignored, the write fails with EFBIG, so
    // a save tells the player and keeps the old file.
    std::signal(SIGXFSZ, SIG_IGN);
}

Size parseScreenSize(const std::string& text) {
    constexpr int SMALLEST = 100;
    constexpr int LARGEST = 8192;
    constexpr int MOST_OBLONG = 4;

    int width = 0;
    int height = 0;
    char cross = 0;
    std::istringstream words(text);
    words >> width >> cross >> height;
    const auto [shorter, longer] = std::minmax(width, height);
    if (!words.eof() || cross != 'x' || shorter < SMALLEST || longer > LARGEST ||
        longer > shorter * MOST_OBLONG) {
        throw std::invalid_argument("'" + text + "' is not a screen size such as 720x1280");
    }
    return {1.0 * width, 1.0 * height};
}

}  // namespace velmora
