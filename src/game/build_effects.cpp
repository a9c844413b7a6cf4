/*
 * Turns a building's effect text into two sets of numbers, those aimed at a kind of building and
 * plain ones, and merges the sets of several buildings. The underscore in a key decides which set
 * it enters, and the two find methods each search one set.
 */
#include "game/build_effects.h"

#include "core/pipe_table.h"
#include "game/amount.h"
#include "game/record_fields.h"

namespace velmora {

namespace {

std::optional<double> findIn(const BuildEffects::Values& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

BuildEffects BuildEffects::parse(std::string_view text) {
    BuildEffects effects;
    for (const auto& [key, value] : tinyutils::parseTable(text)) {
        // "lorry_produceduration" splits into "lorry" and "produceduration"; "coins" has no second
        // piece and is plain.
        const RecordFields pieces(key.text(), "_");
        if (pieces[1].isNone()) {
            effects.plain[key.text()] = toBoundedNumber(value);
        } else {
            effects.byBase[pieces[0].text()][pieces[1].text()] += toBoundedNumber(value);
        }
    }
    return effects;
}

std::optional<double> BuildEffects::find(std::string_view base, std::string_view effect) const {
    const auto found = byBase.find(base);
    return found == byBase.end() ? std::nullopt : findIn(found->second, effect);
}

std::optional<double> BuildEffects::find(std::string_view plainName) const {
    return findIn(plain, plainName);
}

void BuildEffects::add(const BuildEffects& other) {
    for (const auto& [base, effects] : other.byBase) {
        for (const auto& [effect, value] : effects) {
            double& total = byBase[base][effect];
            // A missing entry starts at 0, so -60 and then -30 give -90. The sum is bounded again
            // because two bounded numbers can add up to more than the bound.
            total = toBoundedNumber(total + value);
        }
    }
    for (const auto& [name, value] : other.plain) {
        // The last one added wins, so the order of calls matters for plain values.
        plain[name] = value;
    }
}

}  // namespace velmora
