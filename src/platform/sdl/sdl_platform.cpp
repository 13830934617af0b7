/*
 * Runs the game on SDL2: one window with a GL ES 3.0 context, an optional audio device and the
 * controllers plugged in. make_sdl_platform() builds the object and open() brings SDL up step by
 * step; the other calls expect that to have succeeded. Input flows from SDL's queue through
 * poll_event() to translate() and its key and controller helpers, which either fill one game event
 * or swallow the SDL one. Sound runs the other way, on SDL's audio thread, which calls back into
 * the object, so the callback may change only while the device is closed.
 */
#include "platform/sdl/sdl_platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/common.hpp>
#include <map>

#include "platform/http/curl_http_client.hpp"
#include "platform/storage/file_storage.hpp"
#include "platform/user_dirs.hpp"

namespace platform {

namespace {

// The smallest window the screens can still be laid out in.
constexpr glm::ivec2 MIN_WINDOW{240, 400};

// Owns the window, context, audio device and controllers, and SDL itself. Null or 0 means not
// opened, which lets the destructor clean up after an open() that stopped halfway.
class SdlPlatform : public Platform {
  public:
    ~SdlPlatform() override;
    bool open(const SdlConfig& config);
    std::string error;  // why open failed

    glm::vec2 window_size() const override;
    glm::ivec2 drawable_size() const override;
    float pixel_scale() const override;
    glm::vec2 screen_size() const override;
    PixelRect safe_area() const override;
    bool is_mobile() const override { return mobile_; }
    void vibrate(int, float) override {}  // desktops have nothing to vibrate
    void text_input(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }
    void set_clipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    std::string clipboard_text() override { return clipboard(); }
    std::uint64_t now_ms() const override { return SDL_GetTicks64() - start_ms_; }
    std::string locale_language() const override;
    std::filesystem::path data_dir() const override { return data_dir_; }
    std::unique_ptr<tumbra::Storage> open_storage() override { return tumbra::open_file_storage(data_dir_); }
    bool has_threads() const override { return true; }
    std::unique_ptr<tumbra::HttpClient> make_http_client() override {
        return std::make_unique<tumbra::CurlHttpClient>();
    }
    const Resources& resources() const override { return resources_; }
    bool poll_event(Event& out) override;
    // With a null event SDL leaves what it found in the queue, so the next poll_event() still gets
    // it.
    void wait_event(int timeout_ms) override { SDL_WaitEventTimeout(nullptr, timeout_ms); }
    bool has_gl() const override { return context_ != nullptr; }
    void swap_buffers() override;
    bool open_audio(AudioCallback callback) override;
    void close_audio() override;
    // Device 0 means no sound is open; lock and unlock then do nothing, and callers need not ask
    // first.
    void lock_audio() override {
        if (audio_) SDL_LockAudioDevice(audio_);
    }
    void unlock_audio() override {
        if (audio_) SDL_UnlockAudioDevice(audio_);
    }

  private:
    bool create_window(const SdlConfig& config);
    bool translate(const SDL_Event& e, Event& out);
    bool translate_key(const SDL_KeyboardEvent& e, Event& out) const;
    bool translate_pad(const SDL_Event& e, Event& out);
    // Static because SDL takes a plain function pointer; the object comes back through the
    // userdata set in open_audio().
    static void audio_trampoline(void* self, Uint8* stream, int bytes);
    static std::string clipboard();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    // True when SDL accepted a swap interval of 1; otherwise swap_buffers() does the pacing.
    bool vsync_ = false;
    bool mobile_ = false;
    std::uint64_t start_ms_ = 0;
    // In SDL's own ticks, not in now_ms(), which counts from start_ms_.
    std::uint64_t last_swap_ms_ = 0;
    std::filesystem::path data_dir_;
    Resources resources_ = Resources::standard();
    SDL_AudioDeviceID audio_ = 0;
    AudioCallback audio_callback_;
    // The game controllers plugged in, by their joystick's id.
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

// Audio stops first, since its thread uses this object. Then the context goes before the window it
// draws to, and SDL_Quit() comes last because the closing calls above still need SDL.
SdlPlatform::~SdlPlatform() {
    close_audio();
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// The GL attributes have to be set before the window is made, as they shape its pixel format. On
// failure window_ and context_ are both null again, so open() can call this a second time.
bool SdlPlatform::create_window(const SdlConfig& config) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // A portrait window of the asked size, shrunk (keeping its shape) to fit the display.
    glm::ivec2 size = config.window_size;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // The 1.0 only allows shrinking. A 450 x 900 window on a usable 1366 x 728 gets min(1,
        // 0.744, 2.793) = 0.744 and becomes 334 x 669, fractions dropped.
        const float fit = std::min({1.0f, 0.92f * static_cast<float>(usable.h) / static_cast<float>(size.y),
                                    0.92f * static_cast<float>(usable.w) / static_cast<float>(size.x)});
        size = glm::ivec2(glm::vec2(size) * fit);
    }
    // Never below the smallest size the window may take: a window resized by the system just after
    // it opens loses its first frames.
    size = glm::max(size, MIN_WINDOW);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, flags);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, MIN_WINDOW.x, MIN_WINDOW.y);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    return true;
}

