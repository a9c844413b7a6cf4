/*
 * Stands in for a phone's services, so that a test can play the phone's side of each exchange.
 * Calls from the game are written to a log or kept in fields, and the answers come from fields
 * that the test may change beforehand. Listeners handed over by the game are stored, and nothing
 * is reported back until the test calls them. `ScriptedPhone` holds one of each service and hands
 * out pointers to them.
 */
#pragma once

#include <fmt/format.h>

#include <utility>

#include "platform/banner_service.h"
#include "platform/device.h"
#include "platform/game_network.h"
#include "platform/native_plugin.h"
#include "platform/phone_services.h"
#include "platform/sharing.h"
#include "platform/social_login.h"
#include "platform/store_service.h"

namespace velmora {

/// Notes each call to a scripted service as its name and arguments, with blanks between them.
class CallLog {
public:
    /// The calls since the last time.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

protected:
    // Folds the arguments onto the name from left to right: `note("initTTAD", "7", "x")` stores
    // "initTTAD 7 x". An empty argument still adds its blank, so an empty list of products is
    // logged as "loadProducts " with a blank at the end.
    template <typename... Args>
    void note(std::string name, const Args&... args) {
        ((name += fmt::format(" {}", args)), ...);
        calls.push_back(std::move(name));
    }

private:
    std::vector<std::string> calls;
};

/// A store that answers only when the test calls `report` or `onLoaded`.
struct ScriptedStore final : StoreService, CallLog {
    // Equals the `targetStore` of `iPhoneFacts`; `androidFacts` has "google" there.
    std::string name = "apple";
    bool active = true;
    bool allowsPurchases = true;
    bool loadsProducts = true;
    // Set by `init`, which leaves no entry in the log.
    Listener report;
    // Each `loadProducts` replaces it, so only the latest request can be answered.
    OnLoaded onLoaded;

    std::string target() const override { return name; }
    bool isActive() const override { return active; }
    bool canMakePurchases() const override { return allowsPurchases; }
    bool canLoadProducts() const override { return loadsProducts; }

    void init(Listener listener) override { report = std::move(listener); }
    void loadProducts(const std::vector<std::string>& identifiers, OnLoaded answer) override {
        note("loadProducts", fmt::to_string(fmt::join(identifiers, " ")));
        onLoaded = std::move(answer);
    }
    void purchase(const std::vector<std::string>& identifiers) override {
        note("purchase", fmt::to_string(fmt::join(identifiers, " ")));
    }
    void restore() override { note("restore"); }
    // Only the product identifier reaches the log; the transaction's other details are not kept.
    void finishTransaction(const StoreTransaction& done) override { note("finish", done.productIdentifier); }
};

/// A plug-in whose events the test sends with `send`.
struct ScriptedPlugin final : NativePlugin, CallLog {
    Listener send;
    // The answer of `showTTAD`, which notes the call whether or not there is an advert.
    bool hasAdvert = true;
    bool gameCenterAvailable = true;
    // This and the next two are handed to the game as they stand; an empty optional plays a phone
    // that has no such value.
    std::optional<std::string> playerId = "G:12:34";
    std::optional<std::string> playerName = "Fern: the First";
    std::optional<std::string> androidId = "droid:7";
    // Shared posts are kept here in order and not in the log, so `takeCalls` neither returns nor
    // clears them.
    std::vector<std::pair<SocialNetwork, SocialPost>> posts;

    void init(Listener listener) override {
        note("init");
        send = std::move(listener);
    }
    void initGC() override { note("initGC"); }
    void initChartboost(const std::string& id, const std::string& signature) override {
        note("initChartboost", id, signature);
    }
    void initVungle(const std::string& id, const std::string& interstitial,
                    const std::string& rewarded) override {
        note("initVungle", id, interstitial, rewarded);
    }
    void initTTAD(const std::string& id, const std::string& name) override { note("initTTAD", id, name); }

    bool showTTAD(const std::string& id, const std::string& name) override {
        note("showTTAD", id, name);
        return hasAdvert;
    }
    void showChartboost() override { note("showChartboost"); }
    void showChartboostVideo() override { note("showChartboostVideo"); }
    void showAdMobBanner() override { note("showAdMobBanner"); }
    void hideAdMobBanner() override { note("hideAdMobBanner"); }
    void share(SocialNetwork network, const SocialPost& post) override { posts.emplace_back(network, post); }

