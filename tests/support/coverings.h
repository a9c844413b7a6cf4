#pragma once

#include <map>
#include <set>
#include <tuple>

#include "platform/display/particles.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/scenes.h"
#include "ui/tui_button.h"
#include "ui/tui_text.h"
#include "widgets/panel.h"

namespace velmora {

/// One thing that draws, and the box of what the player sees of it, in content units.
struct Drawn {
    const DisplayObject* object;
    Rect box;
};

/// Finds the labels and buttons that something else is drawn over. It keeps the pictures that it has read, so
/// that each is read once.
class CoverFinder {
public:
    /// Less than this shows nothing: the touch areas are 0.01.
    static constexpr double FAINTEST = 0.05;
    /// A pixel less opaque than this is padding around a picture.
    static constexpr std::uint8_t CLEAR_ALPHA = 24;
    /// Edges that meet by less than this, in units, do not overlap.
    static constexpr double TOUCHING = 1;

    /// The scene, overlay or panel that is drawn on top of the others, or null.
    static Group* topScreen(Display& display) {
        Group* top = nullptr;
        display.root().forEach([&top](DisplayObject& object) {
            const bool isScreen = dynamic_cast<Scene*>(&object) || dynamic_cast<Panel*>(&object);
            if (isScreen && object.isShown()) top = object.asGroup();
        });
        return top;
    }

    /// What `root` and everything in it draws, in drawing order, each cut to the scroll views around it.
    std::vector<Drawn> drawnBelow(Group& root) {
        std::vector<Drawn> drawn;
        root.forEach([&](DisplayObject& object) {
            if (object.asGroup() || !object.isShown() || !isSeen(object)) return;
            const std::optional<Rect> box = seenBox(object);
            if (box && !box->isEmpty()) drawn.push_back({&object, *box});
        });
        return drawn;
    }

    /// Each label or button of `drawn` that a later one of `drawn` lies over, as "covered <- over". What the
    /// label or button holds, or what holds it, does not count.
    static std::vector<std::string> coverings(const std::vector<Drawn>& drawn) {
        std::set<std::string> found;
        for (auto under = drawn.begin(); under != drawn.end(); ++under) {
            note(*under, std::vector<Drawn>(std::next(under), drawn.end()), found);
        }
        return {found.begin(), found.end()};
    }

    /// The same for the labels and buttons of `under` and what `over`, drawn after all of them, holds.
    static std::vector<std::string> coveredBy(const std::vector<Drawn>& under,
                                              const std::vector<Drawn>& over) {
        std::set<std::string> found;
        for (const Drawn& covered : under) {
            note(covered, over, found);
        }
        return {found.begin(), found.end()};
    }

    /// Each thing of `under` that a thing of `over` lies over, pictures as well as labels and buttons, as
    /// "covered <- over".
    static std::vector<std::string> overlapping(const std::vector<Drawn>& under,
                                                const std::vector<Drawn>& over) {
        std::set<std::string> found;
        for (const Drawn& covered : under) {
            for (const Drawn& cover : over) {
                if (overlaps(covered.box, cover.box))
                    found.insert(nameOf(*covered.object) + " <- " + nameOf(*cover.object));
            }
        }
        return {found.begin(), found.end()};
    }

    /// The land moves under everything else as the player pans it.
    static bool inPannedMap(const DisplayObject& object) {
        for (const Group* above = object.parent(); above; above = above->parent()) {
            if (above->id == "layerMap") return true;
        }
        return false;
    }

    /// The part of a box that `cover` leaves to be seen, where that part is a box.
    static Rect outside(const Rect& box, const Rect& cover) {
        const Rect shared = box.intersected(cover);
        if (shared.isEmpty()) return box;
        const bool acrossWidth = shared.width >= box.width;
        const bool acrossHeight = shared.height >= box.height;
        if (acrossWidth && acrossHeight) return {};
        if (acrossWidth) {
            const double above = shared.y - box.y;
            const double below = box.bottom() - shared.bottom();
            return above >= below ? Rect{box.x, box.y, box.width, above}
                                  : Rect{box.x, shared.bottom(), box.width, below};
        }
        if (acrossHeight) {
            const double left = shared.x - box.x;
            const double right = box.right() - shared.right();
            return left >= right ? Rect{box.x, box.y, left, box.height}
                                 : Rect{shared.right(), box.y, right, box.height};
        }
        return box;
    }

private:
    static void note(const Drawn& under, const std::vector<Drawn>& later, std::set<std::string>& found) {
        const TuiObject* element = elementOf(*under.object);
        if (!element) return;
        for (const Drawn& over : later) {
            if (overlaps(under.box, over.box) && !related(*element, *over.object)) {
                found.insert(element->get_full_id() + " <- " + nameOf(*over.object));
            }
        }
    }

