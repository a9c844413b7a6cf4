#pragma once

#include "core/core.h"
#include "game/table.h"

namespace velmora {

/// A table that the game can do without. It is read when first used; a file that is absent gives no rows, and
/// so does a damaged one, which is logged.
template <typename Row, typename Key = std::string>
class OptionalTable {
public:
    using Id = std::conditional_t<std::is_same_v<Key, int>, int, const Key&>;
    using ReadRow = Row (*)(Id id, const Json& row);

    OptionalTable(Core& core, std::string file, ReadRow readRow)
        : core(core), file(std::move(file)), readRow(readRow) {}

    const Table<Row, Key>& operator*() const {
        if (!table) table = read();
        return *table;
    }
    const Table<Row, Key>* operator->() const { return &**this; }

private:
    Table<Row, Key> read() const {
        if (!sptools::fileExists(core.engine.host.directories, ResourceManager::getFileName(file))) return {};
        try {
            return readTable(core.mgr_res, file, readRow);
        } catch (const TableError& error) {
            core.log.error({error.what()});
            return {};
        }
    }

    Core& core;
    std::string file;
    ReadRow readRow;
    mutable std::optional<Table<Row, Key>> table;
};

}  // namespace velmora
