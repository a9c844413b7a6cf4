/*
 * Checks links before launching them, so that openUrl passes on only the listed schemes, and
 * nothing with control characters.
 */
#include "platform/device.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velmora {

namespace {

constexpr std::array<std::string_view, 3> OPENABLE_SCHEMES{"http://", "https://", "mailto:"};

bool isOpenable(std::string_view url) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const auto leads = [&](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
    };
    return std::ranges::any_of(OPENABLE_SCHEMES, leads) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

bool Device::openUrl(std::string_view url) {
    return isOpenable(url) && launch(std::string(url));
}

bool ScriptedDevice::launch(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

}  // namespace velmora
