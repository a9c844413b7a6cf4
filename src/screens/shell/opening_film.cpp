/*
 * Holds the opening film as a table of acts, with the sums that tell how an act looks at a given
 * moment. Elapsed time becomes a fraction, which then sets both the fade of a layer and the length
 * of the typed text.
 */
#include "screens/shell/opening_film.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr std::string_view FIRST_PICTURE = "opening/1.png";

// In UTF-8 these bytes carry on a character. The cast matters where `char` is signed, as they
// would be negative there.
bool isContinuationByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value < 0xC0;
}

}  // namespace

const std::vector<OpeningAct>& openingActs() {
    static const std::vector<OpeningAct> acts{
        {.time = 0ms, .text = ""},
        {.time = 1200ms, .text = "opening.text.line_1"},
        {.time = 10ms, .layers = {FilmLayerSpec{.pic = std::string(FIRST_PICTURE), .alpha = 0}}},
        {.time = 4500ms, .layers = {FilmLayerSpec{.alpha = 1}}},
        {.time = 1500ms, .layers = {FilmLayerSpec{.alpha = 1}}, .text = "opening.text.line_2"},
        {.time = 4500ms, .layers = {FilmLayerSpec{.alpha = 1}}},
    };
    return acts;
}

double actFraction(Millis elapsed, Millis duration) {
    if (duration <= 0ms) return 1;
    return std::clamp(static_cast<double>(elapsed.count()) / static_cast<double>(duration.count()), 0.0, 1.0);
}

double layerAlpha(const OpeningAct& act, const OpeningAct* previous, std::size_t layer, double fraction) {
    // A layer that the act leaves out ends at 0: coming from 1, it stands at 0.75 after a quarter
    // of the act.
    const double end = act.layers.at(layer).value_or(FilmLayerSpec{}).alpha;
    const bool continues = previous && previous->layers.at(layer);
    const double start = continues ? previous->layers.at(layer)->alpha : 0;
    return start + (end - start) * fraction;
}

std::string typedPart(const std::string& text, double fraction) {
    auto cut = static_cast<std::size_t>(std::floor(static_cast<double>(text.size()) * fraction));
    if (cut >= text.size()) return text;
    // For "aé", three bytes, a fraction of 0.7 gives cut 2, inside the "é"; stepping back to 1
    // leaves "a".
    while (cut > 0 && isContinuationByte(text[cut])) {
        --cut;
    }
    return text.substr(0, cut);
}

}  // namespace velmora
