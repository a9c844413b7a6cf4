/*
 * Posts links and pictures to Facebook one at a time, in two steps: a login, then the request or
 * dialog that `pending` describes. The posting methods lead to `start`, which keeps the post and
 * logs in. The login's answer reaches `FacebookListener`, which sends the kept post, and a later
 * answer ends it in `finish`. On the simulator a timer stands in for the login and an alert for
 * the post.
 */
#include "online/mgr_facebook.h"

#include "core/core.h"
#include "core/sptools_system.h"
#include "online/callbacks.h"
#include "online/simulator_alert.h"
#include "platform/sharing.h"

namespace velmora {

namespace {

constexpr Millis LOGIN_DELAY = 100ms;
constexpr std::string_view SNAP_FILE = "screen.jpg";
constexpr std::string_view TIMED_OUT = "The request timed out.";
constexpr std::string_view POSTED = "post_id";
constexpr std::string_view SESSION_EXPIRED = "error_code=104";

SocialAttachment attachmentOf(const WallPost& post) {
    return {.fields = {{"link", post.link},
                       {"picture", post.picture},
                       {"name", post.name},
                       {"caption", post.caption},
                       {"description", post.description}}};
}

}  // namespace

FacebookManager::FacebookManager(Core& core)
    : lifetime(core.lifetime.child()), core(core), posting(lifetime.child()) {}

void FacebookManager::postToWallDialog(const Lifetime& owner, const WallPost& post, Callback onSucceeded,
                                       Callback onFailed) {
    SocialAttachment attachment = attachmentOf(post);
    attachment.fields["redirect_uri"] = sptools::isiOS(core) ? post.link : "fbconnect://success";
    start(owner,
          {Command::Dialog, "feed", std::move(attachment), std::move(onSucceeded), std::move(onFailed)});
}

void FacebookManager::postToWallDirect(const Lifetime& owner, const WallPost& post, Callback onSucceeded,
                                       Callback onFailed) {
    start(owner,
          {Command::Request, "me/feed", attachmentOf(post), std::move(onSucceeded), std::move(onFailed)});
}

void FacebookManager::uploadLocalImage(const Lifetime& owner, std::string_view fileName, Directory directory,
                                       const std::string& message, Callback onSucceeded, Callback onFailed) {
    SocialAttachment attachment{{{"message", message}},
                                core.engine.host.directories.pathFor(fileName, directory)};
    start(owner, {Command::Request, "me/photos", std::move(attachment), std::move(onSucceeded),
                  std::move(onFailed)});
}

void FacebookManager::uploadScreenSnap(const Lifetime& owner, const std::string& message,
                                       Callback onSucceeded, Callback onFailed) {
    // Tested here although `start` tests it too, because `start` comes after the capture: a second
    // snap would overwrite the file that the first upload may still need, and a failed capture
    // would call `onFailed` for a post that was never accepted.
    if (pending) return;
    const Host& host = core.engine.host;
    ScreenCapture* capture = host.phone.capture;
    const bool saved =
        capture && capture->save(core.engine.display.root(), host.directories.temporary / SNAP_FILE);
    // The simulator goes on without a saved file, as `runPending` only shows an alert there and
    // never uses the attachment.
    if (saved || sptools::isSimulator(core)) {
        uploadLocalImage(owner, SNAP_FILE, Directory::Temporary, message, std::move(onSucceeded),
                         std::move(onFailed));
    } else if (onFailed) {
        onFailed();
    }
}

// Calls neither callback. A fresh `posting` replaces the old one, so a login timer or simulator
// alert of the dropped post cannot act on the next.
void FacebookManager::cancel() {
    pending.reset();
    posting = lifetime.child();
}

SocialLogin* FacebookManager::service() const {
    return core.engine.host.phone.facebook;
}

// Without a login service, `login` fails at once, so `onFailed` can run before the method that was
// called returns.
void FacebookManager::start(const Lifetime& owner, Pending post) {
    if (pending) return;
    post.onSucceeded = ownedBy(owner, std::move(post.onSucceeded));
    post.onFailed = ownedBy(owner, std::move(post.onFailed));
    pending = std::move(post);
    login();
}

void FacebookManager::login() {
    if (sptools::isSimulator(core)) {
        posting.after(LOGIN_DELAY, [this] { FacebookListener({.type = SocialEventType::Login}); });
    } else if (service()) {
        // Guarded by `lifetime` and not by `posting`, so answers still arrive after `cancel`; the
        // listener drops them when `pending` is empty.
        const auto listener = lifetime.guard([this](const SocialEvent& event) { FacebookListener(event); });
        service()->login(core.cfg.fbAppID, listener, {"publish_actions"});
    } else {
        finish(false);
    }
}

void FacebookManager::FacebookListener(const SocialEvent& event) {
    // An error is shown even when no post waits, but only a waiting one is failed by it.
    if (event.isError) showError(event.response);
    if (!pending) return;
    if (event.isError) return finish(false);

    switch (event.type) {
        case SocialEventType::Login:
            return runPending();
        case SocialEventType::Request:
            return finish(true);
        case SocialEventType::Dialog:
            return onDialogAnswer(event.response);
        case SocialEventType::Logout:
            return;
        case SocialEventType::Other:
            return cancel();
    }
}

void FacebookManager::runPending() {
    if (sptools::isSimulator(core)) {
        core.engine.systemUi.showAlert(
            posting, simulatorAlert("facebook share simulator", "share ", [this](bool yes) { finish(yes); }));
    } else if (pending->cmd == Command::Request) {
        service()->request(pending->target, "POST", pending->attachment);
    } else {
        service()->showDialog(pending->target, pending->attachment);
    }
}

// A response with "post_id" is a success, and one with neither mark is a failure. With
// "error_code=104" the post stays in `pending`: after a logout and 100 ms the login runs again,
// and its answer sends the same post once more. The logout's own event changes nothing.
void FacebookManager::onDialogAnswer(const std::string& response) {
    const bool posted = response.find(POSTED) != std::string::npos;
    if (posted || response.find(SESSION_EXPIRED) == std::string::npos) return finish(posted);
    service()->logout();
    posting.after(LOGIN_DELAY, [this] { login(); });
}

void FacebookManager::showError(const std::string& response) {
    const LanguageManager& lang = core.mgr_lang;
    core.engine.systemUi.showAlert(
        lifetime,
        {.title = lang.getString("shareerror_title_facebook"),
         .message = response == TIMED_OUT ? lang.getString("shareerror_message_facebook") : response,
         .buttons = {lang.getString("shareerror_button_facebook")}});
}

void FacebookManager::finish(bool succeeded) {
    // Copied before `cancel` destroys `pending`, and called last, so the callback can start
    // another post at once.
    const Callback report = succeeded ? pending->onSucceeded : pending->onFailed;
    cancel();
    report();
}

}  // namespace velmora
