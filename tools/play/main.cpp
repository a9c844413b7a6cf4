/*
 * Plays one run of the game on a Phone and turns the outcome into an exit code. With --boards it
 * only measures how often the productions' boards are won; otherwise a Bot plays towards the
 * chosen goal, and its timeline, sign-in faults and reason for being stuck are printed. The data
 * folder has to be emptied and made before the Phone, which starts the game on it at once. In both
 * modes, anything that the game needed and did not find is printed and fails the run.
 */
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "drive/game_state.h"
#include "play/board_odds.h"
#include "play/bot.h"
#include "play/phone.h"

int main(int argc, char** argv) try {
    velmora::DriverOptions options;
    velmora::BotOptions bot;
    std::string data;
    std::string until = "first-duel";
    std::string logFile;
    int boards = 0;
    CLI::App command("Plays Velmora from a new game by touches and the clock, and prints its timeline.");
    command
        .add_option("--data", data, "A folder for the game's files, emptied first (a fresh one by default)")
        ->type_name("DIR");
    command.add_option("--until", until, "How far to play")
        ->check(CLI::IsMember({"first-duel", "last-medal"}));
    command.add_option("--seed", bot.seed, "Draws the moves and the game's start time");
    command.add_option("--log", logFile, "Writes every step to this file")->type_name("FILE");
    command.add_option("--days", bot.mostDays, "Gives up after so many days of wall-clock time");
    command.add_flag("--trace", bot.trace, "Logs every step taken, not only the milestones");
    command.add_flag("--sign-in", bot.signIn,
                     "Signs in with the cloud at every start, and closes and starts the game between visits");
    command
        .add_option("--boards", boards,
                    "Plays only each production's boards so many times each, and prints how many were won")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(command, argc, argv);

    // Declared outside the condition because bot.log keeps its address while the bot plays.
    std::ofstream log;
    if (!logFile.empty()) {
        log.open(logFile);
        bot.log = &log;
    }
    std::ostringstream console;
    options.console = &console;
    const bool ownFolder = data.empty();
    // The process id keeps the default folders of runs that go on side by side apart.
    options.data = ownFolder
                       ? std::filesystem::temp_directory_path() / fmt::format("velmora-play-{}", getpid())
                       : std::filesystem::path(data);
    std::filesystem::remove_all(options.data);
    std::filesystem::create_directories(options.data);
    // Each seed shifts the start time by a fixed step: seed 0 leaves it alone and seed 2 adds
    // 15,838 seconds.
    options.now += static_cast<velmora::Epoch>(bot.seed * 7919);
    bot.until = until == "last-medal" ? velmora::Until::LastMedal : velmora::Until::FirstDuel;

    velmora::Phone phone(options);
    // Stays true when only boards are measured, so that missing things alone decide the exit code
    // there.
    bool done = true;
    if (boards > 0) {
        velmora::printBoardOdds(std::cout, velmora::measureBoardOdds(phone.driver(), boards, bot.seed));
    } else {
        velmora::Bot player(phone, bot);
        done = player.play();
        velmora::printTimeline(std::cout, player.timeline());
        for (const std::string& fault : player.signInFaults()) {
            std::cout << "sign-in fault: " << fault << '\n';
        }
        // A sign-in fault fails the run even when the bot has reached its goal.
        done = done && player.signInFaults().empty();
        if (!player.failure().empty()) std::cout << "stuck: " << player.failure() << '\n';
    }
    const std::string missing = phone.missing();
    std::cout << missing;
    if (ownFolder) std::filesystem::remove_all(options.data);
    return done && missing.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "velmora-play: " << error.what() << '\n';
    return 1;
}
