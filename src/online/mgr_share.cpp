/*
 * Shares a picture, link and text through Facebook, mail, Instagram or Twitter. `share` wraps the
 * caller's callbacks into one `onEnded`, and the method for the chosen service passes it the
 * outcome, directly or through a short timer. That closure lifts the touch blocker, logs a success
 * that has parameters, and calls the caller, in this order. `canShare` tells which services to
 * offer, but `share` does not ask it.
 */
#include "online/mgr_share.h"

#include <fmt/format.h>

#include "core/core.h"
#include "core/sptools_system.h"
#include "online/callbacks.h"
#include "online/mgr_facebook.h"
#include "platform/display/shapes.h"

namespace velmora {

namespace {

constexpr Millis REPORT_DELAY = 50ms;
constexpr Color SHARE_BLOCKER_COLOR = BLACK.withAlpha(0.1);
constexpr double FIRST_SYSTEM_WITH_TWITTER = 5;
constexpr int LOWEST_CACHE_BUSTER = 10;
constexpr int HIGHEST_CACHE_BUSTER = 20;

}  // namespace

std::string_view nameOf(ShareService service) {
    // In the order of `ShareService`, whose value is the index: `Twitter` is 3 and gives
    // "twitter". A new service needs its name here, or `at` throws.
    constexpr std::array NAMES{"facebook", "email", "instagram", "twitter"};
    return NAMES.at(static_cast<std::size_t>(service));
}

ShareManager::ShareManager(Core& core, FacebookManager& mgr_facebook)
    : lifetime(core.lifetime.child()), core(core), mgr_facebook(mgr_facebook) {}

void ShareManager::share(const Lifetime& owner, ShareService service, const ShareContent& content,
                         std::optional<Analytics::Parameters> eventParameters, Callback onSucceeded,
                         Callback onFailed) {
    // Only the caller's callbacks are tied to `owner`. The rest belongs to this manager, so the
    // blocker goes and a success is logged even when the screen that asked has ended.
    const OnEnded onEnded = [this, service, parameters = std::move(eventParameters),
                             onSucceeded = ownedBy(owner, std::move(onSucceeded)),
                             onFailed = ownedBy(owner, std::move(onFailed))](bool succeeded) {
        endShare();
        if (!succeeded) return onFailed();
        if (parameters) logShare(service, *parameters);
        onSucceeded();
    };
    switch (service) {
        case ShareService::Facebook:
            return shareByFacebook(content, onEnded);
        case ShareService::Email:
            return shareByMail(content, onEnded);
        case ShareService::Instagram:
            return shareByInstagram(content, onEnded);
        case ShareService::Twitter:
            return shareByTwitter(content, onEnded);
    }
}

void ShareManager::shareByFacebook(const ShareContent& content, const OnEnded& onEnded) {
    const WallPost post{.link = content.link,
                        .picture = getImageRes(ShareService::Facebook, content.image),
                        .name = content.title,
                        .caption = content.message,
                        .description = " "};
    // If another Facebook post is under way, this one is dropped and `onEnded` never runs.
    mgr_facebook.postToWallDialog(
        lifetime, post, [onEnded] { onEnded(true); }, [onEnded] { onEnded(false); });
}

void ShareManager::shareByMail(const ShareContent& content, const OnEnded& onEnded) {
    ShareSheets* sheets = core.engine.host.phone.sheets;
    if (!sheets) return endSoon(onEnded, false);
    // Without a message the body stays empty, and the link is left out too.
    const std::string body = content.message.empty() ? "" : content.message + '\n' + content.link;
    sheets->showMail({content.title, body, mailAttachment(content.image)});
    endSoon(onEnded, true);  // The sheet never says whether the mail was sent.
}

void ShareManager::shareByInstagram(const ShareContent& content, const OnEnded& onEnded) {
    loadInstagram();
    beginShare();
    // The plug-in answers at once, but the blocker stays until the timer runs `onEnded`. Where
    // `loadInstagram` found no plug-in, this is a failure.
    endSoon(onEnded,
            instagram && instagram->share({resourcePath(content.image), content.message, content.link}));
}

void ShareManager::shareByTwitter(const ShareContent& content, const OnEnded& onEnded) {
    ShareSheets* sheets = core.engine.host.phone.sheets;
    if (!sheets) return endSoon(onEnded, false);
    if (!sptools::isSimulator(core)) beginShare();
    sheets->showTwitter({resourcePath(content.image), content.message, content.link},
                        lifetime.guard([this, onEnded](bool sent) { endSoon(onEnded, sent); }));
}

void ShareManager::endSoon(const OnEnded& onEnded, bool succeeded) {
    lifetime.after(REPORT_DELAY, [onEnded, succeeded] { onEnded(succeeded); });
}

void ShareManager::logShare(ShareService service, Analytics::Parameters parameters) {
    parameters["platform"] = nameOf(service);
    if (Analytics* analytics = core.engine.host.phone.analytics) analytics->logEvent("share", parameters);
}

std::optional<Path> ShareManager::resourcePath(const std::string& image) const {
    if (image.empty()) return std::nullopt;
    return core.engine.host.directories.pathFor(ResourceManager::getFileName(image));
}

std::optional<Path> ShareManager::mailAttachment(const std::string& image) const {
    if (!sptools::isAndroid(core)) return resourcePath(image);

    // Android's mail application cannot read the game's resources, and there the picture ships as ".txt".
    const auto source = resourcePath(image + ".txt");
    auto copy = core.engine.host.directories.pathFor(image, Directory::Documents);
    if (!source || !copy) return std::nullopt;
    // The image's name may contain a folder, as in "img/a.png", which has to exist before the
    // copy. An error is passed over here because `copyFile` fails without the folder, and the mail
    // then goes without a picture.
    std::error_code ignored;
    std::filesystem::create_directories(copy->parent_path(), ignored);
    return sptools::copyFile(*source, *copy) ? copy : std::nullopt;
}

// Facebook and mail are offered without a look at the device, so `share` can still fail for them.
bool ShareManager::canShare(ShareService service) const {
    if (service == ShareService::Facebook || service == ShareService::Email) return true;
    if (sptools::isAndroid(core)) return false;
    if (service == ShareService::Instagram) return core.cfg.enabledInstagram;
    return sptools::dotVertoNumber(core.engine.host.device.facts.platformVersion) >=
           FIRST_SYSTEM_WITH_TWITTER;
}

std::string ShareManager::getImageRes(ShareService service, const std::string& image) {
    if (service != ShareService::Facebook) return '/' + ResourceManager::getFileName(image);
    // The version and a random number are joined without a separator: with version "1.2" and 14
    // drawn, "a.png" becomes "a.png?1.214" after the base address. The changing query helps to
    // keep an old cached picture from being served.
    return fmt::format("{}{}?{}{}", core.cfg.shareImageUrl, image, core.cfg.ver,
                       core.engine.random.between(LOWEST_CACHE_BUSTER, HIGHEST_CACHE_BUSTER));
}

void ShareManager::loadInstagram() {
    if (sptools::isRealiOS(core)) instagram = core.engine.host.phone.instagram;
}

void ShareManager::beginShare() {
    // A second call adds no second shield, as `blocker` can hold and remove just one.
    if (!blocker) blocker = core.engine.display.stage().add<TouchShield>(SHARE_BLOCKER_COLOR);
}

void ShareManager::endShare() {
    blocker.remove();
}

}  // namespace velmora
