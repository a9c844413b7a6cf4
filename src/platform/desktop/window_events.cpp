/*
 * Translates SDL events into calls on the engine. Touches, keys and suspend or resume go to the
 * engine itself, while wheel and typed text go straight to the display's input. Mouse positions
 * pass through toContent first.
 */
#include "platform/desktop/window_events.h"

#include <cctype>

namespace velmora {

namespace {

/// Content units for one notch of the wheel.
constexpr double WHEEL_STEP = 48;

// The keypad's Enter takes the main key's name, so both arrive as "return". Names are SDL's in
// lower case, such as "left shift". Repeats of a held key arrive as further Down events.
KeyEvent toKeyEvent(const SDL_KeyboardEvent& key) {
    std::string name = key.keysym.sym == SDLK_KP_ENTER ? "return" : SDL_GetKeyName(key.keysym.sym);
    // Taken as unsigned char because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return {std::move(name), key.state == SDL_PRESSED ? KeyPhase::Down : KeyPhase::Up};
}

void forwardWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            engine.send(AppEvent::Suspend);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised. Maximising an ordinary window also lands
        // here, so Resume may come without a Suspend before it.
        case SDL_WINDOWEVENT_MAXIMIZED:
            engine.send(AppEvent::Resume);
            break;
        default:
            break;
    }
}

}  // namespace

void forwardEvent(const SDL_Event& event, const Transform& toContent, Engine& engine) {
    const auto at = [&toContent](int x, int y) { return toContent(Point{1.0 * x, 1.0 * y}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const Point point = at(event.button.x, event.button.y);
            const bool begins = event.type == SDL_MOUSEBUTTONDOWN;
            const bool onBars = !engine.display.screen.contentRect().contains(point);
            // A press on the bars is dropped, but a release there is passed on, so a drag that
            // leaves the content still ends.
            if (event.button.button != SDL_BUTTON_LEFT || (begins && onBars)) break;
            engine.touch(begins ? TouchPhase::Began : TouchPhase::Ended, point);
            break;
        }
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is held, so Moved can come without Began.
            engine.touch(TouchPhase::Moved, at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // Only the horizontal direction is flipped: one notch up gives (0, 48), one to the
            // right (-48, 0).
            engine.display.input.wheel(at(event.wheel.mouseX, event.wheel.mouseY),
                                       Point{-event.wheel.preciseX, event.wheel.preciseY} * WHEEL_STEP);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            engine.key(toKeyEvent(event.key));
            break;
        case SDL_TEXTINPUT:
            engine.display.input.text(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            forwardWindowEvent(event.window, engine);
            break;
        default:
            break;
    }
}

void offerTextInput(const Engine& engine) {
    const bool wanted = engine.display.input.keyboardFocus() != nullptr;
    // The loop asks on every pass, so SDL is called only when the state has to change.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace velmora