    std::optional<std::string> getId() override { return androidId; }
    bool isGameCenterAvailable() override { return gameCenterAvailable; }
    std::optional<std::string> getGCPlayerID() override { return playerId; }
    std::optional<std::string> getGCPlayerName() override { return playerName; }
    void reportGCAchievement(const std::string& id, double fraction) override {
        note("reportGCAchievement", id, fraction);
    }
    void setGCScore(const std::string& board, double score) override { note("setGCScore", board, score); }
    void showGCLeaderboard(const std::string& board) override { note("showGCLeaderboard", board); }
    void recordStart() override { note("recordStart"); }
    void recordStop() override { note("recordStop"); }
};

/// Banners that are only noted.
struct ScriptedBanners final : BannerService, CallLog {
    void show(Point corner) override { note("show", corner.x, corner.y); }
    void hide() override { note("hide"); }
};

/// A social network whose events the test sends with `send`.
struct ScriptedSocialLogin final : SocialLogin, CallLog {
    // Holds the listener of the latest `login`; an earlier one is lost.
    Listener send;
    SocialAttachment attachment;  ///< Of the last request or dialog.

    void login(const std::string& appId, Listener listener, const std::vector<std::string>& rights) override {
        note("login", appId, fmt::to_string(fmt::join(rights, " ")));
        send = std::move(listener);
    }
    void logout() override { note("logout"); }
    // The log gets only the path and the method. What was sent has to be read from `attachment`
    // before the next request or dialog overwrites it.
    void request(const std::string& path, const std::string& method, const SocialAttachment& sent) override {
        note("request", path, method);
        attachment = sent;
    }
    void showDialog(const std::string& action, const SocialAttachment& sent) override {
        note("showDialog", action);
        attachment = sent;
    }
};

/// A game network that logs in when the test calls `answerLogin`.
struct ScriptedGameNetwork final : GameNetwork, CallLog {
    // Set by `init`, which is not logged.
    LoginListener answerLogin;

    void init(LoginListener listener) override { answerLogin = std::move(listener); }
    // The flag is logged as a word: "a", 12.5 and true give "unlockAchievement a 12.5 true".
    void unlockAchievement(const std::string& id, double percent, bool banner) override {
        note("unlockAchievement", id, percent, banner);
    }
    void setHighScore(const std::string& board, double score) override { note("setHighScore", board, score); }
    void showLeaderboards() override { note("showLeaderboards"); }
};

/// Everything that sharing needs; it keeps the last draft of each kind.
struct ScriptedSharing final : ShareSheets, PhotoPlugin, ScreenCapture, Analytics {
    MailDraft mail;
    // Written by both `showTwitter` and `share`, so it holds whichever draft came last.
    PictureDraft picture;
    // Stays empty until `showTwitter` is called. The test calls it to close the sheet, saying
    // whether the post was sent.
    std::function<void(bool sent)> closeTwitter;
    // The answer of `share`, which keeps the draft even when this is false.
    bool takesPhotos = true;
    bool captures = true;
    std::vector<std::pair<std::string, Parameters>> events;

    void showMail(const MailDraft& draft) override { mail = draft; }
    void showTwitter(const PictureDraft& draft, std::function<void(bool)> onClosed) override {
        picture = draft;
        closeTwitter = std::move(onClosed);
    }
    bool share(const PictureDraft& draft) override {
        picture = draft;
        return takesPhotos;
    }
    // Ignores the object and writes the plain text "picture", so the file exists but is no real
    // image. With `captures` false the file is left untouched.
    bool save(const DisplayObject&, const Path& file) override {
        return captures && replaceFile(file, "picture");
    }
    void logEvent(const std::string& name, const Parameters& parameters) override {
        // Events pile up in order, repeated ones included, until the test clears them.
        events.emplace_back(name, parameters);
    }
};

/// A phone's services for a test: `{.device = iPhoneFacts(), .phone = phone.services()}`.
struct ScriptedPhone {
    ScriptedStore store;
    ScriptedPlugin plugin;
    ScriptedBanners banners;
    ScriptedSocialLogin facebook;
    ScriptedGameNetwork gameNetwork;
    ScriptedSharing sharing;

    // The result points into this object, which must therefore outlive the game that uses it and
    // stay where it is.
    PhoneServices services() {
        // `sharing` is passed four times because it implements four of the interfaces; what they
        // receive lands in the same object.
        return {&store, &plugin, &banners, &facebook, &gameNetwork, &sharing, &sharing, &sharing, &sharing};
    }
};

inline DeviceFacts iPhoneFacts() {
    return {.environment = "device",
            .platformName = "iPhone OS",
            .platformVersion = "12.4",
            .model = "iPhone",
            .architecture = "iPhone10,3",
            .targetStore = "apple"};
}

// The scripted store still calls itself "apple" with these facts unless the test changes its
// `name`.
inline DeviceFacts androidFacts() {
    return {.environment = "device",
            .platformName = "Android",
            .platformVersion = "9",
            .model = "Pocket One",
            .architecture = "arm64",
            .targetStore = "google"};
}

}  // namespace velmora
