/*
 * Checks what a player is told when the game cannot start. Data folder errors are printed to the
 * console and also shown in a window in the player's language, while another failure is only
 * printed. The window is replaced by one that stores its messages, and the errors come from
 * opening a folder that is already held or cannot be made.
 */
#include "platform/desktop/startup_notice.h"

#include <gmock/gmock.h>

#include <sstream>

#include "support/test_platform.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Keeps what it was asked to show instead of opening a window.
struct ShownNotices final : NoticeWindow {
    bool show(const std::string& message) override {
        messages.push_back(message);
        // Answers as if the notice had been seen.
        return true;
    }

    std::vector<std::string> messages;
};

/// A language of the device, and the words that the player then reads about the folder.
struct Wording {
    DataFolderError::Reason reason;
    const char* language;
    const char* words;
};

TEST(StartupNotice, TellsThePlayerInTheirLanguageWhichFolderCannotBeUsed) {
    using enum DataFolderError::Reason;
    const Path folder = "/home/ada/.local/share/velmora";
    // The first element names its type so that the list's type can be deduced. Languages without a
    // translation, such as fr-FR, get English; plain zh reads the simplified text and zh-HK the
    // traditional one.
    for (const auto& [reason, language, words] : {
             Wording{InUse, "en", "Another copy of Velmora is already open on this data folder"},
             Wording{InUse, "fr-FR", "Another copy of Velmora is already open"},
             Wording{InUse, "zh-CN", "另一个 Velmora 已经打开，正在使用这个数据文件夹"},
             Wording{InUse, "zh", "数据文件夹"},
             Wording{InUse, "zh-TW", "另一個 Velmora 已經打開，正在使用這個資料夾"},
             Wording{InUse, "zh-HK", "資料夾"},
             Wording{Unusable, "en", "Velmora cannot make or open its data folder"},
             Wording{Unusable, "zh-CN", "Velmora 无法创建或打开它的数据文件夹"},
             Wording{Unusable, "zh-TW", "Velmora 無法建立或打開它的資料夾"},
         }) {
        SCOPED_TRACE(language);
        const std::string message = playerMessage(DataFolderError(reason, folder), language);
        EXPECT_THAT(message, HasSubstr(words));
        // The path starts a line of its own, apart from the sentence in front of it.
        EXPECT_THAT(message, HasSubstr("\n" + folder.string()));
    }
}

TEST(StartupNotice, AFolderInUseIsShownAsWellAsPrintedAndAnyOtherFailureOnlyPrinted) {
    const ScratchFolder data;
    // Has to stay alive for the whole test, since it is what makes the second attempt fail.
    const DataFolder first(data.path(), "");
    std::ostringstream console;
    ShownNotices window;
    try {
        const DataFolder second(data.path(), "");
        // Reached only if the constructor did not throw; without it the test would pass with
        // nothing reported.
        FAIL() << "a second copy used the folder";
    } catch (const DataFolderError& error) {
        reportStartupFailure(error, "zh-TW", console, window);
    }
    // The console line stays English although the language is zh-TW; only the window is
    // translated.
    EXPECT_EQ(console.str(), "velmora: another copy of the game is using " + data.path().string() + "\n");
    // Stops the test if there is no message, because the next line reads the first one.
    ASSERT_THAT(window.messages, ElementsAre(HasSubstr("另一個 Velmora")));
    EXPECT_THAT(window.messages[0], HasSubstr(data.path().string()));

    std::ostringstream otherConsole;
    ShownNotices otherWindow;
    // An ordinary exception takes the same route, but leaves the window unused.
    reportStartupFailure(std::runtime_error("the game's resources are nowhere"), "en", otherConsole,
                         otherWindow);
    EXPECT_EQ(otherConsole.str(), "velmora: the game's resources are nowhere\n");
    EXPECT_THAT(otherWindow.messages, IsEmpty());
}

TEST(StartupNotice, AFolderThatCannotBeMadeIsShownToo) {
    std::ostringstream console;
    ShownNotices window;
    try {
        // /dev/null is not a directory, so nothing can be created below it, whatever rights the
        // test runs with.
        const DataFolder folder(Path("/dev/null/data"), "");
        FAIL() << "a folder was made inside a device";
    } catch (const DataFolderError& error) {
        EXPECT_EQ(error.reason, DataFolderError::Reason::Unusable);
        reportStartupFailure(error, "en", console, window);
    }
    EXPECT_EQ(console.str(), "velmora: cannot use the data folder /dev/null/data\n");
    EXPECT_THAT(window.messages,
                ElementsAre(HasSubstr("cannot make or open its data folder:\n/dev/null/data")));
}

}  // namespace
}  // namespace velmora