// Only video and the GL window can make this fail; missing sound or controllers are tolerated. On
// false, error holds the reason and the object is fit only for destruction.
bool SdlPlatform::open(const SdlConfig& config) {
    // Touch comes as finger events only, the mouse as mouse events only: one press, one path.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display could be opened (") + SDL_GetError() + ")";
        return false;
    }
    // Without a display SDL settles for a driver that shows nothing: a window nobody sees is no
    // game, unless the caller asked for a hidden window or named that driver.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!config.hidden && (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        error = "no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // No sound card is no reason not to play.
    }
    // Controllers already plugged in arrive as plugged in once this is up; none is fine too.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    const std::string platform_name = SDL_GetPlatform();
    mobile_ = platform_name == "Android" || platform_name == "iOS";
    if (!create_window(config)) {
        // Some X servers (Xvfb among them) give GL ES only through EGL.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Video is stopped and started again so that the driver comes up with the hint in force.
        // create_window() then sets the GL attributes anew.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !create_window(config)) {
            error = std::string("no window with OpenGL ES 3.0 (") + SDL_GetError() + ")";
            return false;
        }
    }
    SDL_GL_MakeCurrent(window_, context_);
    // SDL returns 0 when the driver takes the interval.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    start_ms_ = SDL_GetTicks64();

    // A directory given by the caller wins, then SDL's per-user one, then one worked out from the
    // environment. Joining "" adds the closing separator: /tmp/x becomes /tmp/x/. SDL's path
    // already ends in one and its folder is already created, so that branch only copies the string
    // and frees it.
    if (!config.data_dir.empty()) {
        data_dir_ = config.data_dir / "";
        ensure_dir(data_dir_);
    } else if (char* pref = SDL_GetPrefPath("", "tumbra")) {
        data_dir_ = pref;
        SDL_free(pref);
    } else if (auto dir = default_data_dir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) {
        data_dir_ = *dir;
        ensure_dir(data_dir_);
    }
    return true;
}

glm::vec2 SdlPlatform::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 SdlPlatform::drawable_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

float SdlPlatform::pixel_scale() const {
    const glm::vec2 logical = window_size();
    // Taken from the width alone: 900 device pixels across 450 logical ones give 2. A window of no
    // width gives 1 instead of a division by zero.
    return logical.x > 0 ? static_cast<float>(drawable_size().x) / logical.x : 1.0f;
}

glm::vec2 SdlPlatform::screen_size() const {
    SDL_Rect bounds;
    // Follows the window to whichever display it is on; an error index of -1 becomes display 0.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    if (SDL_GetDisplayBounds(display, &bounds) != 0) return window_size();
    return {bounds.w, bounds.h};
}

PixelRect SdlPlatform::safe_area() const {
    const glm::ivec2 d = drawable_size();
    return {0, 0, d.x, d.y};
}

std::string SdlPlatform::locale_language() const {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::optional<std::string> lang;
        // Only the most preferred locale is tried, and a null language marks the end of the list.
        // The code is worked out before SDL_free() releases the strings along with the list.
        if (locales[0].language) lang = language_from_locale(locales[0].language);
        SDL_free(locales);
        if (lang) return *lang;
    }
    return language_from_environment();
}

