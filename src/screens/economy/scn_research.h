#pragma once

#include "screens/screen.h"

namespace velmora {

/// The library's tech tree, which has nothing to research: a picture and the way back.
class ResearchScene final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override;
};

}  // namespace velmora
