/*
 * Plays one conversation in a panel that types its pages out byte by byte. `DialoguePanel::show`
 * adds a `Conversation` to the stage, whose constructor turns the list of keys into pages and
 * starts the first. A repeating task then lengthens the visible text, while a touch on
 * "btnContinue" completes the page, turns to the next or, after the last, removes the panel and
 * calls `onFinished`. The task and the touches share `typedBytes`, which alone tells whether a
 * page is still being typed.
 */
#include "widgets/pop_talking.h"

#include <fmt/format.h>

#include "core/core.h"
#include "core/cst.h"
#include "core/sptools_text.h"
#include "ui/ui.h"
#include "widgets/widgets.h"

namespace velmora {

namespace {

constexpr Millis TYPING_TICK = 30ms;
constexpr double SPEAKER_SCALE = 1.5;
constexpr double SCREEN_MARGIN = 4;

std::vector<std::string> pagesOf(const StringTable& strings, std::string_view dialog) {
    std::vector<std::string> pages;
    for (const std::string& key : sptools::splitString(dialog, "|")) {
        // A list may end in "|", as the one from `QuestGiver::dialogueOf` does: "a|b|" gives the
        // pages of a and b and no blank third.
        if (key.empty()) continue;
        // A key without text gives no page, so page numbers count the pages kept here, not the
        // keys in `dialog`.
        if (std::string text = strings.getString(key); !text.empty()) pages.push_back(std::move(text));
    }
    return pages;
}

/// The whole characters within the first `bytes` bytes.
std::string_view leadingCharacters(std::string_view text, std::size_t bytes) {
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    // In UTF-8 a byte of the form 10xxxxxx continues a character, and a cut in front of one would
    // split it. For "aé", which is 61 C3 A9, a limit of 2 falls before A9 and steps back to 1,
    // showing "a"; a limit of 3 shows both.
    while (bytes > 0 && bytes < text.size() && continuesCharacter(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

/// The open panel: a backdrop, and the box in which the pages are typed.
class Conversation : public Group {
public:
    Conversation(Display& display, Widgets& widgets, TalkOptions options)
        : Group(display),
          widgets(widgets),
          pages(pagesOf(widgets.core.mgr_lang, options.dialog)),
          onFinished(std::move(options.onFinished)),
          layout(widgets.ui.mgr_tui.load(
              *this, "pop_talking.tui", [this](const TuiEvent& event) { return onEvent(event); }, {},
              TuiCache::Bypass)),
          lblText(layout.label("lblText")) {
        id = "pop_talking";
        add<TouchShield>(BLACK.withAlpha(cst::POPUP_BACKGROUND_ALPHA)).toBack();
        widenToScreen();
        showSpeaker(options.npcId, options.portrait);
        widgets.sprites.playLooping(layout.group("layerButton"), {"button"});
        lblText.setText("");
        // The result can be ignored: with no pages the text stays empty and counts as finished, so
        // the first press of the button closes the panel and calls `onFinished`.
        setTalk(1);
    }

private:
    /// On a screen wider than the box, the box and its lines reach nearly to the edges, so that no button of
    /// the scene below shows beside it.
    void widenToScreen() {
        TuiObject& box = layout.element("sprBox");
        // On a content width of 500, a box of 400 gets 500 - 8 - 400 = 92 more. The button is then
        // stretched by 492 / 400 = 1.23, and "layerButton" moves right by 46.
        const double extra = display.contentWidth() - 2 * SCREEN_MARGIN - box.tui_content_width;
        if (extra <= 0) return;
        const double width = box.tui_content_width + extra;
        layout.element("btnContinue").xScale *= width / box.tui_content_width;
        box.setSize(width, box.tui_content_height);
        if (auto* lines = dynamic_cast<Label*>(&lblText)) lines->setWidth(lines->data.boxsize.width + extra);
        TuiObject& more = layout.element("layerButton");
        more.placeAt({more.x + extra / 2, more.y});
    }

    void showSpeaker(const std::string& npcId, const std::string& portrait) {
        layout.element("layerName").isVisible = !npcId.empty();
        if (npcId.empty()) return;
        layout.label("lblName").setText(widgets.core.mgr_lang.getString(fmt::format("npc.{}.name", npcId)));
        // Without a portrait the NPC's id serves as the frame name, and an NPC that has no such
        // frame shows a name only.
        if (portrait.empty() && !widgets.sprites.itemsSheet.contains(npcId)) return;
        widgets.sprites.newItemSprite(layout.group("layerPortrait"), portrait.empty() ? npcId : portrait)
            .setScale(SPEAKER_SCALE);
    }

    /// Starts typing a page, counted from 1. False when there is no such page.
    bool setTalk(std::size_t page) {
        currentTalking = page;
        // Page 0 must not be passed: it would get past this test and index before the first page.
        if (page > pages.size()) return false;
        text = pages[page - 1];
        typedBytes = 0;
        lblText.setText("");
        // One byte per tick means that 40 ASCII characters take 1.2 seconds, and a character of
        // three bytes appears after three ticks. The task repeats until `typeByte` or `finishText`
        // disposes of it.
        textTask = widgets.core.te.addTask(lifetime, {.name = "talking",
                                                      .spendTime = TYPING_TICK,
                                                      .loop = TaskSpec::FOREVER,
                                                      .onEnded = [this] { typeByte(); }});
        return true;
    }

    void typeByte() {
        if (++typedBytes % 2 == 0) widgets.effects.audio("talk");
        lblText.setText(leadingCharacters(text, typedBytes));
        if (textFinished()) textTask.dispose();
    }

    bool textFinished() const { return typedBytes >= text.size(); }

    void finishText() {
        textTask.dispose();
        typedBytes = text.size();
        lblText.setText(text);
    }

    // A button reports the end only of a touch that began on it, so the touch that opened the panel cannot
    // turn a page.
    bool onEvent(const TuiEvent& event) {
        if (event.ended()) widgets.effects.addClickEffect(event.point);
        if (event.endedOn("btnContinue")) goOn();
        return true;
    }

    void goOn() {
        // The first press on an unfinished page only completes it; it takes another to turn the
        // page.
        if (!textFinished()) {
            finishText();
        } else if (!setTalk(currentTalking + 1)) {
            // Removal comes before the callback, because `show` refuses while a panel is open and
            // `onFinished` may start the next conversation.
            removeSelf();
            if (onFinished) onFinished();
        }
    }

    Widgets& widgets;
    const std::vector<std::string> pages;
    const std::function<void()> onFinished;
    // `lblText` is looked up in `layout`, and members are initialised in the order of declaration,
    // so `layout` must stay above it.
    TuiObject& layout;
    TuiText& lblText;
    std::size_t currentTalking = 0;
    std::string text;
    std::size_t typedBytes = 0;
    Task textTask;
};

}  // namespace

bool DialoguePanel::show(const Lifetime& owner, TalkOptions options) {
    if (isShowing()) return false;
    // An empty callback is left unwrapped, so that the test in `goOn` still recognises it as
    // empty.
    if (options.onFinished) options.onFinished = owner.guard(std::move(options.onFinished));
    panel = widgets.core.engine.display.stage().add<Conversation>(widgets, std::move(options));
    return true;
}

}  // namespace velmora
