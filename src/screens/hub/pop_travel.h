#pragma once

#include "screens/screen.h"

namespace velmora {

/// The boat's choice of lands.
class TravelOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void offerLand(const std::string& land, std::string_view cardId, const std::string& buttonId);
    void sailTo(const std::string& land);
};

}  // namespace velmora
