/*
 * Reads a JSON data file and hands its rows one at a time to a callback, turning a bad file or a
 * rejected row into a TableError that names the file. The outer form is checked before the first
 * row is visited, but a bad row is found only after the rows before it were handed over.
 */
#include "game/table.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/mgr_res.h"

namespace velmora {

namespace {

Json readRows(const ResourceManager& mgr_res, std::string_view file, TableForm form) {
    auto rows = mgr_res.readObjfromFile(file);
    if (!rows) throw TableError(file, "it is missing or is not JSON");
    if (form == TableForm::List && !rows->is_array()) throw TableError(file, "it is not a list of rows");
    if (form != TableForm::List && !rows->is_object()) throw TableError(file, "it is not a map of rows");
    return std::move(*rows);
}

bool isWholeNumber(const std::string& text) {
    // The round trip through int rejects text such as "07" or "1x", which cannot come back the
    // same.
    return std::to_string(Value(text).toInt()) == text;
}

}  // namespace

TableError::TableError(std::string_view file, std::string_view reason)
    : std::runtime_error(fmt::format("cannot use {}: {}", ResourceManager::getFileName(file), reason)) {}

void forEachRow(const ResourceManager& mgr_res, std::string_view file, TableForm form,
                const std::function<void(const std::string& id, const Json& row)>& visit) {
    const Json rows = readRows(mgr_res, file, form);
    int position = 0;
    for (const auto& [key, row] : rows.items()) {
        // The counter goes up first, so a list's first row is "1", not "0".
        const std::string id = form == TableForm::List ? std::to_string(++position) : key;
        try {
            if (!row.is_object()) throw std::invalid_argument("is not a record");
            if (form == TableForm::MapByNumber && !isWholeNumber(id))
                throw std::invalid_argument("has no number");
            visit(id, row);
        } catch (const std::invalid_argument& fault) {
            throw TableError(file, fmt::format("row \"{}\" {}", id, fault.what()));
        }
    }
}

}  // namespace velmora
