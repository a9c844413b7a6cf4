#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/texture.h"

namespace velmora {

class Core;

/// How a part, or a whole step, is mirrored and turned.
struct SpriteFlags {
    bool flipX = false;
    bool flipY = false;
    bool rot90 = false;

    bool operator==(const SpriteFlags&) const = default;
};

/// A rectangle of one image.
struct SpriteModule {
    std::string id;
    bool isDefined = false;  ///< False for an id that only parts name; a replacement may stand in for it.
    Size size;
    std::size_t image = 0;  ///< Its place in `SpriteData::sheet`.
    int sheetFrame = 0;     ///< From 1; 0 when it lies on no image.
};

/// A module placed in a frame.
struct SpritePart {
    std::size_t module = 0;  ///< Its place in `SpriteData::modules`.
    Point position;          ///< Of its top-left corner.
    SpriteFlags flags;
};

/// One frame of an animation, and how long it shows.
struct SpriteStep {
    std::optional<std::size_t> frame;  ///< Its place in `SpriteData::frames`.
    double endTick = 0;                ///< Ticks from the start of the animation to the end of this step.
    Point offset;
    SpriteFlags flags;
};

/// A sprite-data file with every reference resolved to an index, so that showing a step looks nothing up.
struct SpriteData {
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    std::string name;  ///< The file that it was read from.
    std::vector<ImageSheet> sheet;
    std::vector<SpriteModule> modules;
    std::vector<std::vector<SpritePart>> frames;
    ByName<std::vector<SpriteStep>> anim;
    ByName<std::size_t> moduleIndex;  ///< By id in the normal form.
    ByName<std::string> moduleMap;    ///< A module's name to its id.

    int sheetCount() const { return static_cast<int>(sheet.size()); }
    /// The place of the defined module with exactly this id.
    std::optional<std::size_t> findModule(std::string_view id) const;
    /// Empty when the module lies on no image.
    Picture pictureOf(const SpriteModule& module) const;
    /// Drops every sheet; no part can be drawn from the record afterwards.
    void clear() { sheet.clear(); }
};

using SpriteDataPtr = std::shared_ptr<const SpriteData>;

/// Reads a file such as "dat/sprite_common.jsn". One that is missing or damaged is reported and gives an
/// empty record.
std::shared_ptr<SpriteData> newSpriteData(Core& core, std::string_view file);

/// "0x1a" and "0X1A" both give "0x1A".
std::string normalModuleId(std::string_view id);

}  // namespace velmora
