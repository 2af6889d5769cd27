#include "engine/device/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/engine.h"

#ifdef __SANITIZE_ADDRESS__
/// Graphics drivers stay loaded: once they are gone, the leak checker takes all that their globals held for lost.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace engine {
namespace {

constexpr int kLongestSide = 8192;       // pixels
constexpr int kMousePointer = 0;         // Fingers count from 1.
constexpr float kDesktopShare = 0.94f;   // Leaves room for the title bar.
constexpr float kPointsPerInch = 200;    // As if it were a phone, whose picture a window shows at about that size.
constexpr int kUnknownRefreshRate = 60;  // frames a second

/// A message box is as wide as its longest line, and the library does not break them.
constexpr std::size_t kLongestBoxLine = 60;  // characters

/// Breaks the text at spaces, and a word longer than a line, such as a folder's path, after a slash or anywhere.
std::string WrapLines(std::string_view text) {
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (lineLength > 0 && lineLength + 1 + word.size() > kLongestBoxLine) breakLine();
        while (word.size() > kLongestBoxLine) {
            const std::size_t slash = word.rfind('/', kLongestBoxLine - 1);
            const std::size_t cut = slash != std::string_view::npos && slash > 0 ? slash + 1 : kLongestBoxLine;
            wrapped.append(word.substr(0, cut));
            breakLine();
            word.remove_prefix(cut);
        }
        if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(word);
        lineLength += word.size();
    }
    return wrapped;
}