    /// What the player sees of a text: its lines, not its box.
    static Rect inkOf(const Text& text) {
        const Rect box = *text.localBounds();
        const Size lines = text.textSize();
        const double shownHeight =
            text.style().height > 0 ? std::min(lines.height, box.height) : lines.height;
        double left = box.x;
        if (text.style().align == TextAlign::Center) left = box.centre().x - lines.width / 2;
        if (text.style().align == TextAlign::Right) left = box.right() - lines.width;
        return {left, box.y, lines.width, shownHeight};
    }

    /// Effects that pass, touch areas and what is nearly clear show nothing to cover with.
    static bool isSeen(const DisplayObject& object) {
        if (dynamic_cast<const ParticleEmitter*>(&object) || dynamic_cast<const TouchShield*>(&object))
            return false;
        double alpha = object.alpha;
        for (const Group* above = object.parent(); above; above = above->parent()) {
            alpha *= above->alpha;
        }
        return alpha >= FAINTEST;
    }

    std::optional<Rect> seenBox(const DisplayObject& object) {
        std::optional<Rect> local = object.localBounds();
        if (const auto* text = dynamic_cast<const Text*>(&object)) local = inkOf(*text);
        if (const auto* image = dynamic_cast<const Image*>(&object); image && local) {
            local = opaquePart(*image, *local);
        }
        if (!local) return {};
        Rect box = object.contentTransform()(*local);
        for (const Group* above = object.parent(); above; above = above->parent()) {
            if (above->clip) box = box.intersected(above->contentTransform()(*above->clip));
        }
        return box;
    }

    /// The box of the pixels of a picture that are not clear, in the image's own coordinates.
    Rect opaquePart(const Image& image, const Rect& local) {
        const Picture& picture = image.picture();
        if (!picture || picture.area.isEmpty()) return local;
        const Rect opaque = opaqueIn(picture);
        const double across = local.width / picture.area.width;
        const double down = local.height / picture.area.height;
        return {local.x + opaque.x * across, local.y + opaque.y * down, opaque.width * across,
                opaque.height * down};
    }

    /// The same within a picture's area, from its top-left corner, in units.
    Rect opaqueIn(const Picture& picture) {
        const Rect area = picture.area;
        const auto key = std::tuple(picture.texture.get(), area.x, area.y, area.width, area.height);
        if (const auto known = opaque.find(key); known != opaque.end()) return known->second;

        const Bitmap& pixels = pixelsOf(picture.texture);
        const int left = pixelOf(area.x), top = pixelOf(area.y);
        const int right = pixelOf(area.right()), bottom = pixelOf(area.bottom());
        int minX = right, minY = bottom, maxX = left - 1, maxY = top - 1;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (!pixels.contains(x, y) || pixels.at(x, y).a < CLEAR_ALPHA) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        const double unit = PIXELS_PER_UNIT;
        const Rect found = maxX < minX ? Rect{}
                                       : Rect{(minX - left) / unit, (minY - top) / unit,
                                              (maxX - minX + 1) / unit, (maxY - minY + 1) / unit};
        return opaque[key] = found;
    }

    static int pixelOf(double units) { return static_cast<int>(std::lround(units * PIXELS_PER_UNIT)); }

    const Bitmap& pixelsOf(const TexturePtr& texture) {
        auto [place, isNew] = read.try_emplace(texture.get());
        if (isNew) place->second = {texture, texture->pixels()};
        return place->second.second;
    }

    /// The label or button whose text or face this is, or null.
    static const TuiObject* elementOf(const DisplayObject& drawn) {
        const Group* holder = drawn.parent();
        if (!holder || inPannedMap(drawn)) return nullptr;
        // The letters of a label of either kind, and their outline.
        if (const auto* label = dynamic_cast<const TuiText*>(holder))
            return label->id.empty() ? nullptr : label;
        const auto* face = dynamic_cast<const ImageButton*>(holder);
        const auto* button = face ? dynamic_cast<const TuiButton*>(face->parent()) : nullptr;
        return button && &button->imageButton() == face ? button : nullptr;
    }

    static bool related(const DisplayObject& element, const DisplayObject& other) {
        const auto* group = dynamic_cast<const Group*>(&element);
        return &element == &other || (group && group->contains(other));
    }

    static bool overlaps(const Rect& one, const Rect& other) {
        const Rect shared = one.intersected(other);
        return shared.width > TOUCHING && shared.height > TOUCHING;
    }

    /// The key of the nearest layout element: the object itself, or what it is a part of.
    static std::string nameOf(const DisplayObject& object) {
        for (const DisplayObject* part = &object; part; part = part->parent()) {
            const auto* element = dynamic_cast<const TuiObject*>(part);
            if (element && !element->id.empty()) return element->get_full_id();
        }
        return "(unnamed)";
    }

    std::map<const Texture*, std::pair<TexturePtr, Bitmap>> read;
    std::map<std::tuple<const Texture*, double, double, double, double>, Rect> opaque;
};

}  // namespace velmora
