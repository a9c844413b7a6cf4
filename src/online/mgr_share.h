#pragma once

#include "platform/display/display_object.h"
#include "platform/sharing.h"

namespace velmora {

class Core;
class FacebookManager;

enum class ShareService { Facebook, Email, Instagram, Twitter };

/// "facebook", "email", "instagram" or "twitter".
std::string_view nameOf(ShareService service);

/// What the player shares.
struct ShareContent {
    std::string link;
    std::string image;  ///< A file below "res/".
    std::string title;
    std::string message;
};

/// Shares a picture and a link. A service that the device lacks fails.
class ShareManager {
public:
    using Callback = std::function<void()>;

    ShareManager(Core& core, FacebookManager& mgr_facebook);

    /// With `eventParameters`, a success is counted as the analytics event "share".
    void share(const Lifetime& owner, ShareService service, const ShareContent& content,
               std::optional<Analytics::Parameters> eventParameters = {}, Callback onSucceeded = {},
               Callback onFailed = {});
    bool canShare(ShareService service) const;
    /// An address for Facebook, and a resource path for the others.
    std::string getImageRes(ShareService service, const std::string& image);

    void loadInstagram();
    /// Keeps touches from the game until `endShare`.
    void beginShare();
    void endShare();

private:
    using OnEnded = std::function<void(bool succeeded)>;

    void shareByFacebook(const ShareContent& content, const OnEnded& onEnded);
    void shareByMail(const ShareContent& content, const OnEnded& onEnded);
    void shareByInstagram(const ShareContent& content, const OnEnded& onEnded);
    void shareByTwitter(const ShareContent& content, const OnEnded& onEnded);
    void endSoon(const OnEnded& onEnded, bool succeeded);
    void logShare(ShareService service, Analytics::Parameters parameters);
    std::optional<Path> resourcePath(const std::string& image) const;
    std::optional<Path> mailAttachment(const std::string& image) const;

    Lifetime lifetime;
    Core& core;
    FacebookManager& mgr_facebook;
    PhotoPlugin* instagram = nullptr;
    Handle<DisplayObject> blocker;
};

}  // namespace velmora
