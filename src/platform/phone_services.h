#pragma once

namespace velmora {

class Analytics;
class BannerService;
class GameNetwork;
class NativePlugin;
class PhotoPlugin;
class ScreenCapture;
class ShareSheets;
class SocialLogin;
class StoreService;

/// The services that only a phone has; each is null where there is none. They call back on the game's thread,
/// between frames, and never from inside a call to them.
struct PhoneServices {
    StoreService* store = nullptr;
    NativePlugin* plugin = nullptr;
    BannerService* banners = nullptr;
    SocialLogin* facebook = nullptr;
    GameNetwork* gameNetwork = nullptr;
    ShareSheets* sheets = nullptr;
    PhotoPlugin* instagram = nullptr;
    ScreenCapture* capture = nullptr;
    Analytics* analytics = nullptr;
};

}  // namespace velmora
