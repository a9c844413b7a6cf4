/*
 * Reads the command line, builds the desktop services and window, and runs one App in them until
 * the window's loop ends. Options are only collected in main; play turns them into objects in the
 * order in which they depend on each other. An exception from start-up or from the game unwinds
 * play and reaches the handler of main, which reports it and exits with 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

#include "app/app.h"
#include "core/build_settings.h"
#include "core/config.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/startup_notice.h"
#include "platform/desktop/window.h"

namespace velmora {
namespace {

/// What the command line asks for.
struct Arguments {
    std::optional<std::string> data;
    std::string screen = "720x1280";
    std::optional<std::string> open;
    std::string server;
};

// The locals are destroyed in reverse, so the App goes first, while the window, sound card, clock
// and device that it was given still exist. Keep it declared after them.
void play(const Arguments& arguments) {
    const AppOptions options{.screenPixels = parseScreenSize(arguments.screen), .server = arguments.server};
    DesktopServices services(arguments.data, findResources());
    Window window(std::string(config::APP_NAME), config::screenFor(options.screenPixels));
    const auto soundCard = openSoundCard();
    SystemClock clock;
    DesktopDevice device(services.folder.directories);

    Host host = services.host(std::cerr, clock, device);
    // The host only borrows the sound card, and App takes its Host by value, so this must be set
    // before the App is made.
    host.audio = soundCard.get();
    App app(host, options);
    // The App has already gone to its splash scene; open clears that first. An unknown name throws
    // and ends in the start-up notice.
    if (arguments.open) app.screens.open(*arguments.open);
    window.run(app.engine);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
    velmora::Arguments arguments;
    CLI::App command("Velmora: tend a land of mushrooms, match three, and raise sporelings for the arena.");
    command.add_option("--data", arguments.data, "Keep the game's files in this folder")->type_name("DIR");
    command.add_option("--screen", arguments.screen, "The screen to imitate (720x1280)")->type_name("WxH");
    command
        .add_option("--open", arguments.open,
                    "Start on this screen; it may add sample progress, so use --data")
        ->type_name("SCENE");
    command.add_option("--server", arguments.server, "A cloud server in place of the built-in one")
        ->type_name("URL");
    command.set_version_flag("--version", fmt::format("Velmora {}", velmora::build_settings::VERSION));
    // The macro returns from main by itself for --help, --version and options that it cannot
    // parse, so none of these reaches play or the handler below.
    CLI11_PARSE(command, argc, argv);

    velmora::play(arguments);
    return 0;
} catch (const std::exception& error) {
    // Started from the desktop, the player never sees standard error.
    velmora::SdlNoticeWindow window{std::string(velmora::config::APP_NAME)};
    velmora::reportStartupFailure(error, velmora::localeLanguage(), std::cerr, window);
    return 1;
}
