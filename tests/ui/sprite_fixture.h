/*
 * Writes two images and a sprite document to the test's files and loads them as sprite data that
 * derived tests share. The constructor has to write the files before it loads the document that
 * names them. Sprites made by the helper go on the stage and play an animation of that one
 * document.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/test_core.h"
#include "ui/asprite.h"

namespace velmora {

/// A small sprite-data file over two images: the first is red on its left half and green on its right, the
/// second is blue.
class SpriteFixture : public testing::Test, public TestCore {
protected:
    static constexpr Pixel RED{255, 0, 0, 255};
    static constexpr Pixel GREEN{0, 255, 0, 255};
    static constexpr Pixel BLUE{0, 0, 255, 255};

    SpriteFixture() {
        // The bitmap is sized in pixels while the document speaks of 40 by 10 units, so the
        // modules' edges meet the colours' edges at the screen's scale.
        Bitmap halves = Bitmap::filled(toPixels(40), toPixels(10), RED);
        for (int y = 0; y < halves.height; ++y) {
            // Each row is overwritten from the middle on. With an odd width the last column would
            // stay red.
            std::fill_n(&halves.at(halves.width / 2, y), halves.width / 2, GREEN);
        }
        writeBitmap("res/halves.png", halves);
        writeImage("res/blue.png", {8, 8}, BLUE);
        writeFile("res/dat/sprite.jsn", DOCUMENT);
        data = newSpriteData(core, "dat/sprite.jsn");
    }

    ASprite& spriteOf(std::string_view animation) {
        ASprite& sprite = *newSprite(core, stage, data);
        sprite.setAnimation(animation);
        return sprite;
    }

    SpriteDataPtr data;

private:
    // Frames name modules in another letter case than the keys, as 0x1a for 0x1A and 0X2 for 0x2,
    // so look-ups must ignore case. Image ids count from 1. One module has no name and one frame
    // has no modules, which are both to be accepted. A flip can stand on a module within a frame
    // or on a frame within an animation.
    static constexpr std::string_view DOCUMENT = R"({
      "images": [{"filename": "res/halves.png", "w": 40, "h": 10}, {"filename": "res/blue.png", "w": 8, "h": 8}],
      "modules": {
        "0x1A": {"id": "0x1A", "imageId": 1, "x": 0, "y": 0, "width": 20, "height": 10, "name": "red"},
        "0x2": {"id": "0x2", "imageId": 1, "x": 20, "y": 0, "width": 20, "height": 10, "name": "green"},
        "0x3": {"id": "0x3", "imageId": 2, "x": 0, "y": 0, "width": 8, "height": 8, "name": "blue"},
        "0x4": {"id": "0x4", "imageId": 1, "x": 0, "y": 0, "width": 40, "height": 10}
      },
      "frames": {
        "one": [{"mid": "0x1a", "x": 1.5, "y": 2}],
        "two": [{"mid": "0X2", "x": 0, "y": 0}, {"mid": "0x3", "x": 30, "y": 0}],
        "none": [],
        "turned": [{"mid": "0x4", "x": 100, "y": 100, "flag1": "+FLIP_X", "flag2": "+ROT_90"}]
      },
      "anim": {
        "walk": [{"fid": "one", "t": 2, "x": 10, "y": 20}, {"fid": "two", "t": 2, "x": 0, "y": 0},
                 {"fid": "none", "t": 2, "x": 0, "y": 0}],
        "flips": [{"fid": "turned", "t": 4, "x": 0, "y": 0}, {"fid": "one", "t": 4, "x": 0, "y": 0, "flag": "+FLIP_X"},
                  {"fid": "one", "t": 4, "x": 0, "y": 0, "flag": "+FLIP_Y"}],
        "senary": [{"fid": "one", "t": 6, "x": 0, "y": 0}, {"fid": "two", "t": 6, "x": 0, "y": 0}],
        "arrow": [{"fid": "one", "t": 30, "x": 0, "y": 0}]
      }
    })";
};

}  // namespace velmora
