/*
 * Opens the SDL window and drives the engine from it. Each pass of the loop in run forwards the
 * waiting events, then runs the frames that are due and presents the result once. A frame is
 * painted on a texture of fixed size, which is then scaled into the letterbox. Mouse positions go
 * the other way through toContent, which uses the same letterbox function, so clicks land on what
 * the player sees.
 */
#include "platform/desktop/window.h"

#include <thread>

#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/sdl_painter.h"
#include "platform/desktop/window_events.h"

namespace velmora {

namespace {

/// The most of the desktop's height that a new window takes.
constexpr double DESKTOP_SHARE = 0.9;
constexpr int SMALLEST_SIDE = 200;
constexpr Pixel BARS{36, 26, 46, 255};
// A restored window may wait this long before its event is read.
constexpr Millis MINIMISED_NAP = 100ms;

// The steady clock never jumps when the system time is changed, so frame pacing is not disturbed.
Millis realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

// SDL_GetError tells of the latest failure, so call this before any other SDL call.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// SDL's video system, for as long as this lives.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that gives the window its focus also reaches the game as a click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Left to itself SDL falls back to a driver that shows nothing; the environment can still ask for
        // one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
        // A driver named in the environment counts as a display, so a headless run that asks for
        // "dummy" gets past this check.
        const bool hasDisplay =
            SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
        if (!hasDisplay) throw std::runtime_error("there is no display to open a window on");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
    }
    // A copy's destructor would shut SDL down while the first one is still in use.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

// Shrinks both sides by one factor and never enlarges. A wanted 1000 x 2000 on a usable 1920 x
// 1000 gives min(1, 1.728, 0.45), so the window opens at 450 x 900. The wanted size stands if the
// desktop cannot be measured. Gives null on failure, which the caller must check.
SDL_Window* openWindow(const std::string& title, Size wanted) {
    SDL_Rect desktop{};
    double scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min(
            {1.0, DESKTOP_SHARE * desktop.w / wanted.width, DESKTOP_SHARE * desktop.h / wanted.height});
    }
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(wanted.width * scale), static_cast<int>(wanted.height * scale),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// The largest box of the content's shape in the middle of the area.
Rect letterbox(Size content, int width, int height) {
    // The tighter side decides: 400 x 300 in 1000 x 600 gives min(2.5, 2) = 2, a box of 800 x 600
    // with bars of 100 on the left and right.
    const double scale = std::min(width / content.width, height / content.height);
    return Rect::around({width / 2.0, height / 2.0}, {content.width * scale, content.height * scale});
}

}  // namespace

/// The SDL window, and the texture on which each frame is composed before it is scaled into it.
class Window::Surface {
public:
    Surface(const std::string& title, const ScreenSetup& screen)
        : content(screen.content), window(openWindow(title, screen.pixels)) {
        if (!window) fail("cannot open a window");
        SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIDE, SMALLEST_SIDE);
        renderer.reset(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) fail("cannot draw in the window");
        painter.emplace(*renderer);
        remakeTextures();
        showBars();
    }

    // Runs at the start and again after the render device is reset, when textures have to be
    // created anew. The painter drops its own textures too, so that it does not draw with dead
    // ones.
    void remakeTextures() {
        painter->forgetTextures();
        const SDL_Point size = framePixels(content);
        frame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                      size.x, size.y));
        if (!frame) fail("cannot draw in the window");
        SDL_SetTextureScaleMode(frame.get(), SDL_ScaleModeLinear);
    }

    /// From the window's coordinates, which on a dense screen are not its pixels, to content units.
    Transform toContent() const {
        int width = 0;
        int height = 0;
        // With content of 400 x 300 in a window of 1000 x 600, the point (500, 300) becomes (200,
        // 150).
        SDL_GetWindowSize(window.get(), &width, &height);
        const Rect box = letterbox(content, width, height);
        return Transform::place({box.x, box.y}, box.width / content.width, box.height / content.height)
            .inverse();
    }

    /// The whole window in the colour of its bars: what it shows while the game loads, rather than whatever
    /// lay under it.
    void showBars() {
        SDL_SetRenderDrawColor(renderer.get(), BARS.r, BARS.g, BARS.b, BARS.a);
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
    }

    void present(const Display& display) {
        display.draw(canvas);
        SDL_SetRenderTarget(renderer.get(), frame.get());
        painter->paint(canvas);
        // Back to the window itself; otherwise the copy below would go into the frame's own
        // texture.
        SDL_SetRenderTarget(renderer.get(), nullptr);

        int width = 0;
        int height = 0;
        // Measured in output pixels, unlike the window coordinates in toContent.
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        const Rect box = letterbox(content, width, height);
        const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
        const SDL_Rect place{whole(box.x), whole(box.y), whole(box.width), whole(box.height)};
        // Cleared for every frame, because SDL does not promise to keep the old picture after
        // presenting.
        SDL_SetRenderDrawColor(renderer.get(), BARS.r, BARS.g, BARS.b, BARS.a);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), frame.get(), nullptr, &place);
        SDL_RenderPresent(renderer.get());
    }

private:
    // The order of these members matters. Video comes first so that SDL is running before the
    // window is opened, and destruction runs backwards: texture and painter, then renderer, then
    // window, and SDL last.
    Video video;
    Size content;
    std::unique_ptr<SDL_Window, FreedBy<SDL_DestroyWindow>> window;
    RendererPtr renderer;
    std::optional<SdlPainter> painter;
    SdlTexturePtr frame;
    Canvas canvas;
};

Window::Window(const std::string& title, const ScreenSetup& screen)
    : surface(std::make_unique<Surface>(title, screen)) {}

Window::~Window() = default;

void Window::run(Engine& engine) {
    FramePacer pacer(realTime());
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                engine.quit();
                return;
            }
            if (event.type == SDL_RENDER_DEVICE_RESET) surface->remakeTextures();
            // The transform is worked out anew for each event, since a resize may lie between two
            // of them.
            forwardEvent(event, surface->toContent(), engine);
        }
        // Comes after the events, as any of them may have moved the keyboard focus.
        offerTextInput(engine);

        // No frame is run or shown while suspended, but web traffic is still polled.
        if (engine.isSuspended()) {
            engine.web.poll();
            std::this_thread::sleep_for(MINIMISED_NAP);
            continue;
        }
        const int frames = pacer.takeDueFrames(realTime());
        // When several frames are due, all of them run but only the last state is presented: three
        // due frames make one picture.
        for (int i = 0; i < frames; ++i) {
            engine.runFrame();
        }
        if (frames > 0) surface->present(engine.display);
        std::this_thread::sleep_for(pacer.timeToNextFrame(realTime()));
    }
}

}  // namespace velmora
