#pragma once

#include "platform/display/bitmap.h"

namespace velmora {

/// Reads PNG and JPEG files and writes PNG files.
class SdlImages final : public ImageCodec {
public:
    std::optional<Size> measure(const Path& file) override;
    std::optional<Bitmap> decode(const Path& file) override;
    bool savePng(const Bitmap& bitmap, const Path& file) override;
};

}  // namespace velmora
