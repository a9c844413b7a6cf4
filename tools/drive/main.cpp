/*
 * Runs the game as a process that answers line by line: it parses the options, builds one driver,
 * and prints an answer for each line of standard input until the input ends. The commands share
 * that driver, so each finds the game as the earlier ones left it. An exception that gets this far
 * goes to standard error with exit code 1, which keeps it out of the answers.
 */
#include <CLI/CLI.hpp>

#include "drive/commands.h"

int main(int argc, char** argv) try {
    velmora::DriverOptions options;
    std::string data;
    std::string screen = "720x1280";
    CLI::App command(
        "Plays Velmora without a window: one command a line in, one line of JSON out (docs/driver.md).");
    command.add_option("--data", data, "The folder of the game's files")->type_name("DIR")->required();
    command.add_option("--screen", screen, "The screen to imitate (720x1280)")->type_name("WxH");
    command.add_option("--locale", options.device.language, "The device's language: en, zh-CN or zh-TW");
    command.add_option("--now", options.now, "The time at the start, in seconds since 1970")
        ->check(CLI::Range(velmora::Epoch{0}, velmora::Epoch{1} << 36));
    command.add_option("--server", options.app.server, "A cloud server in place of the built-in one")
        ->type_name("URL");
    // The macro returns from main by itself on a bad option or on --help, so no driver is built
    // then.
    CLI11_PARSE(command, argc, argv);

    options.data = data;
    options.app.screenPixels = velmora::parseScreenSize(screen);
    velmora::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes, so a program that waits at the other end of a pipe gets the answer
        // before it sends its next command.
        std::cout << velmora::runCommand(driver, line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "velmora-drive: " << error.what() << '\n';
    return 1;
}
