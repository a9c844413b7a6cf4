#pragma once

#include <sys/types.h>

#include "platform/device.h"
#include "platform/files.h"

namespace velmora {

/// This computer. Its id is made up on the first start and kept beside the player's documents.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const Directories& directories);

    std::size_t memoryInUse() const override;

private:
    bool launch(const std::string& url) override;

    std::vector<pid_t> openers;
};

/// The device's language for a POSIX locale: "zh_TW.UTF-8" gives "zh-TW".
std::string languageOfLocale(std::string_view locale);
/// The device's language, from the locale that the environment names.
std::string localeLanguage();

}  // namespace velmora
