/*
 * Helps with placing, language variants, shared image sheets and numbered tween sequences.
 * `SheetBuffer` and `TransList` keep what they make: the one to hand it out again, the other to
 * cancel it later.
 */
#include "core/tinyutils_display.h"

#include "core/mgr_res.h"
#include "platform/display/group.h"

namespace velmora::tinyutils {

Point getRealPos(const DisplayObject& object) {
    return object.position() + (object.parent() ? getRealPos(*object.parent()) : Point{});
}

void resetByLang(const StringTable& mgr_lang, Group& layout, const std::string& id, std::string lang) {
    if (lang.empty()) lang = mgr_lang.getLang();
    const auto element = [&](const std::string& wanted) {
        return layout.find([&](const DisplayObject& object) { return object.id == wanted; });
    };
    DisplayObject* plain = element(id);
    DisplayObject* variant = element(id + '_' + lang);
    if (!plain || !variant) return;
    // Exactly one of the two ends up visible. If `lang` is "en" while the current language is
    // "zh", the variant is hidden and the plain element shown.
    variant->isVisible = lang == mgr_lang.getLang();
    plain->isVisible = !variant->isVisible;
}

std::shared_ptr<const ImageSheet> SheetBuffer::newImageSheetBuffer(const std::string& file,
                                                                   const Json& options) {
    // The lookup creates an empty entry for a new file, which the next line fills.
    auto& sheet = sheets[file];
    if (!sheet) sheet = std::make_shared<const ImageSheet>(loadImageSheet(textures, file, options));
    return sheet;
}

int TransList::newTrans(DisplayObject& target, std::vector<TransitionStep> steps,
                        std::function<void()> onDone, bool loop) {
    handles.push_back(transitionSP::to(target, std::move(steps), std::move(onDone), loop));
    return static_cast<int>(handles.size());
}

// Numbers that were not given out are ignored. After `clearTrans` they start from 1 again, so an
// old number may then mean a newer sequence.
void TransList::stopTrans(int n) {
    if (n >= 1 && n <= std::ssize(handles)) transitionSP::cancel(handles[n - 1]);
}

void TransList::clearTrans() {
    // Cancelling has to come before the clearing, as dropping a handle cancels nothing.
    std::ranges::for_each(handles, transitionSP::cancel);
    handles.clear();
}

}  // namespace velmora::tinyutils
