#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/json.h"

namespace velmora {

class ResourceManager;

/// The rows of one data file, by id. Going through it gives (id, row) pairs in the order of the ids.
template <typename Row, typename Key = std::string>
class Table {
public:
    using Rows = std::map<Key, Row, std::less<>>;

    Table() = default;
    explicit Table(Rows rows) : rows(std::move(rows)) {}

    /// Null when there is no such row.
    const Row* find(const auto& id) const {
        const auto found = rows.find(id);
        if (found != rows.end()) return &found->second;
        return annex ? annex().find(id) : nullptr;
    }
    bool contains(const auto& id) const { return find(id) != nullptr; }
    /// For an id that is known to have a row, such as that of an item read from the bag; throws otherwise.
    const Row& at(const Key& id) const { return annex && !rows.contains(id) ? annex().at(id) : rows.at(id); }
    /// One of its own rows, to change in memory; throws when there is none.
    Row& edit(const Key& id) { return rows.at(id); }

    /// Names a second table, which is asked for only when a lookup misses. Its rows are neither counted nor
    /// gone through.
    void setAnnex(std::function<const Table&()> source) { annex = std::move(source); }

    int size() const { return static_cast<int>(rows.size()); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    Rows rows;
    std::function<const Table&()> annex;
};

/// The rows of a list by their position from 1, or of a map by their numeric id.
template <typename Row>
using NumberedTable = Table<Row, int>;

/// A data file that cannot be used. The message names it and says why.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view file, std::string_view reason);
};

/// How a data file holds its rows.
enum class TableForm { Map, MapByNumber, List };

/// Hands each row of a file below "res/" to `visit`, with its id or position. Throws a `TableError` for a
/// file that is missing or not of that form, and when `visit` throws `std::invalid_argument`.
void forEachRow(const ResourceManager& mgr_res, std::string_view file, TableForm form,
                const std::function<void(const std::string& id, const Json& row)>& visit);

/// Reads a file whose rows `readRow` turns into records; throws as `forEachRow` does.
template <typename Row>
Table<Row> readTable(const ResourceManager& mgr_res, std::string_view file,
                     Row (*readRow)(const std::string& id, const Json& row)) {
    typename Table<Row>::Rows rows;
    forEachRow(mgr_res, file, TableForm::Map,
               [&](const std::string& id, const Json& row) { rows.emplace(id, readRow(id, row)); });
    return Table<Row>(std::move(rows));
}

template <typename Row>
NumberedTable<Row> readTable(const ResourceManager& mgr_res, std::string_view file,
                             Row (*readRow)(int id, const Json& row), TableForm form = TableForm::List) {
    typename NumberedTable<Row>::Rows rows;
    forEachRow(mgr_res, file, form, [&](const std::string& id, const Json& row) {
        const int number = Value(id).toInt();
        rows.emplace(number, readRow(number, row));
    });
    return NumberedTable<Row>(std::move(rows));
}

}  // namespace velmora
