/*
 * Measures how four sporelings fare against the rivals of the arena table and holds a few win
 * rates by medal to loose bounds. grow builds a sporeling by playing a collection board, fight
 * plays one duel turn by turn, and both go through start, move and settle. Board events arrive in
 * listen, which passes matched cells to the running duel and to collected, and raises atRest for
 * settle to consume. Moves and casts draw from the one seeded engine.random, so an added draw
 * shifts the results that follow.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/ge_match3.h"
#include "duel/automatic_move.h"
#include "duel/duel.h"
#include "support/test_game.h"

// Plays whole duels on a real board with the automatic move on both sides, without the scene's pictures.
namespace velmora {
namespace {

// A turn is one side's move, so 300 turns give 150 to each side before the duel counts as not
// ending.
constexpr int TURN_LIMIT = 300;
/// How many duels against each rival; more with VELMORA_DUEL_SAMPLES, to measure the win rates.
int samples() {
    const char* given = std::getenv("VELMORA_DUEL_SAMPLES");
    // atoi gives 0 for text that is no number, so "abc" or "0" still plays one sample. The rates
    // below divide by the number of duels and need at least one.
    return given ? std::max(1, std::atoi(given)) : 1;
}

struct DuelBalance : testing::Test, TestGame {
    const SpriteDataPtr sprites = newSpriteData(core, "dat/sprite_common.jsn");
    Handle<Board> ge;
    std::optional<Duel> duel;
    // Off while a new board comes to rest, so matches made before the first move feed nobody.
    bool counting = false;
    // Raised by listen and cleared by settle, so that the next move waits for a rest of its own.
    bool atRest = false;
    MatchedItems collected;

    void start(const MatchRec& options) {
        ge.remove();
        // The flags are reset before the new board exists, because a rest reported during init or
        // go must not be wiped out afterwards.
        atRest = false;
        counting = false;
        ge = stage.add<Board>(core, BoardArt{sprites}, options,
                              [this](const BoardEvent& event) { listen(event); });
        ge->init();
        ge->go();
        settle();
        counting = true;
    }

    void listen(const BoardEvent& event) {
        if (event.phase == BoardPhase::NoMoreMove) event.ge.refresh();
        if (event.isRest()) atRest = true;
        // Comes after the two checks above: a refresh and a rest matter even while counting is
        // off.
        if (!counting || event.phase != BoardPhase::Matched) return;
        const int cells = static_cast<int>(event.items.cells.size());
        // There is no duel while grow plays, so those cells go to collected alone.
        if (duel) duel->addMatched(event.items.category, cells);
        collected[event.items.category] += cells;
    }

    void settle() {
        ASSERT_TRUE(waitUntil([this] { return atRest && ge->state() == GAMESTATE_NORMAL; }));
        atRest = false;
    }

    /// False when no move was open.
    bool move(const SkillSet& judgedBy) {
        const std::optional<Hint> hint = chooseAutomaticMove(ge->getHint(), judgedBy, engine.random);
        if (!hint) {
            // Without an open move the lock is counted down here and settle is skipped, so no rest
            // is awaited.
            ge->decLock();
            return false;
        }
        // A hint with a direction is a switch of two tiles. One without is a bomb, set off where
        // it lies.
        if (hint->dir) {
            ge->switchTiles(hint->cell, hint->target());
        } else {
            ge->eliminate(hint->cell, "explosion");
        }
        settle();
        return true;
    }

    /// A new sporeling: its mushrooms, and what an automatic collection board of the spawning pool adds.
    SporelingRec grow(const IdList& mushrooms) {
        PipeTable stats = mgr_game.sporeling.sumProperties(mushrooms);
        const ProductionDefinition& spawn = mgr_game.tables.productionData.at("spawn_1");
        start(mgr_game.drawMatchRec(spawn).value());
        // Drops what earlier boards, duels included, have added to the tally.
        collected.clear();
        for (int round = 0; round < ge->options.rounds; ++round)
            move({});
        for (const Stat stat : TILE_STATS) {
            // One point per collected cell: a stat of 5 with 12 cells of its category becomes 17.
            stats.set(statName(stat), stats[statName(stat)].toNumber() + collected[*categoryOfStat(stat)]);
        }
        SporelingRec grown = fixSporelingRec(stats);
        grown.mushrooms = mushrooms;
        return grown;
    }

    /// Whether the player won, or none when the duel did not end.
    std::optional<bool> fight(const SporelingRec& sporeling, const ArenaRec& rival) {
        const Tables& tables = mgr_game.tables;
        MatchRec options = mgr_game.getMatchRec(rival.match_options).value();
        // The board starts before the duel is created, so the duel sees matches from the first
        // turn on.
        start(options);
        duel.emplace(fighterOf(sporeling, true), fighterOf(fixSporelingRec(rival), false),
                     allocateSkill(tables.itemsData, tables.skillData, sporeling.mushrooms),
                     allocateSkill(tables.itemsData, tables.skillData, rival.mushrooms));
        for (int turn = 0; turn < TURN_LIMIT; ++turn) {
            duel->beginTurn();
            duel->beginMove();
            // The same skill set judges the moves of both sides. Wither is charged only when a
            // move was made.
            if (move(duel->playerSkills)) duel->chargeWither();
            duel->endMove();
            while (SkillRec* skill = duel->currentSpell()) {
                const SpellOutcome outcome = duel->cast(*skill, {.random = engine.random});
                if (outcome.lock)
                    ge->lockWith(outcome.lock->category, outcome.lock->count, outcome.lock->levels);
                // currentSpell passes over an idle skill. Without this line it would return the
                // same skill again and the loop would not end.
                skill->state = SkillState::Idle;
            }
            // judge also hands the attack to the other side, so it is called once a turn, after
            // the last cast.
            const Duel::Verdict verdict = duel->judge();
            if (verdict != Duel::Verdict::Going) {
                // Cleared so that the matches of the next collection board do not reach a finished
                // duel.
                duel.reset();
                return verdict == Duel::Verdict::Won;
            }
        }
        duel.reset();
        return std::nullopt;
    }
};

TEST_F(DuelBalance, EveryRivalFallsOrWinsAndOnlyAGoodSporelingClimbsHigh) {
    engine.random.seed(11);
    const std::vector<std::pair<std::string, IdList>> sporelings{
        {"first", {"mushroom_1_1", "mushroom_1_2", "mushroom_1_3"}},
        {"second", {"mushroom_2_1", "mushroom_2_4", "mushroom_2_2"}},
        {"third", {"mushroom_3_1", "mushroom_3_3", "mushroom_3_2"}},
        {"best", {"mushroom_4_1", "mushroom_4_4", "mushroom_4_6"}},
    };
    // Wins and duels by sporeling and rival.
    std::map<std::string, std::map<int, std::pair<int, int>>> results;
    for (const auto& [name, mushrooms] : sporelings) {
        for (int sample = 0; sample < samples(); ++sample) {
            const SporelingRec sporeling = grow(mushrooms);
            for (const auto& [id, rival] : mgr_game.tables.arenaData) {
                const std::optional<bool> won = fight(sporeling, rival);
                // Stops the whole test at a duel without an end, which also keeps the dereference
                // below valid.
                ASSERT_TRUE(won) << name << " against rival " << id << " did not end";
                results[name][id].first += *won;
                results[name][id].second += 1;
            }
        }
    }
    // By medal: the share of duels won, and the chance of a climb from the start that wins this medal's
    // rivals all in a row, since one defeat starts the ladder again.
    std::map<std::string, std::map<int, std::pair<double, double>>> byMedal;
    for (const auto& [name, rivals] : results) {
        std::map<int, std::pair<int, int>> counts;
        double climb = 1;
        for (const auto& [id, count] : rivals) {
            const int medal = mgr_game.tables.arenaData.at(id).medal;
            counts[medal].first += count.first;
            counts[medal].second += count.second;
            climb *= static_cast<double>(count.first) / count.second;
            // Overwritten for each rival in id order, so a medal keeps the product up to its last
            // rival. Rates of 1, 0.5 and 0.5 leave 0.25.
            byMedal[name][medal].second = climb;
        }
        std::string line = fmt::format("{:7}", name);
        for (auto& [medal, rate] : byMedal[name]) {
            // Pools the medal's duels instead of averaging its rivals: 3 wins in 4 duels give
            // 0.75.
            rate.first = static_cast<double>(counts[medal].first) / counts[medal].second;
            line += fmt::format("  medal {}: won {:3.0f}%, cleared {:3.0f}%", medal, rate.first * 100,
                                rate.second * 100);
        }
        std::cout << line << '\n';
        std::string each = "  by rival:";
        for (const auto& [id, count] : rivals)
            each += fmt::format(" {}/{}", count.first, count.second);
        std::cout << each << '\n';
    }
    const auto rate = [&](const std::string& name, int medal) { return byMedal[name][medal].first; };
    EXPECT_GE(rate("first", 1), 0.5);
    EXPECT_LE(rate("first", 4), 0.2);
    EXPECT_GE(rate("best", 4), 0.5);
}

}  // namespace
}  // namespace velmora
