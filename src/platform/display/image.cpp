/*
 * Shows a picture, with or without a mask, and steps through the frames of a sheet by the time
 * that has passed since play began.
 */
#include "platform/display/image.h"

namespace velmora {

void Image::setPicture(Picture picture) {
    plain = std::move(picture);
    // The mask is applied to the plain picture each time, so that masks do not pile up.
    shown = plain.maskedBy(mask);
}

void Image::setMask(TexturePtr texture) {
    mask = std::move(texture);
    shown = plain.maskedBy(mask);
}

void Image::draw(Canvas& canvas, const Paint& paint) const {
    canvas.drawPicture(shown, *Image::localBounds(), paint);
}

FrameSprite::FrameSprite(Display& display, std::shared_ptr<const ImageSheet> sheet, FrameSequence sequence)
    : Image(display), sheet(std::move(sheet)), sequence(std::move(sequence)) {
    setFrame(1);
}

int FrameSprite::numFrames() const {
    if (!sheet) return 0;
    return sequence.frames.empty() ? sheet->numFrames() : static_cast<int>(sequence.frames.size());
}

void FrameSprite::setFrame(int number) {
    // The position starts at 0, so the constructor's first call gets past the check for the same
    // frame.
    if (number < 1 || number > numFrames() || number == position) return;
    position = number;
    setPicture(sheet->frame(sequence.frames.empty() ? number : sequence.frames[number - 1]));
}

void FrameSprite::play(std::function<void()> onEnded) {
    pause();
    const int frames = numFrames();
    if (frames == 0) return;
    setFrame(1);
    const Millis frameTime = sequence.time > 0ms ? sequence.time / frames : FRAME_TIME;
    playing =
        lifetime.eachFrame([this, frames, frameTime, start = lifetime.now(), onEnded = std::move(onEnded)] {
            // Counting from the start lets a late tick skip frames instead of slowing down. With 4
            // frames in 400 ms, 250 ms gives step 2, which is frame 3; with a loopCount of 2, step
            // 8 ends it. The microsecond absorbs rounding just short of a boundary.
            const auto step = static_cast<std::int64_t>((lifetime.now() - start + 1us) / frameTime);
            if (sequence.loopCount == 0 || step / frames < sequence.loopCount) {
                setFrame(static_cast<int>(step % frames) + 1);
                return;
            }
            setFrame(frames);
            // Paused before the callback, so that a play started inside it is not cancelled.
            pause();
            if (onEnded) onEnded();
        });
}

}  // namespace velmora
