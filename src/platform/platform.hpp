#pragma once
// The one interface to the machine: window and display facts, pointer input, the clock, the
// player's file storage, the HTTP client, resources, the GL context's buffer swap and the audio
// device. Backends: make_sdl_platform() (platform/sdl/sdl_platform.hpp) for desktop builds,
// make_web_platform() (platform/web/web_platform.hpp) for the browser, and make_null_platform()
// (platform/null/null_platform.hpp) for tests: no window, no GL, no audio, a virtual clock. The
// layers above see only this class.
//   auto p = platform::make_null_platform({.window_size = {450, 900}});
//   platform::Event e;
//   while (p->poll_event(e)) { if (e.type == platform::EventType::PointerDown) ... }
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http_client.hpp"
#include "platform/resources.hpp"
#include "platform/storage/storage.hpp"

namespace platform {

enum class EventType : std::uint8_t {
    PointerDown,  // a mouse button or a finger goes down
    PointerMove,  // the pointer moves, pressed or not
    PointerUp,
    Wheel,   // scrolling; wheel holds the steps (y positive: away from the user)
    Resize,  // the window changed size
    Back,    // Escape on a desktop, the back button on a phone
    Quit,
    Text,    // characters typed (text holds them, UTF-8)
    Erase,   // the key that deletes the character before the caret
    Submit,  // Enter
    Key,     // one of the game's keys, outside text fields (key holds it)
};

// The keys the game answers besides Escape (Back) and Enter (Submit). A game controller's
// buttons arrive as these too.
enum class Key : std::uint8_t {
    None,
    Space,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Up,
    Down,
    Left,
    Right,
    B,
    H,
    Question,
    Enter,  // never sent by a backend: Enter comes as Submit, which a text field may take first
};

struct Event {
    EventType type = EventType::Quit;
    // 0 for the mouse, 1 and up for fingers.
    int pointer = 0;
    // Logical pixels from the window's top left.
    glm::vec2 pos{0.0f};
    glm::vec2 wheel{0.0f};
    bool touch = false;
    std::string text{};
    Key key = Key::None;
};

// An event of the game's keys.
Event key_event(Key key);
// The key a browser's key name stands for (" ", "1", "ArrowUp", "b", "?"...); none for others.
std::optional<Key> key_from_name(std::string_view name);

// A game controller's buttons, as every backend with controllers names them.
enum class PadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    Up,
    Down,
    Left,
    Right,
    LeftShoulder,
    RightShoulder
};
// What a controller's button does, the same as the key it stands for: the d-pad is the arrows,
// A is Enter, B goes back, X rolls (Space), Y opens the build (B), Start the how-to (H). None for
// the buttons the game leaves alone.
std::optional<Event> pad_event(PadButton button);

// Insets from the window's edges, in logical pixels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A rectangle in device pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Fills `frames` stereo frames (left, right, left, right …) of float samples.
using AudioCallback = std::function<void(float* interleaved, int frames)>;

constexpr int AUDIO_RATE = 48000;
constexpr int AUDIO_CHANNELS = 2;

class Platform {
  public:
    virtual ~Platform() = default;

    // Window and display, in logical pixels unless said otherwise.
    virtual glm::vec2 window_size() const = 0;
    virtual glm::ivec2 drawable_size() const = 0;  // device pixels
    virtual float pixel_scale() const = 0;         // device pixels per logical pixel
    virtual glm::vec2 screen_size() const = 0;
    // The display's size in device pixels.
    glm::ivec2 screen_pixels() const;
    // The part of the window clear of notches and rounded corners, in device pixels; the whole
    // window on a desktop.
    virtual PixelRect safe_area() const = 0;
    Insets safe_insets() const;
    virtual bool is_mobile() const = 0;
    // Amplitude 0..1, or negative for the device's default strength. Does nothing on a desktop.
    virtual void vibrate(int milliseconds, float amplitude = -1.0f) = 0;
    // A text field has the focus: a phone shows its keyboard. Desktops type anyway.
    virtual void text_input(bool) {}
    // Puts a text on the system clipboard, where there is one.
    virtual void set_clipboard(const std::string&) {}
    // A newer build of the game is downloaded and waiting (a browser's copy of the site);
    // apply_update() reloads into it.
    virtual bool update_ready() const { return false; }
    virtual void apply_update() {}
    // The browser offers to install the game (add it to the home screen); install() asks it to.
    virtual bool can_install() const { return false; }
    virtual void install() {}
    // The text on the system clipboard, "" when there is none or it cannot be read.
    virtual std::string clipboard_text() { return {}; }

    // Monotonic milliseconds since the platform started.
    virtual std::uint64_t now_ms() const = 0;
    // Today by the system's calendar clock (UTC), in days from 1 January 1970.
    virtual std::int64_t utc_day() const;
    // The two-letter (or three-letter) language code of the user's locale, lower case; "en" when unknown.
    virtual std::string locale_language() const = 0;
    // "0.1.0+abc1234": the project version and, when the build knew it, the commit.
    std::string version() const;
    // The per-user data directory (profile and run files), created if missing, ending in a separator.
    virtual std::filesystem::path data_dir() const = 0;
    // The player's files (profile and run): files in data_dir() on a desktop, the browser's own
    // storage on the web.
    virtual std::unique_ptr<tumbra::Storage> open_storage() = 0;
    // What the warning says when saving fails, where the files are not on a disk; empty for
    // the game's own words about a disk.
    virtual std::string cant_save_text() const { return {}; }
    // Whether the player asked the system (or the browser) for less motion; false where there is
    // no way to ask.
    virtual bool prefers_reduced_motion() const { return false; }
    // True where the game may start threads of its own (saves are then written off the frame
    // thread); a browser page without them says false.
    virtual bool has_threads() const { return false; }
    // The HTTP client that the usage statistics send through; nullptr where there is none.
    virtual std::unique_ptr<tumbra::HttpClient> make_http_client() = 0;
    virtual const Resources& resources() const = 0;

    // Takes the next waiting event; false when there is none.
    virtual bool poll_event(Event& out) = 0;
    // Sleeps until an event is waiting or timeout_ms has passed.
    virtual void wait_event(int timeout_ms) = 0;

    // True when a GL ES 3.0 context is current on this thread.
    virtual bool has_gl() const = 0;
    // Shows the frame drawn into the back buffer; paced by vsync.
    virtual void swap_buffers() = 0;

    // Opens a 48000 Hz stereo float device fed by the callback, on the audio thread. False when
    // there is no device (the game then stays silent).
    virtual bool open_audio(AudioCallback callback) = 0;
    virtual void close_audio() = 0;
    // Hold while handing data to the callback, so it never sees half a change.
    virtual void lock_audio() = 0;
    virtual void unlock_audio() = 0;
};

}  // namespace platform
