#pragma once

#include <SDL.h>

#include "platform/engine.h"

namespace velmora {

/// Hands a window's event to the engine: the mouse is the finger, minimising is suspend, restoring is resume.
void forwardEvent(const SDL_Event& event, const Transform& toContent, Engine& engine);

/// Keeps the desktop's input method switched on exactly while a text field has the keyboard.
void offerTextInput(const Engine& engine);

}  // namespace velmora