std::string SdlPlatform::clipboard() {
    char* text = SDL_GetClipboardText();
    // The buffer is the caller's to free, so the text is copied first; null becomes "".
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

// True means out holds an event for the game. On false the SDL event has been used up or ignored,
// and out must not be read, as some paths write to it before giving up.
bool SdlPlatform::translate(const SDL_Event& e, Event& out) {
    const glm::vec2 win = window_size();
    switch (e.type) {
        case SDL_QUIT:
            out = {EventType::Quit};
            return true;
        case SDL_KEYDOWN:
            return translate_key(e.key, out);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
            return translate_pad(e, out);
        case SDL_TEXTINPUT:
            out = {EventType::Text};
            out.text = e.text.text;
            return true;
        case SDL_WINDOWEVENT:
            // SDL sends this for a change by the user or by the program, so listening to it alone
            // gives one Resize per change. The window's size travels in pos.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                out = {EventType::Resize, 0, win};
                return true;
            }
            // Uncovered or shown again: a frame redraws it.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                out = {EventType::Resize, 0, win};
                return true;
            }
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            out = {e.type == SDL_MOUSEBUTTONDOWN ? EventType::PointerDown : EventType::PointerUp,
                   0,
                   {e.button.x, e.button.y}};
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            out = {EventType::PointerMove, 0, {e.motion.x, e.motion.y}};
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            int x = 0, y = 0;
            // The position is asked for separately and sent along, so the game knows what lies
            // under the pointer. The precise values keep the fractions a trackpad sends.
            SDL_GetMouseState(&x, &y);
            out = {EventType::Wheel, 0, {x, y}, {e.wheel.preciseX, e.wheel.preciseY}};
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const EventType t = e.type == SDL_FINGERDOWN ? EventType::PointerDown
                                : e.type == SDL_FINGERUP ? EventType::PointerUp
                                                         : EventType::PointerMove;
            // Finger ids are large and arbitrary; any stable small number above the mouse's 0 will do.
            const int id = 1 + static_cast<int>(static_cast<std::uint64_t>(e.tfinger.fingerId) % 1000000u);
            // SDL gives finger positions as fractions of the window: x 0.5 in a window 450 wide is
            // 225. The id was made unsigned before the remainder so that it cannot fall below 1;
            // finger 2500007 becomes 500008.
            out = {t, id, {e.tfinger.x * win.x, e.tfinger.y * win.y}, {}, true};
            return true;
        }
        default:
            return false;
    }
}

// The order of the tests matters. Escape, Backspace and Enter come first and so work with
// modifiers and repeat while held; paste has to precede the test that refuses modifiers. While
// text input is on, a key such as b can bring a Key event here and a Text event from SDL_TEXTINPUT
// as well.
bool SdlPlatform::translate_key(const SDL_KeyboardEvent& e, Event& out) const {
    const SDL_Keycode sym = e.keysym.sym;
    if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
        out = {EventType::Back};
        return true;
    }
    if (sym == SDLK_BACKSPACE) {
        out = {EventType::Erase};
        return true;
    }
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
        out = {EventType::Submit};
        return true;
    }
    // Ctrl+V (Cmd+V on a Mac) types what the clipboard holds.
    if (sym == SDLK_v && (e.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        out = {EventType::Text};
        out.text = clipboard();
        // An empty clipboard makes no event.
        return !out.text.empty();
    }
    // The game's keys, never with a shortcut's modifier; only the arrows repeat when held.
    if (e.keysym.mod & (KMOD_CTRL | KMOD_GUI | KMOD_ALT)) return false;
    std::optional<Key> key;
    if (sym >= SDLK_1 && sym <= SDLK_6)
        key = static_cast<Key>(static_cast<int>(Key::Digit1) + (sym - SDLK_1));
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_6)
        key = static_cast<Key>(static_cast<int>(Key::Digit1) + (sym - SDLK_KP_1));
    if (sym == SDLK_SPACE) key = Key::Space;
    if (sym == SDLK_UP) key = Key::Up;
    if (sym == SDLK_DOWN) key = Key::Down;
    if (sym == SDLK_LEFT) key = Key::Left;
    if (sym == SDLK_RIGHT) key = Key::Right;
    if (sym == SDLK_b) key = Key::B;
    if (sym == SDLK_h) key = Key::H;
    // SDL names a key by its unshifted symbol, so on a layout with ? above the slash it arrives as
    // slash plus Shift.
    if (sym == SDLK_QUESTION || (sym == SDLK_SLASH && (e.keysym.mod & KMOD_SHIFT))) key = Key::Question;
    // An empty key equals none of these, so arrow is false for keys the game does not know.
    const bool arrow = key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
    if (!key || (e.repeat && !arrow)) return false;
    out = key_event(*key);
    return true;
}

