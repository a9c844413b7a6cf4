#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/files.h"

namespace velmora {

enum class SocialEventType { Login, Logout, Request, Dialog, Other };

/// The answer to a login, a request or a dialog.
struct SocialEvent {
    SocialEventType type = SocialEventType::Other;
    bool isError = false;
    std::string response;
};

/// What a request or a dialog carries.
struct SocialAttachment {
    std::map<std::string, std::string> fields;
    std::optional<Path> source;  ///< An image to upload.
};

/// A social network that the player logs in to before the game may post.
class SocialLogin {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    virtual ~SocialLogin() = default;

    /// The listener also hears the answers to the calls below.
    virtual void login(const std::string& appId, Listener listener,
                       const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
    virtual void request(const std::string& path, const std::string& method,
                         const SocialAttachment& attachment) = 0;
    virtual void showDialog(const std::string& action, const SocialAttachment& attachment) = 0;
};

}  // namespace velmora
