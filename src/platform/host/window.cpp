/*
 * Opens an SDL window in the phone's proportions and runs the game's main loop in it. Each round
 * handles SDL's events, steps the world, draws, and sleeps until the next frame is due. Mouse,
 * touch, key and text events are translated and queued through Input::post, while window events
 * pause the world or change its focus. A paused world is neither stepped nor drawn, but its events
 * are still handled so that it can resume. Window itself only forwards to Desktop, which owns the
 * SDL objects.
 */
#include "platform/host/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/audio/audio_device.h"
#include "platform/host/assets.h"
#include "platform/host/device.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

using Ticks = std::chrono::steady_clock;

// A duration in whole nanoseconds, so that adding it to a steady clock time needs no rounding.
constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / Clock::kFramesPerSecond;
/// A signal does not always end a wait for events, so a paused game looks up this often.
constexpr int kPausedWaitMs = 500;
// The usable bounds leave out panels and docks but not this window's own title bar, which is added
// outside the size that SDL is asked for.
constexpr int kTitleBarAllowance = 48;

/// SDL's video subsystem, on a display that somebody can see.
struct Video {
    // The hints come before SDL_InitSubSystem because the choice of driver is made there.
    Video() {
        // Otherwise SDL would also report each touch as a mouse event, and one tap would be posted
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Lets the click that brings the window to the front count as a click in the game as well.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Keeps SDL from asking the X11 window manager to switch its compositor off for this
        // window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself SDL would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) throw StartupError("there is no display");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw StartupError(fmt::format("cannot open the display: {}", SDL_GetError()));
        }
        // SDL can start with text input on; it has to be off until followTextEntry() finds a field
        // being edited.
        SDL_StopTextInput();
    }
    ~Video() { SDL_Quit(); }
};

using WindowHandle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

WindowHandle openWindow(const char* title) {
    // Stays at the full 960 if the usable bounds cannot be had.
    int height = Device::kSize.y;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        height = std::min(height, usable.h - kTitleBarAllowance);
    }
    // Multiplies first, since 540 / 960 in whole numbers would be 0. With 900 usable pixels the
    // height is 852 and the width 852 * 540 / 960 = 479.
    const int width = height * Device::kSize.x / Device::kSize.y;
    WindowHandle window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        SDL_DestroyWindow);
    if (!window) throw StartupError(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), Device::kSize.x / 4, Device::kSize.y / 4);
    return window;
}

// Covers only keys that edit or move the cursor; characters arrive separately as SDL_TEXTINPUT.
std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

/// Notices a system sleep: real time goes on through it, and the standard steady clock does not.
class SleepWatch {
public:
    // Compares how far real time is ahead of the steady clock with the lead at the previous call.
    // A sleep of 60 seconds raises the lead by 60 and is reported once, because the new lead is
    // stored at the same time. The margin of one second absorbs small clock corrections.
    bool slept() {
        constexpr double kShortestSleep = 1;
        const double before = std::exchange(lead_, currentLead());
        return lead_ - before > kShortestSleep;
    }

private:
    static double currentLead() {
        return Clock::realTime() - std::chrono::duration<double>(Ticks::now().time_since_epoch()).count();
    }

    double lead_ = currentLead();
};

}  // namespace

class Window::Desktop {
public:
    explicit Desktop(const char* title) : window_(openWindow(title)), renderer_(window_.get()) {
        // Neither callback captures this object, so copies of them hold no pointer to it.
        Device::browser = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
        Device::clipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    }

    void setIcon(const Sprite& icon) const {
        const Picture& page = icon.page->picture();
        const glm::ivec2 corner{icon.texels.min()}, size{icon.texels.size()};
        auto* pixels = const_cast<Pixel*>(&page.at(corner.x, corner.y));  // SDL only copies them.
        // The surface is a view into the larger page: it starts at the icon's corner, and its
        // pitch is the width of the whole page, so each row begins one page row further on.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels, size.x, size.y, 32, page.width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(window_.get(), surface);
        // Frees only the surface; the pixels still belong to the page.
        SDL_FreeSurface(surface);
    }

    [[nodiscard]] double lastFrameWork() const { return lastFrameWork_; }