// Plugging in and out only updates pads_ and never yields an event. SDL sends button events just
// for controllers that are open, which is why each is opened on arrival.
bool SdlPlatform::translate_pad(const SDL_Event& e, Event& out) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // `which` is the device's index here; its joystick's id names it from now on. One told
        // of twice is kept open once.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
            if (!pads_.emplace(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)), pad).second)
                SDL_GameControllerClose(pad);
        return false;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Here `which` is the joystick's id, the key of pads_. A controller that could not be
        // opened is not in the map and is passed over.
        if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
        }
        return false;
    }
    static const std::map<Uint8, PadButton> BUTTONS = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    };
    const auto it = BUTTONS.find(e.cbutton.button);
    // Buttons outside the table, such as the stick clicks, stop here; those pad_event() has no use
    // for stop at the next test.
    if (it == BUTTONS.end()) return false;
    const std::optional<Event> mapped = pad_event(it->second);
    if (!mapped) return false;
    out = *mapped;
    return true;
}

bool SdlPlatform::poll_event(Event& out) {
    SDL_Event e;
    // Keeps going past events that mean nothing to the game, so false says the queue is empty and
    // not just that one event was skipped.
    while (SDL_PollEvent(&e))
        if (translate(e, out)) return true;
    return false;
}

void SdlPlatform::swap_buffers() {
    SDL_GL_SwapWindow(window_);
    // Without vsync, hold the pace near 60 frames a second rather than spin.
    if (!vsync_) {
        const std::uint64_t now = SDL_GetTicks64();
        // With the last swap at 1000 and now at 1009, it waits 7 ms, until 1016. A frame that took
        // longer than 16 ms is not held up.
        const std::uint64_t next = last_swap_ms_ + 16;
        if (now < next) SDL_Delay(static_cast<Uint32>(next - now));
    }
    // Read after any wait, so a slow frame moves the schedule on and later frames do not rush to
    // catch up.
    last_swap_ms_ = SDL_GetTicks64();
}

// Runs on SDL's audio thread. A frame is two floats, 8 bytes, so 4096 bytes make 512 frames. The
// buffer is zeroed first, so whatever the callback leaves unwritten plays as silence.
void SdlPlatform::audio_trampoline(void* self, Uint8* stream, int bytes) {
    auto* p = static_cast<SdlPlatform*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float) * AUDIO_CHANNELS);
    float* out = reinterpret_cast<float*>(stream);
    std::fill(out, out + frames * AUDIO_CHANNELS, 0.0f);
    if (p->audio_callback_) p->audio_callback_(out, frames);
}

bool SdlPlatform::open_audio(AudioCallback callback) {
    // The old device must be closed before audio_callback_ is replaced, or its thread could be
    // running the function being overwritten.
    close_audio();
    // False when open() could not start SDL's audio.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) return false;
    // Set before the device opens, so it is in place when the audio thread first calls.
    audio_callback_ = std::move(callback);
    SDL_AudioSpec want{};
    want.freq = AUDIO_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = AUDIO_CHANNELS;
    // 512 frames at 48000 Hz are about 10.7 ms a buffer: smaller reacts sooner, larger forgives a
    // late callback.
    want.samples = 512;
    want.callback = &SdlPlatform::audio_trampoline;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts for us if the device wants another format.
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio_) {
        audio_callback_ = nullptr;
        return false;
    }
    // SDL opens devices paused; 0 starts playback.
    SDL_PauseAudioDevice(audio_, 0);
    return true;
}

void SdlPlatform::close_audio() {
    if (!audio_) return;
    // SDL returns from this only once its audio thread is done with the callback, so the function
    // may be dropped afterwards but not before. Do not call this with the audio lock held.
    SDL_CloseAudioDevice(audio_);
    audio_ = 0;
    audio_callback_ = nullptr;
}

}  // namespace

// Returns null on failure, with the reason copied to error if the caller passed one; the copy
// comes before p is destroyed. Since the destructor shuts down SDL as a whole, keep only one such
// platform alive at a time.
std::unique_ptr<Platform> make_sdl_platform(const SdlConfig& config, std::string* error) {
    auto p = std::make_unique<SdlPlatform>();
    if (!p->open(config)) {
        if (error) *error = p->error;
        return nullptr;
    }
    return p;
}

}  // namespace platform
