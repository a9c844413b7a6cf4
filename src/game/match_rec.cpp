/*
 * Builds a match-3 board from a text of named values. The category choices are checked first, and
 * only a text that passes is turned into a `MatchRec`, with one category drawn from each choice
 * and a seed for the board. The fields that a production, the spawning pool or the duel adds keep
 * their defaults here.
 */
#include "game/match_rec.h"

#include <fmt/format.h>

#include "core/sptools_text.h"
#include "platform/random.h"

namespace velmora {

namespace {

std::optional<int> goalIfAny(const Value& goal) {
    // Keeps a goal that is absent or not a number apart from a goal of 0.
    return goal.number() ? std::optional(goal.toInt()) : std::nullopt;
}

std::set<CellPos> parseBlock(const Value& keys) {
    std::set<CellPos> cells;
    for (const std::string& key : sptools::splitString(keys.text(), "#")) {
        // A key that does not parse as a cell is skipped without failing the board, and repeated
        // cells merge in the set.
        if (const auto cell = parseCellKey(key)) cells.insert(*cell);
    }
    return cells;
}

}  // namespace

std::optional<std::vector<std::vector<std::string>>> categoryChoices(const PipeTable& board) {
    const int count = board["categories"].toInt();
    if (count < 1) return std::nullopt;
    std::vector<std::vector<std::string>> choices;
    // Categories are numbered from 1: a count of 2 reads "s1" and "s2".
    for (int category = 1; category <= count; ++category) {
        choices.push_back(sptools::splitString(board[fmt::format("s{}", category)].text(), "#"));
        // One empty category rejects the whole board, so `getMatchRec` can draw from every list it
        // receives.
        if (choices.back().empty()) return std::nullopt;
    }
    return choices;
}

std::optional<MatchRec> getMatchRec(std::string_view text, Random& random) {
    const PipeTable board = tinyutils::parseTable(text);
    const auto choices = categoryChoices(board);
    // Checked before any draw, so a rejected text leaves the random sequence untouched.
    if (!choices) return std::nullopt;

    MatchRec match{.w = board["w"].toInt(),
                   .h = board["h"].toInt(),
                   .b1 = board["b1"].text(),
                   .b2 = board["b2"].text(),
                   .b3 = board["b3"].text(),
                   .extramatch = board["extramatch"].isSet(),
                   .block = parseBlock(board["block"]),
                   .bg = board["bg"].text(),
                   .offx = board["offx"].toNumber(),
                   .offy = board["offy"].toNumber(),
                   .itemWidth = board["itemw"].toNumber(),
                   .itemHeight = board["itemh"].toNumber(),
                   .itemScale = board["itemscale"].toNumber(1),
                   .rounds = board["rounds"].toInt(),
                   .req_s1 = goalIfAny(board["req_s1"]),
                   .req_s2 = goalIfAny(board["req_s2"]),
                   .collectmode = board["collectmode"].isSet()};
    for (const auto& alternatives : *choices) {
        match.categories.push_back(random.pick(alternatives));
    }
    // Drawn after the categories. Changing this order would give other boards for the same random
    // sequence.
    match.seed = random.between(1, MatchRec::MAX_SEED);
    return match;
}

}  // namespace velmora
