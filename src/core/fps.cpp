/*
 * Shows performance figures in two lines of text over a black box. `create` keeps a single overlay
 * on the stage, and the constructor registers `update` to run each frame, where it takes a sample
 * and rewrites both lines.
 */
#include "core/fps.h"

#include <fmt/format.h>

#include <utility>

#include "core/number.h"
#include "platform/display/display.h"
#include "platform/display/shapes.h"

namespace velmora {

namespace {

constexpr std::size_t SAMPLE_COUNT = 30;
constexpr double BYTES_PER_MB = 1'000'000;
constexpr Rect BACKGROUND{-50, 0, 175, 50};
/// Keeps a rounding error from showing an even 60 as 59.
constexpr double ROUNDING_SLACK = 1e-6;

Text& addLine(Group& group, std::string text, double fontSize, Point top) {
    Text& line = group.add<Text>(std::move(text), TextStyle{.fontSize = fontSize});
    line.anchorY = 0;
    line.moveTo(top);
    return line;
}

}  // namespace

PerformanceOutput& PerformanceOutput::create(Display& display) {
    // The stage itself is searched, so no separate pointer has to be kept in step when the overlay
    // is removed.
    for (DisplayObject* object : display.stage().children()) {
        if (auto* shown = dynamic_cast<PerformanceOutput*>(object)) return *shown;
    }
    return display.stage().add<PerformanceOutput>();
}

PerformanceOutput::PerformanceOutput(Display& display)
    : Group(display),
      memory(addLine(*this, "0/10", 15, {20, 0})),
      frameRate(addLine(*this, "0", 20, {30, memory.height()})) {
    x = display.contentWidth() / 2;
    // The box is added after the texts, so it must go to the back or it would cover them.
    add<RectShape>(BACKGROUND, BLACK).toBack();
    lifetime.eachFrame([this] { update(); });
}

void PerformanceOutput::update() {
    // The exchange stores the present time and hands back the one before it, so a frame 20 ms
    // after the last gives 1 s / 20 ms = 50.
    const Millis frameTime = lifetime.now() - std::exchange(previousFrame, lifetime.now());
    samples.push_back(toInt(1s / frameTime + ROUNDING_SLACK));
    // The new sample is already in, so the window holds 1 to 30 values and the minimum below has
    // something to read.
    if (samples.size() > SAMPLE_COUNT) samples.pop_front();
    frameRate.setText(fmt::format("FPS: {}(min: {})", samples.back(), std::ranges::min(samples)));
    memory.setText(fmt::format("Mem: {} mb", numberToText(display.textures.memoryUsed() / BYTES_PER_MB)));
}

}  // namespace velmora
