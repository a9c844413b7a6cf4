#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// What a device says about itself.
struct DeviceFacts {
    std::string deviceId = "scripted-device";
    std::string environment = "simulator";  ///< "simulator" or "device".
    std::string platformName = "Linux";     ///< Also "iPhone OS", "iOS", "Android", "Win".
    std::string platformVersion = "1.0";
    std::string model = "Desktop";
    std::string architecture = "x86_64";
    std::string language = "en";       ///< With its region or script when that matters: "zh-CN", "zh-TW".
    std::string targetStore = "none";  ///< The store that the build is for: "apple", "google".
    double widthInInches = 0;          ///< Of the display; 0 when unknown.
    double heightInInches = 0;
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    DeviceFacts facts;
    int badgeNumber = 0;  ///< The number on the application's icon.
    bool statusBarHidden = false;

    /// Opens a web or mail link in another application. Links of any other kind are refused.
    bool openUrl(std::string_view url);
    /// Bytes of memory that the game holds.
    virtual std::size_t memoryInUse() const = 0;

protected:
    virtual bool launch(const std::string& url) = 0;
};

/// A device whose facts are set by hand and which only notes the links that it is given.
class ScriptedDevice final : public Device {
public:
    std::vector<std::string> openedUrls;
    std::size_t memory = 0;

    std::size_t memoryInUse() const override { return memory; }

private:
    bool launch(const std::string& url) override;
};

}  // namespace velmora
