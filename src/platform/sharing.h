#pragma once

#include <functional>
#include <map>

#include "platform/files.h"

namespace velmora {

class DisplayObject;

/// A mail for the player to address and send.
struct MailDraft {
    std::string subject;
    std::string body;
    std::optional<Path> attachment;
};

/// A picture with a few words and a link.
struct PictureDraft {
    std::optional<Path> image;
    std::string message;
    std::string url;
};

/// The sheets in which a phone lets the player write a mail or a post.
class ShareSheets {
public:
    virtual ~ShareSheets() = default;

    virtual void showMail(const MailDraft& draft) = 0;
    virtual void showTwitter(const PictureDraft& draft, std::function<void(bool sent)> onClosed) = 0;
};

/// Hands a picture to a photo-sharing application.
class PhotoPlugin {
public:
    virtual ~PhotoPlugin() = default;

    /// False when the application did not take it.
    virtual bool share(const PictureDraft& draft) = 0;
};

/// Saves what a display object looks like.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    /// The file's extension chooses the format.
    virtual bool save(const DisplayObject& object, const Path& file) = 0;
};

/// Counts what players do.
class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;

    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace velmora
