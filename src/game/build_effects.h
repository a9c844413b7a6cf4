#pragma once

#include <map>
#include <optional>
#include <string>

namespace velmora {

/// What buildings do merely by standing idle.
struct BuildEffects {
    using Values = std::map<std::string, double, std::less<>>;

    /// Seconds added to a production run; negative shortens it.
    static constexpr std::string_view PRODUCE_DURATION = "produceduration";
    /// Added to the yield multiplier.
    static constexpr std::string_view EXT_ADDITIONAL = "extadditional";

    std::map<std::string, Values, std::less<>> byBase;  ///< The effects on each kind of building.
    Values plain;  ///< Those on no building, such as the goblin hut's rates.

    /// Reads a pipe table such as "lorry_produceduration:-60|coins:3".
    static BuildEffects parse(std::string_view text);

    std::optional<double> find(std::string_view base, std::string_view effect) const;
    std::optional<double> find(std::string_view plainName) const;
    /// Effects on buildings add up; a plain value replaces the one before.
    void add(const BuildEffects& other);
};

}  // namespace velmora
