#pragma once

#include <gmock/gmock.h>

#include "platform/display/text.h"
#include "support/test_platform.h"
#include "ui/class_Keyboard.h"

namespace velmora {

/// Waits for the keyboard to slide in, then taps the keys that show these labels.
inline void tapKeys(TestPlatform& rig, Keyboard& keyboard, std::initializer_list<std::string_view> labels) {
    rig.wait(250ms);
    for (const std::string_view label : labels) {
        const DisplayObject* key = keyboard.find([label](DisplayObject& object) {
            const auto* text = dynamic_cast<Text*>(&object);
            return text && text->isShown() && text->text() == label;
        });
        ASSERT_TRUE(key) << label;
        rig.tap(*key);
    }
}

}  // namespace velmora
