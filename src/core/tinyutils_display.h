#pragma once

#include <map>

#include "core/json.h"
#include "core/string_table.h"
#include "core/transitionSP.h"
#include "platform/display/display_object.h"
#include "platform/display/textures.h"

/// Conveniences for display objects.
namespace velmora::tinyutils {

/// The object's position plus those of all its groups; neither scale nor rotation is applied.
Point getRealPos(const DisplayObject& object);

/// Of the elements `id` and `id`_`lang`, shows the second when `lang` is the current language and else the
/// first. Does nothing unless the layout has both. An empty `lang` is the current language.
void resetByLang(const StringTable& mgr_lang, Group& layout, const std::string& id, std::string lang = "");

/// Image sheets by file, each made once.
class SheetBuffer {
public:
    explicit SheetBuffer(Textures& textures) : textures(textures) {}

    /// Takes what `loadImageSheet` takes; the options count only the first time that a file is asked for.
    std::shared_ptr<const ImageSheet> newImageSheetBuffer(const std::string& file, const Json& options);

private:
    Textures& textures;
    std::map<std::string, std::shared_ptr<const ImageSheet>> sheets;
};

/// Tween sequences that are known by number and can be cancelled together.
class TransList {
public:
    /// Gives the sequence's number, from 1.
    int newTrans(DisplayObject& target, std::vector<TransitionStep> steps, std::function<void()> onDone = {},
                 bool loop = false);
    void stopTrans(int n);
    void clearTrans();

private:
    std::vector<Transition> handles;
};

}  // namespace velmora::tinyutils
