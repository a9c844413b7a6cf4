/*
 * Turns one line of text into a call on the driver and a JSON answer. The first word picks a
 * handler from a table, and the handler reads its arguments from the same reader and adds to an
 * answer that starts as a success. Trouble in reading or playing is thrown, and the single catch
 * at the end makes it a failed answer.
 */
#include "drive/commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

namespace velmora {

namespace {

// In milliseconds, about eleven and a half days of play: at 60 frames a second that is 60 million
// frames, which still fits the int that counts them.
constexpr double LONGEST_WAIT = 1e9;
constexpr double LONGEST_SKIP = 1e11;
constexpr double FARTHEST_TOUCH = 1e6;

/// The words of a command, read from left to right. A word that is absent or malformed throws.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    // Skips blanks first, so that trailing ones don't pass for another word; tap asks this to see
    // whether a count follows.
    bool isEmpty() { return (stream >> std::ws).eof(); }

    std::string word(std::string_view what) {
        std::string next;
        if (!(stream >> next)) throw std::invalid_argument(fmt::format("expected {}", what));
        return next;
    }

    /// Everything that is left, which may hold blanks.
    std::string rest(std::string_view what) {
        // The first word is required and loses the blanks before it; blanks inside the tail stay,
        // and those at its end go, so "  a b.png  " gives "a b.png". For a blank or absent tail
        // find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves nothing to append.
        std::string text = word(what);
        std::string tail;
        std::getline(stream, tail);
        return text + tail.substr(0, tail.find_last_not_of(" \t\r") + 1);
    }

    double number(std::string_view what, double lowest, double highest) {
        const std::string text = word(what);
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be the number: "12ms" fails because reading stops at the m. The
        // range test is a negated "inside", since comparisons with NaN are false and a test for
        // "outside" would let NaN through.
        if (error != std::errc() || end != text.data() + text.size() ||
            !(value >= lowest && value <= highest)) {
            throw std::invalid_argument(fmt::format("expected {}, not '{}'", what, text));
        }
        return value;
    }

    template <typename Value>
    Value choice(std::string_view what, const std::map<std::string, Value>& choices) {
        const std::string text = word(what);
        if (!choices.contains(text))
            throw std::invalid_argument(fmt::format("expected {}, not '{}'", what, text));
        return choices.at(text);
    }

private:
    std::istringstream stream;
};

/// Adds what it has to say to the answer.
using Command = void (*)(Driver& driver, Words& words, Json& answer);

void wait(Driver& driver, Words& words, Json&) {
    driver.wait(Millis(words.number("milliseconds", 0, LONGEST_WAIT)));
}

void skip(Driver& driver, Words& words, Json&) {
    driver.skip(std::chrono::duration<double>(words.number("seconds", -LONGEST_SKIP, LONGEST_SKIP)));
}

void tap(Driver& driver, Words& words, Json&) {
    const std::string id = words.word("an element id");
    std::optional<int> number;
    // Without a count the driver takes the last drawn element of that id. The upper bound keeps
    // the cast to int in range.
    if (!words.isEmpty())
        number = static_cast<int>(words.number("a count from 1", 1, std::numeric_limits<int>::max()));
    driver.tap(id, number);
}

void touch(Driver& driver, Words& words, Json&) {
    const auto phase = words.choice<TouchPhase>(
        "began, moved or ended",
        {{"began", TouchPhase::Began}, {"moved", TouchPhase::Moved}, {"ended", TouchPhase::Ended}});
    // Both numbers are read before the touch is sent, so "touch began 5" fails without touching
    // anything.
    const double x = words.number("X", -FARTHEST_TOUCH, FARTHEST_TOUCH);
    const double y = words.number("Y", -FARTHEST_TOUCH, FARTHEST_TOUCH);
    driver.app.engine.touch(phase, {x, y});
}

void event(Driver& driver, Words& words, Json&) {
    driver.app.engine.send(words.choice<AppEvent>(
        "suspend or resume", {{"suspend", AppEvent::Suspend}, {"resume", AppEvent::Resume}}));
}

void answerAlert(Driver& driver, Words& words, Json&) {
    driver.answer(words.rest("a button's label"));
}

void get(Driver& driver, Words& words, Json& answer) {
    answer["value"] = json::fromValue(driver.app.mgr_game.get(words.word("a property's name")));
}

void set(Driver& driver, Words& words, Json&) {
    const std::string name = words.word("a property's name");
    const std::string text = words.rest("a JSON value");
    const auto value = json::decode(text);
    if (!value) throw std::invalid_argument(fmt::format("expected a JSON value, not '{}'", text));
    driver.app.mgr_game.set(name, json::toValue(*value));
}

void screens(Driver& driver, Words&, Json& answer) {
    answer["screens"] = driver.app.screens.names();
}

void open(Driver& driver, Words& words, Json&) {
    driver.app.screens.open(words.word("a screen's name"));
}

void shot(Driver& driver, Words& words, Json&) {
    driver.shot(words.rest("a file name"));
}

void state(Driver& driver, Words&, Json& answer) {
    answer.update(driver.state());
}

const std::map<std::string, Command> COMMANDS{
    {"answer", answerAlert}, {"event", event}, {"get", get},     {"open", open},
    {"screens", screens},    {"set", set},     {"shot", shot},   {"skip", skip},
    {"state", state},        {"tap", tap},     {"touch", touch}, {"wait", wait},
};

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        words.choice("a command", COMMANDS)(driver, words, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so that nothing a handler added before it threw stays beside
        // the error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return json::encode(answer);
}

}  // namespace velmora
