#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace velmora {

/// What one layer of the film shows by the end of an act.
struct FilmLayerSpec {
    std::optional<std::string> pic;  ///< A new picture replaces the layer's.
    double alpha = 0;
};

/// One timed step of the opening film: layers fade to their alpha, and a line is typed.
struct OpeningAct {
    Millis time{};
    std::array<std::optional<FilmLayerSpec>, 3> layers;  ///< "layer1" to "layer3".
    /// A language key, or "" for no text. Without one the text stays as it is.
    std::optional<std::string> text;
};

/// The film, in order.
const std::vector<OpeningAct>& openingActs();

/// How far an act has come, from 0 to 1; an act of no length is over at once.
double actFraction(Millis elapsed, Millis duration);
/// A layer's alpha at that fraction of an act, which starts from the previous act's alpha, or 0.
double layerAlpha(const OpeningAct& act, const OpeningAct* previous, std::size_t layer, double fraction);
/// The typed part of a text: that share of its bytes, never half a character.
std::string typedPart(const std::string& text, double fraction);

}  // namespace velmora
