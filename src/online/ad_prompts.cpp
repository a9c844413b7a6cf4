/*
 * Shows two alerts built from settings, one with a link and one that invites the player to share a
 * picture. Both stay silent when the settings they need are absent, and both leave a mark in the
 * settings that stops them from repeating. An accepted invitation goes through shareAfterPause,
 * which waits, sets the mark and hands the post to the plug-in. Alerts and the pause run on this
 * object's own lifetime, while the caller's callback is tied to the owner passed in.
 */
#include "online/ad_prompts.h"

#include "core/core.h"
#include "online/callbacks.h"
#include "online/mgr_plugin.h"
#include "platform/sharing.h"

namespace velmora {

namespace {

constexpr std::string_view LAST_MESSAGE = "last_ad_msg";
constexpr std::string_view HAS_SHARED = "sns_msg_clicked";
constexpr const char* CAPTURE_FILE = "capture.png";
constexpr Millis SHARE_PAUSE = 2s;

/// One button of the invitation to share.
struct ShareChoice {
    std::string_view captionSetting;
    std::string_view defaultCaption;
    SocialNetwork network;
};

// The order is that of the alert's buttons, since the answer's number is used as an index here.
constexpr std::array SHARE_CHOICES{ShareChoice{"sns_button_1", "Sina Weibo", SocialNetwork::SinaWeibo},
                                   ShareChoice{"sns_button_2", "Tencent Weibo", SocialNetwork::TencentWeibo},
                                   ShareChoice{"sns_button_3", "Twitter", SocialNetwork::Twitter}};

bool holds(const SettingsManager& settings, std::string_view key) {
    return !settings.get(key).isNone();
}

}  // namespace

AdPrompts::AdPrompts(Core& core, PluginBridge& mgr_plugin)
    : lifetime(core.lifetime.child()), core(core), mgr_plugin(mgr_plugin) {}

void AdPrompts::showAdMsg() {
    SettingsManager& settings = core.mgr_settings;
    const Value message = settings.get("ad_msg");
    // Comparing with the last message, not a simple flag, lets a new text appear while the same
    // one stays hidden.
    if (message.isNone() || !holds(settings, "ad_url") || message == settings.get(LAST_MESSAGE)) return;

    // The link is copied now, so settings that change while the alert is open cannot pair this
    // message with another address. Buttons count from 1, so 1 is OK.
    const auto onAnswer = [this, url = settings.getStr("ad_url")](int button) {
        if (button == 1) core.engine.host.device.openUrl(url);
    };
    core.engine.systemUi.showAlert(lifetime, {"", message.text(), {"OK", "Cancel"}, onAnswer});
    // Marked as soon as it is shown: a player who cancels does not see the message again either.
    settings.set(LAST_MESSAGE, message);
}

void AdPrompts::showSNSMsg(const Lifetime& owner, const DisplayObject& picture,
                           std::function<void()> onDone) {
    const SettingsManager& settings = core.mgr_settings;
    if (settings.getBool(HAS_SHARED) || !holds(settings, "sns_msg") || !holds(settings, "sns_content"))
        return;

    const Host& host = core.engine.host;
    const bool captured =
        host.phone.capture && host.phone.capture->save(picture, host.directories.documents / CAPTURE_FILE);
    // A failed or unavailable capture does not stop the invitation; the post then names no
    // picture.
    const SocialPost post{settings.getStr("sns_content"), settings.getStr("sns_url"),
                          captured ? CAPTURE_FILE : ""};

    Alert alert{.message = settings.getStr("sns_msg")};
    for (const ShareChoice& choice : SHARE_CHOICES) {
        const Value caption = settings.get(choice.captionSetting);
        // Each caption can be replaced through its setting, but the network behind the button
        // stays the same.
        alert.buttons.emplace_back(caption.isNone() ? choice.defaultCaption : caption.text());
    }
    alert.buttons.push_back(core.mgr_lang.getString("MSG_CANCEL"));
    // Three networks give buttons 1 to 3 and Cancel is 4. Button 2 picks index 1; button 4 fails
    // the test, so nothing is shared and onDone is not called.
    alert.onAnswer = [this, post, onDone = ownedBy(owner, std::move(onDone))](int button) {
        if (button <= std::ssize(SHARE_CHOICES))
            shareAfterPause(SHARE_CHOICES[button - 1].network, post, onDone);
    };
    core.engine.systemUi.showAlert(lifetime, std::move(alert));
}

void AdPrompts::shareAfterPause(SocialNetwork network, SocialPost post, std::function<void()> onDone) {
    core.engine.systemUi.setActivityIndicator(true);
    lifetime.after(SHARE_PAUSE, [this, network, post = std::move(post), onDone = std::move(onDone)] {
        core.engine.systemUi.setActivityIndicator(false);
        // Set before the plug-in is called and whatever comes of the sharing, so the invitation
        // ends with the player's choice of a network.
        core.mgr_settings.set(HAS_SHARED, true);
        mgr_plugin.share(network, post);
        // Needs no test for an empty callback, because showSNSMsg has wrapped it with ownedBy.
        onDone();
    });
}

}  // namespace velmora
