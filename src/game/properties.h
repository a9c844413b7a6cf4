#pragma once

#include <set>

#include "game/tables.h"

namespace velmora {

class Log;
class SettingsManager;

/// The player's progress, as declared values in the settings document. A name that is not declared is neither
/// stored nor read.
class Properties {
public:
    /// While one lives, changes wait; they are then saved at once, so that a crash keeps all of them or none.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(Properties& properties) : properties(properties) { ++properties.openBatches; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Properties& properties;
    };

    Properties(const Table<GameProperty>& declarations, SettingsManager& mgr_settings, Log& log)
        : declarations(declarations), mgr_settings(mgr_settings), log(log) {}

    /// Converts the value by the declared type and saves it. A number property loses its value to a
    /// non-number.
    void set(std::string_view name, const Value& value);
    /// Adds to a number property; a negative amount takes away.
    void add(std::string_view name, Amount amount) { set(name, addAmounts(getInt(name), amount)); }

    bool isDeclared(std::string_view name) const { return declarations.contains(name); }
    /// A stored value that its type cannot read, as from a damaged save, reads as the default until the game
    /// sets the property.
    Value get(std::string_view name) const;
    /// Whole, and within `MAX_AMOUNT`. For a position or a level, `get(name).toInt()` gives an `int`.
    Amount getInt(std::string_view name) const { return toAmount(get(name)); }
    bool getBool(std::string_view name) const { return get(name).toBool(); }
    std::string getString(std::string_view name) const { return get(name).text(); }
    /// As `get` reads it, from another copy of the settings document.
    Value getIn(const Json& document, std::string_view name) const;
    const Table<GameProperty>& declared() const { return declarations; }
    /// The first property whose value in a settings document the game never stores there, as a damaged or
    /// foreign document may hold; none when all may be the game's.
    std::optional<std::string> misfitIn(const Json& document) const;

    /// For a property that holds a pipe table.
    PipeTable getTable(std::string_view name) const { return tinyutils::parseTable(getString(name)); }
    void setTable(std::string_view name, const PipeTable& table) { set(name, tinyutils::table2Str(table)); }

    /// Writes every default, unless this settings document has had them: at the first start, and at the first
    /// login after a restart.
    void seedDefaults();
    /// Writes every default again, but for `opening`.
    void resetSettings();

private:
    void store(std::string_view key, const Value& value);
    void storeDefaults();
    Value misfit(std::string_view name, const GameProperty& declared) const;

    const Table<GameProperty>& declarations;
    SettingsManager& mgr_settings;
    Log& log;
    mutable std::set<std::string, std::less<>> misfitsReported;
    int openBatches = 0;
    bool waiting = false;  ///< A batch holds back a change.
};

}  // namespace velmora
