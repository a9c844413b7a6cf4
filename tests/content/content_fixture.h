#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {

/// The shipped content, read through the game's own loaders.
class ContentTest : public testing::Test, public TestGame {
protected:
    /// A board text and the row that holds it.
    struct Board {
        std::string owner;
        std::string text;
    };

    /// Those of every production and every rival.
    std::vector<Board> allBoards() const {
        std::vector<Board> boards;
        for (const auto& [id, production] : tables.productionData) {
            for (const std::string& text : production.match_game) {
                boards.push_back({id, text});
            }
        }
        for (const auto& [id, rival] : tables.arenaData) {
            boards.push_back({fmt::format("rival {}", id), rival.match_options});
        }
        return boards;
    }

    /// Every category that a board's tiles can be of, bombs aside.
    static IdList allCategories(const Board& board) {
        IdList categories;
        const auto choices = categoryChoices(tinyutils::parseTable(board.text));
        for (const IdList& alternatives : choices.value()) {
            categories.insert(categories.end(), alternatives.begin(), alternatives.end());
        }
        return categories;
    }

    /// The store's products, by id.
    void forEachProduct(const std::function<void(const std::string& id, const Json& row)>& visit) const {
        forEachRow(core.mgr_res, "dat/usditems.jsn", TableForm::Map, visit);
    }

    const Tables& tables = mgr_game.tables;
};

/// Fails, naming the id, when the table has no row for it.
template <typename Row, typename Key>
void expectRow(const Table<Row, Key>& table, const auto& id) {
    EXPECT_TRUE(table.contains(id)) << "no row for " << id;
}

template <typename Row>
void expectRows(const Table<Row>& table, const IdList& ids) {
    for (const std::string& id : ids) {
        expectRow(table, id);
    }
}

/// The amounts must be positive too.
template <typename Row>
void expectRows(const Table<Row>& table, const AmountList& amounts) {
    for (const auto& [id, amount] : amounts) {
        expectRow(table, id);
        EXPECT_GT(amount, 0) << id;
    }
}

}  // namespace velmora
