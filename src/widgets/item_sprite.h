#pragma once

#include <map>

#include "platform/display/image.h"

namespace velmora {

class Core;

/// The one image that holds every item, icon and ground hex, with the names of its frames.
class ItemSheet {
public:
    /// A sheet that cannot be read is reported, and has no frames.
    explicit ItemSheet(Core& core);

    const std::shared_ptr<const ImageSheet>& getSheet() const { return sheet; }
    /// From 1; none for a name that the sheet lacks.
    std::optional<int> getFrameIndex(std::string_view name) const;
    bool contains(std::string_view name) const { return frameIndex.contains(name); }

private:
    std::shared_ptr<const ImageSheet> sheet;
    std::map<std::string, int, std::less<>> frameIndex;
};

/// Shows one frame of the item sheet, centred on its origin.
class ItemSprite : public FrameSprite {
public:
    /// The frame that stands in for one that the sheet lacks.
    static constexpr std::string_view UNKNOWN = "unknow";

    /// Without a name it shows the sheet's first frame.
    ItemSprite(Display& display, const ItemSheet& sheet, std::string_view name);

    const std::string& imageName() const { return shownName; }
    /// The empty name changes nothing. One that the sheet lacks is reported.
    void change(std::string_view name);

private:
    const ItemSheet& itemsSheet;
    std::string shownName;
};

}  // namespace velmora
