#include "platform/desktop/startup_notice.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

namespace velmora {

namespace {

/// The message in one language. The game's string tables live in the folder that could not be used, so this
/// message carries its own.
struct FolderWording {
    std::string_view inUse;
    std::string_view unusable;
};

constexpr FolderWording ENGLISH{
    .inUse =
        "Another copy of Velmora is already open on this data folder:\n{}\n\nClose it, then start the "
        "game again.",
    .unusable = "Velmora cannot make or open its data folder:\n{}"};
constexpr FolderWording SIMPLIFIED_CHINESE{
    .inUse = "另一个 Velmora 已经打开，正在使用这个数据文件夹：\n{}\n\n请先关闭它，再重新启动游戏。",
    .unusable = "Velmora 无法创建或打开它的数据文件夹：\n{}"};
constexpr FolderWording TRADITIONAL_CHINESE{
    .inUse = "另一個 Velmora 已經打開，正在使用這個資料夾：\n{}\n\n請先關閉它，再重新打開遊戲。",
    .unusable = "Velmora 無法建立或打開它的資料夾：\n{}"};

/// The same choice that the game makes from a locale's language once its tables are read.
const FolderWording& wordingFor(std::string_view language) {
    if (language == "zh-CN" || language == "zh") return SIMPLIFIED_CHINESE;
    if (language == "zh-TW" || language == "zh-HK") return TRADITIONAL_CHINESE;
    return ENGLISH;
}

/// A video driver that shows nothing, as headless runs ask for, would leave the box waiting unseen.
bool isOnADesktop() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen"))
        return false;
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

/// SDL's X11 box takes its fonts by the character set of the locale in the environment, and a Chinese locale
/// asks for fonts that few X servers have: zh_TW's draws garbage. The plain UTF-8 one takes the Unicode
/// fonts.
void drawInUnicodeFonts() {
    constexpr const char* UNICODE_LOCALE = "C.UTF-8";
    setenv("LC_CTYPE", UNICODE_LOCALE, 1);
    if (std::getenv("LC_ALL")) setenv("LC_ALL", UNICODE_LOCALE, 1);
}

}  // namespace

bool SdlNoticeWindow::show(const std::string& message) {
    if (!isOnADesktop()) return false;
    drawInUnicodeFonts();
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

std::string playerMessage(const DataFolderError& error, std::string_view language) {
    const FolderWording& wording = wordingFor(language);
    const std::string_view text =
        error.reason == DataFolderError::Reason::InUse ? wording.inUse : wording.unusable;
    return fmt::format(fmt::runtime(text), error.folder.string());
}

void reportStartupFailure(const std::exception& error, std::string_view language, std::ostream& console,
                          NoticeWindow& window) {
    console << "velmora: " << error.what() << '\n' << std::flush;
    if (const auto* folder = dynamic_cast<const DataFolderError*>(&error)) {
        window.show(playerMessage(*folder, language));
    }
}

}  // namespace velmora