/// The library shows a message box from a child process that it waits for, so the children go first. Only calls that
/// a signal handler may make.
extern "C" void EndWithTheBox(int signal) {
    char path[64] = "/proc/self/task/";
    std::size_t length = std::strlen(path);
    char digits[16];
    int count = 0;
    for (pid_t pid = getpid(); pid > 0 && count < 16; pid /= 10) digits[count++] = static_cast<char>('0' + pid % 10);
    while (count > 0) path[length++] = digits[--count];
    std::memcpy(path + length, "/children", sizeof("/children"));
    if (const int list = open(path, O_RDONLY | O_CLOEXEC); list >= 0) {
        char text[512];
        const ssize_t size = read(list, text, sizeof(text));
        close(list);
        pid_t child = 0;
        for (ssize_t at = 0; at <= size; ++at) {
            if (at < size && text[at] >= '0' && text[at] <= '9') {
                child = child * 10 + (text[at] - '0');
            } else if (child > 0) {
                kill(child, SIGKILL);
                child = 0;
            }
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class Video {
public:
    explicit Video(bool offscreen) {
        // Left to itself, SDL would fall back on a driver that shows nothing. The environment can still name any.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on: {}", SDL_GetError());
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// The room that the display offers windows. A display server that is still starting may report none, which is no
/// reason for a window of one pixel.
bool FindDesktop(SDL_Rect& desktop) {
    const auto isRoom = [&desktop](int failed) { return failed == 0 && desktop.w > 0 && desktop.h > 0; };
    return isRoom(SDL_GetDisplayUsableBounds(0, &desktop)) || isRoom(SDL_GetDisplayBounds(0, &desktop));
}

/// A driver that shows nothing has no desktop to fit, whatever it reports.
glm::ivec2 FittedToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((driver && std::string_view(driver) == "offscreen") || !FindDesktop(desktop)) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / Vec2(size);
    return glm::max(glm::ivec2(Vec2(size) * std::min({room.x, room.y, 1.0f})), 1);
}

SDL_Window* OpenWindow(const WindowSettings& settings, glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depth ? 24 : 0);

    // Full screen comes with the first events, once it is known whether a window manager will grant it.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto open = [&] {
        return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags);
    };
    SDL_Window* window = open();
    if (window || !settings.depth) return window;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return open();
}

/// By their places, so that WASD is the same four keys in every layout.
Vec2 HeldDirection() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    const auto either = [held](SDL_Scancode a, SDL_Scancode b) { return held[a] || held[b] ? 1 : 0; };
    return {either(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - either(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
            either(SDL_SCANCODE_W, SDL_SCANCODE_UP) - either(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
}

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

}  // namespace

glm::ivec2 ParseWindowSize(std::string_view text, glm::ivec2 smallest) {
    const auto side = [](std::string_view digits) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        return std::from_chars(digits.data(), end, value).ptr == end ? value : 0;
    };
    const std::size_t cross = text.find('x');
    const glm::ivec2 size(side(text.substr(0, cross)), cross == text.npos ? 0 : side(text.substr(cross + 1)));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) {
        Fail("'{}' is not a size: write WIDTHxHEIGHT, each from 1 to {}", text, kLongestSide);
    }
    if (size.x < smallest.x || size.y < smallest.y) {
        Fail("'{}' is too small: the least is {} wide and {} high", text, smallest.x, smallest.y);
    }
    return size;
}

class Window::Native {
public:
    explicit Native(const WindowSettings& settings)
        : _wanted(settings.size),
          _isFullscreenAtStart(settings.fullscreen),
          _video(settings.offscreen),
          _window(OpenWindow(settings, FittedToDesktop(settings.size)), SDL_DestroyWindow),
          _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
        if (!_context) Fail("The graphics driver does not offer OpenGL ES 3: {}", SDL_GetError());
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);  // Late frames are shown at once.
        SDL_StopTextInput();  // Or holding a direction key would bring up an input method.
    }

    bool PumpEvents() {
        SDL_PumpEvents();
        Measure();
        bool isOpen = true;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            isOpen &= event.type != SDL_QUIT;
            Handle(event);
        }
        InputDevice::SetKeyboardStick(HeldDirection());
        if (std::exchange(_isFullscreenDue, false)) SwitchFullscreen();
        return isOpen;
    }

    void SayIfShrunk() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(_window.get(), &width, &height);
        if (!_isFullscreenAtStart && glm::ivec2(width, height) != _wanted) {
            Log::Info("The window is {}x{}: {}x{} does not fit the display", width, height, _wanted.x, _wanted.y);
        }
    }

    void ShowFailure(const std::string& title, const std::string& message) const {
        // The box waits for a click alone, so a request to end, which the library would turn into an event that the
        // box never reads, ends the game and the box. Nothing has started that would be lost.
        std::signal(SIGTERM, EndWithTheBox);
        std::signal(SIGINT, EndWithTheBox);
        // Where no box can be shown, as with no display, the terminal has the message already. Without the window
        // as its parent the box is placed in the middle of the screen, where the library places it whole.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapLines(message).c_str(), nullptr);
    }

    bool Has(Uint32 flags) const { return (SDL_GetWindowFlags(_window.get()) & flags) != 0; }
    void Present() { SDL_GL_SwapWindow(_window.get()); }

    int RefreshRate() const {
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(_window.get());
        if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
            return kUnknownRefreshRate;
        }
        return mode.refresh_rate;
    }

