#pragma once

#include <concepts>
#include <vector>

#include "core/string_table.h"
#include "platform/display/group.h"

namespace velmora {

class Core;
class Sprites;
class TuiObject;
class Ui;
struct Tables;

/// The short sights and sounds that every screen shares. They play on the stage, in content coordinates,
/// go on through a change of scene, and remove themselves.
class Effects {
public:
    static constexpr int MOST_COLLECT_PIECES = 3;

    Effects(Core& core, Ui& ui, const Tables& tables, const Sprites& sprites);

    /// Slides the string of a key in from the top, with its placeholders filled.
    template <std::convertible_to<Value>... Values>
    void showtip(const StringKey& key, const Values&... values) {
        showtip(key, std::vector<Value>{Value(values)...});
    }
    void showtip(const StringKey& key, const std::vector<Value>& values);
    /// The banner of a completed achievement.
    void showAchievement(std::string_view id);
    /// Banners that come while `owner` lives wait until it has gone, so as not to cover a celebration.
    void holdBannersWhile(const Lifetime& owner) { bannerHold = owner.watch(); }
    /// A band with the string of a key across the screen. False, showing nothing, while another is there.
    bool showCenterTitle(std::string_view key, const std::string& layout = "ui_quest_title.tui");

    void addClickEffect(Point point);
    /// Plays an animation of the common sprite data once.
    void addASpriteEffect(Point point, const std::string& animation);

    /// Flies one to three pictures: the common animation of that name, or else the item sheet's frame.
    void newCollectAni(const std::string& picture, Point from, Point to, std::int64_t count);
    /// Also calls `onDone` when the last has landed, unless `owner` has ended by then.
    void newCollectAni(const std::string& picture, Point from, Point to, std::int64_t count,
                       const Lifetime& owner, std::function<void()> onDone);

    /// Plays a row of the audio table, if there is one. Gives the channel of a sound that has started.
    std::optional<int> audio(std::string_view id);

private:
    void dropIn(TuiObject& layout, double restY, std::function<void()> onGone = {}) const;
    void showHeldBanners();
    DisplayObject& newCollectPiece(const std::string& picture) const;

    Core& core;
    Ui& ui;
    const Tables& tables;
    const Sprites& sprites;
    Group& stage;
    int tipsCount = 0;
    Handle<Group> centerTitle;
    Liveness bannerHold;
    std::vector<std::string> heldBanners;
    Ticket bannersWaiting;
    Lifetime lifetime;
};

}  // namespace velmora
