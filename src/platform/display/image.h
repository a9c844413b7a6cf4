#pragma once

#include "platform/display/display_object.h"

namespace velmora {

/// Shows a whole texture or one frame of a sheet.
class Image : public DisplayObject {
public:
    Image(Display& display, Picture picture = {})
        : DisplayObject(display), plain(picture), shown(std::move(picture)) {}

    const Picture& picture() const { return plain; }
    void setPicture(Picture picture);
    /// Stretches this and every later picture to the size.
    void setSize(Size size) { stretched = size; }
    /// See `Picture::maskedBy`; null takes the mask off.
    void setMask(TexturePtr texture);

    std::optional<Rect> localBounds() const override {
        return anchored(stretched.value_or(plain.area.size()));
    }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    Picture plain;
    Picture shown;
    TexturePtr mask;
    std::optional<Size> stretched;
};

/// A run of a sheet's frames.
struct FrameSequence {
    std::vector<int> frames;  ///< Empty: every frame of the sheet.
    Millis time{};            ///< Of one cycle; 0 shows each frame for one frame of the game.
    int loopCount = 0;        ///< 0 repeats for ever.
};

/// An image that shows one frame of a sheet at a time, and can play them.
class FrameSprite : public Image {
public:
    FrameSprite(Display& display, std::shared_ptr<const ImageSheet> sheet, FrameSequence sequence = {});

    /// The place in the sequence, from 1.
    int frame() const { return position; }
    int numFrames() const;
    /// A number outside the sequence changes nothing.
    void setFrame(int number);

    /// Plays from the first frame.
    void play(std::function<void()> onEnded = {});
    void pause() { playing.cancel(); }
    bool isPlaying() const { return playing.isPending(); }

private:
    std::shared_ptr<const ImageSheet> sheet;
    FrameSequence sequence;
    int position = 0;
    Ticket playing;
};

}  // namespace velmora