private:
    /// The mouse reports in points, of which a dense display has fewer than pixels.
    void Measure() {
        glm::ivec2 pixels, points;
        SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(_window.get(), &points.x, &points.y);
        _points = glm::max(points, 1);
        Screen::SetSize(pixels.x, pixels.y);
        Screen::SetDensity(kPointsPerInch * Screen::Size().y / _points.y);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEMOTION: return MoveMouse(PointerPhase::Move, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN: return HandleButton(PointerPhase::Down, event.button);
            case SDL_MOUSEBUTTONUP: return HandleButton(PointerPhase::Up, event.button);
            case SDL_MOUSEWHEEL:
                return InputDevice::Push({PointerPhase::Wheel, _mouse, kMousePointer, event.wheel.preciseY});
            case SDL_FINGERDOWN: return HandleFinger(PointerPhase::Down, event.tfinger);
            case SDL_FINGERMOTION: return HandleFinger(PointerPhase::Move, event.tfinger);
            case SDL_FINGERUP: return HandleFinger(PointerPhase::Up, event.tfinger);
            case SDL_KEYDOWN: return HandleKey(event.key);
            case SDL_WINDOWEVENT: return HandleFocus(event.window);
            default: return;
        }
    }

    void MoveMouse(PointerPhase phase, int x, int y) {
        _mouse = ToScreen((Vec2(x, y) + 0.5f) / _points);
        InputDevice::Push({phase, _mouse, kMousePointer});
    }

    void HandleButton(PointerPhase phase, const SDL_MouseButtonEvent& event) {
        if (phase == PointerPhase::Down) Engine::Get().SetPaused(false);  // Not every desktop gives focus on a click.
        if (event.button == SDL_BUTTON_LEFT) MoveMouse(phase, event.x, event.y);
    }

    void HandleFinger(PointerPhase phase, const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
        if (phase == PointerPhase::Down) _fingers[event.fingerId] = ++_lastFinger;
        if (const int* id = _fingers.Find(event.fingerId))
            InputDevice::Push({phase, ToScreen({event.x, event.y}), *id});
        if (phase == PointerPhase::Up) _fingers.Remove(event.fingerId);
    }

    void HandleKey(const SDL_KeyboardEvent& event) {
        if (event.repeat) return;
        if (event.keysym.scancode == SDL_SCANCODE_F11) SwitchFullscreen();
        if (event.keysym.scancode == SDL_SCANCODE_ESCAPE) InputDevice::PressEscape();
    }

    /// A window manager puts a window that asks for the whole screen there. Without one the request goes unanswered
    /// while the library takes it as granted, so the window itself moves and grows to cover the display.
    void SwitchFullscreen() {
        SDL_Window* window = _window.get();
        if (const auto windowed = std::exchange(_windowed, {})) {
            SDL_SetWindowBordered(window, SDL_TRUE);
            SDL_SetWindowSize(window, windowed->w, windowed->h);
            SDL_SetWindowPosition(window, windowed->x, windowed->y);
        } else if (Has(SDL_WINDOW_FULLSCREEN) || HasWindowManager()) {
            SDL_SetWindowFullscreen(window, Has(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (SDL_Rect display; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
            SDL_Rect& kept = _windowed.emplace();
            SDL_GetWindowPosition(window, &kept.x, &kept.y);
            SDL_GetWindowSize(window, &kept.w, &kept.h);
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
        }
    }

    /// It frames the window, which it has been asked to decorate.
    bool HasWindowManager() const {
        int top = 0, left = 0, bottom = 0, right = 0;
        return SDL_GetWindowBordersSize(_window.get(), &top, &left, &bottom, &right) == 0 &&
               (top | left | bottom | right) != 0;
    }

    void HandleFocus(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Get().SetPaused(false);
        if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        InputDevice::Push({PointerPhase::Cancel, _mouse, kMousePointer});
        for (const auto& [finger, id] : std::exchange(_fingers, {})) InputDevice::Push({PointerPhase::Cancel, {}, id});
        Engine::Get().SetPaused(true);
    }

    glm::ivec2 _wanted;
    bool _isFullscreenAtStart;
    bool _isFullscreenDue = _isFullscreenAtStart;
    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context;
    Vec2 _points{1, 1};
    Vec2 _mouse;
    OrderedMap<SDL_FingerID, int> _fingers;  ///< The pointer ids of those that are down.
    int _lastFinger = kMousePointer;
    std::optional<SDL_Rect> _windowed;  ///< Where the window was before it covered the display by itself.
};

Window::Window(const WindowSettings& settings) : _native(std::make_unique<Native>(settings)) {}
Window::~Window() = default;

bool Window::PumpEvents() { return _native->PumpEvents(); }
bool Window::IsVisible() const { return !_native->Has(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }
void Window::Present() { _native->Present(); }
int Window::RefreshRate() const { return _native->RefreshRate(); }
void Window::SayIfShrunk() const { _native->SayIfShrunk(); }
void Window::ShowFailure(const std::string& title, const std::string& message) const {
    _native->ShowFailure(title, message);
}

}  // namespace engine
