#pragma once

#include "platform/lifetime.h"
#include "platform/social_login.h"

namespace velmora {

class Core;

/// A link for the player's wall.
struct WallPost {
    std::string link;
    std::string picture;  ///< An address.
    std::string name;
    std::string caption;
    std::string description;
};

/// Posts to Facebook, logging in first. While one post is under way, another does nothing and calls nobody.
class FacebookManager {
public:
    using Callback = std::function<void()>;

    explicit FacebookManager(Core& core);

    void init() { cancel(); }
    /// Lets the player edit the post.
    void postToWallDialog(const Lifetime& owner, const WallPost& post, Callback onSucceeded = {},
                          Callback onFailed = {});
    void postToWallDirect(const Lifetime& owner, const WallPost& post, Callback onSucceeded = {},
                          Callback onFailed = {});
    void uploadLocalImage(const Lifetime& owner, std::string_view fileName, Directory directory,
                          const std::string& message, Callback onSucceeded = {}, Callback onFailed = {});
    void uploadScreenSnap(const Lifetime& owner, const std::string& message, Callback onSucceeded = {},
                          Callback onFailed = {});
    /// Forgets the post that is under way.
    void cancel();

    bool isPosting() const { return pending.has_value(); }

private:
    enum class Command { Request, Dialog };

    /// A post that waits for the login or for its answer.
    struct Pending {
        Command cmd;
        std::string target;  ///< A request's path, or a dialog's action.
        SocialAttachment attachment;
        Callback onSucceeded;
        Callback onFailed;
    };

    SocialLogin* service() const;
    void start(const Lifetime& owner, Pending post);
    void login();
    void FacebookListener(const SocialEvent& event);
    void runPending();
    void onDialogAnswer(const std::string& response);
    void showError(const std::string& response);
    void finish(bool succeeded);

    Lifetime lifetime;
    Core& core;
    std::optional<Pending> pending;
    Lifetime posting;  ///< For the timers and alerts of `pending`.
};

}  // namespace velmora
