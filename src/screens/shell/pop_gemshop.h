#pragma once

#include <map>

#include "screens/screen.h"

namespace velmora {

class PluginBridge;
class StoreManager;
struct PluginEvent;
struct StoreProduct;

/// Sells gem packs, and gives a gem or an item for each advert watched, one advert a minute on each row.
class GemShopOverlay final : public Overlay {
public:
    using Overlay::Overlay;

    /// The game property that holds, by product key, when each advert row last gave its reward.
    static constexpr std::string_view AD_TIMES = "ad_times";

private:
    /// What the countdown changes on a row.
    struct RowControls {
        Handle<TuiObject> layerCD;
        Handle<TuiButton> btnWatch;
        Handle<TuiText> lblDuration;
    };

    void create() override;
    void listProducts();
    void fillRow(TuiObject& row, const std::string& key);
    void onRowEvent(const std::string& key, const TuiEvent& event);
    void buy(const std::string& key);
    void watch(const std::string& key);
    void onPluginEvent(const PluginEvent& event);
    void reward(const std::string& key, const StoreProduct& product);
    void updateCoolDown();

    StoreManager& store() const;
    PluginBridge& plugin() const;
    /// Null for a key that the table lacks.
    const StoreProduct* product(const std::string& key) const;
    /// The row's reward, when it is an item rather than a gem.
    std::optional<std::string> rewardItem(const StoreProduct& product) const;

    std::map<std::string, RowControls> rows;
    std::string currentItem;
    Task shopTask;
};

}  // namespace velmora
