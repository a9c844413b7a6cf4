#pragma once

#include <exception>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/desktop/data_folder.h"

namespace velmora {

/// A message to the player outside the game's own window, which may never have opened.
class NoticeWindow {
public:
    virtual ~NoticeWindow() = default;
    /// Shows the message until the player closes it; false when there is no desktop to show it on.
    virtual bool show(const std::string& message) = 0;
};

/// SDL's simple message box, which needs neither a renderer nor SDL's video to be started.
class SdlNoticeWindow final : public NoticeWindow {
public:
    explicit SdlNoticeWindow(std::string title) : title(std::move(title)) {}

    bool show(const std::string& message) override;

private:
    std::string title;
};

/// What the player reads about a data folder that the game cannot use, in the device's language ("zh-TW")
/// where the game has it and in English elsewhere.
std::string playerMessage(const DataFolderError& error, std::string_view language);

/// Tells why the game could not start: always on `console`, and in `window` too when the player can mend it.
void reportStartupFailure(const std::exception& error, std::string_view language, std::ostream& console,
                          NoticeWindow& window);

}  // namespace velmora
