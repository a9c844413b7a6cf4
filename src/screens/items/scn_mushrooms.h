#pragma once

#include "platform/widgets/text_field.h"
#include "screens/screen.h"
#include "widgets/obj_itemicon.h"
#include "widgets/spr_player.h"

namespace velmora {

/// For the artist: tries body parts on each mushroom's sporeling, and writes the model text for the item
/// table.
class ModelViewerScene final : public Screen {
public:
    using Screen::Screen;

private:
    /// A list and the entry that is chosen from it.
    struct Choice {
        IdList entries;
        int index = 1;

        const std::string& current() const { return entries.at(index - 1); }
        void step(int by) { index = std::clamp(index + by, 1, static_cast<int>(entries.size())); }
        /// The position of a value; 1 when it is absent.
        int getListIdx(std::string_view value) const;
    };

    void create() override;

    void listMushrooms();
    void listParts();
    void stepMushroom(int by);
    void stepPart(const DisplayObject& arrow, int by);
    void rebuildSporeling();
    void updateSporeling();
    void updateMushroom();
    std::string modelText() const;

    Choice mushrooms;
    std::map<std::string, Choice> parts;
    Handle<SporelingSprite> sporeling;
    Handle<ItemIcon> icon;
    Handle<TextField> textBox;
};

}  // namespace velmora