    void run(World& world) {
        SleepWatch sleepWatch;
        Ticks::time_point frameDue = Ticks::now();
        // Reading the request also clears it. One made while the game runs takes effect after the
        // current frame is finished.
        while (!Device::takeQuitRequest()) {
            if (sleepWatch.slept()) world.wakeFromSleep();
            // With a null event SDL leaves what it finds in the queue, so the poll below still
            // gets the event that ended the wait.
            if (world.paused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
            // Taken after the wait, so that time spent paused does not count as work.
            const Ticks::time_point begun = Ticks::now();
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event, world);
            if (world.paused()) continue;

            world.step();
            // Comes after the step, in which the game may have begun or ended the editing of a
            // field.
            followTextEntry();
            guarded([this] { renderer_.draw(); });
            lastFrameWork_ = std::chrono::duration<double>(Ticks::now() - begun).count();

            // A late frame moves the schedule instead of being made up for: if the work ends three
            // periods after the last due time, the next frame starts at once and the one after it
            // is due a period later. The same holds after a pause, so no burst of frames follows.
            frameDue = std::max(frameDue + kFramePeriod, Ticks::now());
            std::this_thread::sleep_until(frameDue);
        }
    }

private:
    void handle(const SDL_Event& event, World& world) {
        switch (event.type) {
            case SDL_QUIT: return Device::requestQuit();
            case SDL_WINDOWEVENT: return handle(event.window, world);
            case SDL_MOUSEMOTION: return Input::post(Input::MouseMove{toDevice({event.motion.x, event.motion.y})});
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handle(event.button);
            // The precise value keeps the fractions of a notch that smooth wheels and touchpads
            // send.
            case SDL_MOUSEWHEEL: return Input::post(Input::Wheel{event.wheel.preciseY});
            case SDL_FINGERDOWN: return handle(event.tfinger, TouchPhase::Began);
            case SDL_FINGERMOTION: return handle(event.tfinger, TouchPhase::Moved);
            case SDL_FINGERUP: return handle(event.tfinger, TouchPhase::Ended);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return handle(event.key);
            case SDL_TEXTINPUT: return Input::post(Input::Text{event.text.text});
            case SDL_TEXTEDITING: return Input::post(Input::Composition{event.edit.text});
            default: return;
        }
    }

    void handle(const SDL_WindowEvent& event, World& world) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return setPaused(true, world);
            // A minimized window can come back directly as maximized, so either event resumes the
            // game.
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return setPaused(false, world);
            case SDL_WINDOWEVENT_FOCUS_LOST: return world.setFocused(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return world.setFocused(true);
            default: return;
        }
    }

    void handle(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        // Posted ahead of the button so that the pointer is already where the click happened; the
        // reader refuses moves once the button has changed in a frame.
        Input::post(Input::MouseMove{toDevice({event.x, event.y})});
        Input::post(Input::MouseButton{event.state == SDL_PRESSED});
    }

    void handle(const SDL_TouchFingerEvent& event, TouchPhase phase) const {
        glm::ivec2 size;
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        // SDL gives touch positions as fractions of the window: (0.5, 0.25) in a window of 540 by
        // 960 is the point (270, 240), which is then converted like a mouse position.
        Input::post(Input::Finger{event.fingerId, phase, toDevice(Vec2{event.x, event.y} * Vec2{size})});
    }

    static void handle(const SDL_KeyboardEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        if (event.keysym.sym == SDLK_ESCAPE) Input::post(Input::BackKey{down});
        // Only the way down counts. While a key is held SDL repeats that event, so Backspace goes
        // on deleting; a repeated BackKey changes nothing, as that button is already held.
        if (const auto key = editKeyOf(event.keysym.sym); key && down) Input::post(*key);
    }

    void setPaused(bool paused, World& world) {
        audio_.setPaused(paused);
        world.setPaused(paused);
    }

    /// Turns the input method on while a text field is being edited, with its candidates next to the field.
    void followTextEntry() const {
        // Acts only when SDL's state and the game's differ, so that the input method is not
        // restarted every frame.
        if (Input::textEntry.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
        if (!Input::textEntry) return SDL_StopTextInput();

        const Rect field = renderer_.screenToWindow(*Input::textEntry);
        const glm::ivec2 corner{field.min()}, size{field.size()};
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        // Set before text input starts, so that the input method knows the place from the
        // beginning.
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

    [[nodiscard]] Vec2 toDevice(Vec2 windowPoint) const { return renderer_.windowToDevice(windowPoint); }

    // The order matters: members are built from the top down and destroyed from the bottom up, so
    // SDL starts before the window and renderer exist and quits after they are gone.
    Video video_;
    WindowHandle window_;
    Renderer renderer_;
    AudioDevice audio_;
    // Zero until a frame has been drawn, and unchanged while the game is paused.
    double lastFrameWork_ = 0;
};

Window::Window(const char* title) : desktop_(std::make_unique<Desktop>(title)) {}

// Defined here because unique_ptr can only delete Desktop where the class is complete.
Window::~Window() = default;

void Window::setIcon(const Sprite& icon) {
    desktop_->setIcon(icon);
}

void Window::run(World& world) {
    desktop_->run(world);
}

double Window::lastFrameWork() const {
    return desktop_->lastFrameWork();
}

const char* Window::systemLocale() {
    // In the usual order of precedence. An empty variable counts as unset: with LC_ALL="" and
    // LANG="ja_JP.UTF-8" the answer comes from LANG, if LC_MESSAGES is unset too.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    }
    return "C";
}

}  // namespace platform
