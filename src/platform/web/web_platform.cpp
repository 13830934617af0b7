#include "platform/web/web_platform.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <deque>

#include "platform/frame_loop.hpp"
#include "platform/storage/memory_storage.hpp"
#include "platform/user_dirs.hpp"
#include "platform/web/fetch_http_client.hpp"
#include "platform/web/local_storage.hpp"
#include "platform/web/page_facts.hpp"
#include "platform/web/web_audio.hpp"
#include "platform/web/web_gamepads.hpp"
#include "platform/web/web_text_input.hpp"

// clang-format off
EM_JS(void, tumbra_first_frame, (), {
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});
EM_JS(int, tumbra_reduced_motion, (), {
    return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// clang-format on

namespace platform {

namespace {

// A cancelled touch (the browser took the gesture over) lifts the finger here: it ends presses
// and drags but taps nothing.
constexpr glm::vec2 FAR_AWAY{-100000.0f, -100000.0f};

class WebPlatform;
// The page's one platform, for the browser's callbacks that carry no pointer.
WebPlatform* the_platform = nullptr;

class WebPlatform : public Platform {
  public:
    explicit WebPlatform(WebConfig config) : config_(std::move(config)) {}
    ~WebPlatform() override;
    bool open();

    glm::vec2 window_size() const override { return css_size_; }
    glm::ivec2 drawable_size() const override { return drawable_; }
    float pixel_scale() const override { return scale_; }
    glm::vec2 screen_size() const override { return page_screen_size(); }
    PixelRect safe_area() const override;
    bool is_mobile() const override { return mobile_; }
    bool prefers_reduced_motion() const override { return tumbra_reduced_motion() != 0; }
    void vibrate(int milliseconds, float amplitude) override;
    void text_input(bool on) override { text_.set_active(on); }
    void set_clipboard(const std::string& text) override { page_copy(text); }
    std::string clipboard_text() override { return page_clipboard(); }
    // The game's clock stands still while the game is held (see Hold).
    std::uint64_t now_ms() const override {
        const double now = emscripten_get_now();
        const double held = held_ms_ + (held_ ? now - held_since_ms_ : 0.0);
        return static_cast<std::uint64_t>(now - start_ms_ - held);
    }
    std::string locale_language() const override;
    std::filesystem::path data_dir() const override { return data_dir_; }
    std::unique_ptr<tumbra::Storage> open_storage() override;
    std::unique_ptr<tumbra::HttpClient> make_http_client() override {
        return std::make_unique<tumbra::FetchHttpClient>();
    }
    const Resources& resources() const override { return resources_; }
    bool poll_event(Event& out) override;
    // The browser calls back for every frame and every input, and a page cannot sleep: the
    // spacing of frames that the loop's waits ask for becomes animation frames skipped.
    void wait_event(int timeout_ms) override;
    // Too soon after the last drawn frame for the loop's pace, and no input since: this
    // animation frame is let go by.
    bool resting() const;
    void drew() { last_drawn_ms_ = emscripten_get_now(); }
    // Something outside the game's input happened (a new build waiting): one more frame.
    void wake() { push(EventType::Resize, css_size_); }
    void back() { push(EventType::Back, {}); }
    // The game controllers' presses since the last frame, as events.
    void sample_pads() { pads_.sample(); }
    std::function<void()> remake_gl;  // see on_context_restored
    // Why the game is held: no frames are drawn, the sound and the game's clock stand still.
    enum Hold : unsigned { HIDDEN = 1, CONTEXT_LOST = 2, SIDEWAYS = 4 };
    void hold(Hold why, bool on);
    // After the first frame (the page's loading screen goes on it), a held game draws no more.
    void first_frame_drawn() {
        first_drawn_ = true;
        if (held_) emscripten_pause_main_loop();
    }
    bool update_ready() const override { return page_update_waiting(); }
    bool can_install() const override { return page_can_install(); }
    void install() override { page_install(); }
    std::string cant_save_text() const override {
        return "Can't save: the browser's storage is full or refused \u2014 your progress may be lost";
    }
    void apply_update() override { page_apply_update(); }
    bool has_gl() const override { return context_ > 0; }
    // The browser shows what was drawn when the frame's callback returns.
    void swap_buffers() override {}
    bool open_audio(AudioCallback callback) override { return audio_.open(std::move(callback)); }
    void close_audio() override { audio_.close(); }
    // The mixer's callback runs on this same thread between frames: nothing to hold off.
    void lock_audio() override {}
    void unlock_audio() override {}

  private:
    void fit_canvas();
    void push(EventType type, glm::vec2 pos, int pointer = 0, bool touch = false) {
        events_.push_back({type, pointer, pos, {}, touch});
    }
    static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL on_wheel(int type, const EmscriptenWheelEvent* e, void* self);
    static EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL on_resize(int type, const EmscriptenUiEvent* e, void* self);
    static EM_BOOL on_visibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static EM_BOOL on_context_lost(int type, const void* reserved, void* self);
    static EM_BOOL on_context_restored(int type, const void* reserved, void* self);
    void listen();

    WebConfig config_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    glm::vec2 css_size_{0.0f};
    glm::ivec2 drawable_{0};
    float scale_ = 1.0f;
    bool mobile_ = false;
    bool mouse_down_ = false;
    bool first_drawn_ = false;
    unsigned held_ = 0;  // Hold bits
    double start_ms_ = 0;
    // On the page's clock: when the game was last held, and how long it was held before that.
    double held_since_ms_ = 0;
    double held_ms_ = 0;
    // On the page's clock: the last frame drawn, and the time the loop wants between frames
    // (0 while it wants every one).
    double last_drawn_ms_ = 0;
    double frame_gap_ms_ = 0;
    std::filesystem::path data_dir_ = "/home/web_user/tumbra/";
    // The page's files (assets/, shaders/) are packaged at the root of the in-memory file system.
    Resources resources_{{"/"}};
    std::deque<Event> events_;
    WebAudio audio_;
    WebTextInput text_{[this](Event e) { events_.push_back(std::move(e)); }};
    WebGamepads pads_{[this](Event e) { events_.push_back(std::move(e)); }};
};

WebPlatform::~WebPlatform() {
    if (the_platform == this) the_platform = nullptr;
    emscripten_html5_remove_all_event_listeners();
    audio_.close();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebPlatform::open() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_TRUE;
    attrs.antialias = EM_FALSE;  // as on the desktop: the renderer smooths its own edges
    context_ = emscripten_webgl_create_context(config_.canvas.c_str(), &attrs);
    if (context_ <= 0) return false;
    emscripten_webgl_make_context_current(context_);
    start_ms_ = emscripten_get_now();
    mobile_ = page_is_mobile();
    ensure_dir(data_dir_);
    fit_canvas();
    listen();
    if (page_watch_sideways()) hold(SIDEWAYS, true);
    return true;
}

void WebPlatform::hold(Hold why, bool on) {
    const unsigned before = held_;
    held_ = on ? held_ | why : held_ & ~static_cast<unsigned>(why);
    if (!before == !held_) return;
    const double now = emscripten_get_now();
    if (held_) {
        held_since_ms_ = now;
        if (first_drawn_) emscripten_pause_main_loop();
        audio_.pause();
        return;
    }
    held_ms_ += now - held_since_ms_;
    audio_.resume();
    if (first_drawn_) emscripten_resume_main_loop();
    // One frame redraws the page as it is now.
    fit_canvas();
    push(EventType::Resize, css_size_);
}

// The canvas fills the page in CSS pixels; its buffer gets as many device pixels as it covers.
void WebPlatform::fit_canvas() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(config_.canvas.c_str(), &w, &h);
    const double dpr = emscripten_get_device_pixel_ratio();
    scale_ = dpr > 0 ? static_cast<float>(dpr) : 1.0f;
    css_size_ = {static_cast<float>(w), static_cast<float>(h)};
    drawable_ = {static_cast<int>(std::lround(w * scale_)), static_cast<int>(std::lround(h * scale_))};
    emscripten_set_canvas_element_size(config_.canvas.c_str(), drawable_.x, drawable_.y);
}

void WebPlatform::listen() {
    const char* canvas = config_.canvas.c_str();
    emscripten_set_touchstart_callback(canvas, this, EM_FALSE, on_touch);
    emscripten_set_touchmove_callback(canvas, this, EM_FALSE, on_touch);
    emscripten_set_touchend_callback(canvas, this, EM_FALSE, on_touch);
    emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, on_touch);
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, on_mouse);
    // Moves and releases are followed over the whole window, so a drag that leaves the canvas ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, on_mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, on_mouse);
    emscripten_set_wheel_callback(canvas, this, EM_FALSE, on_wheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, on_key);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, on_resize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, on_visibility);
    emscripten_set_webglcontextlost_callback(canvas, this, EM_FALSE, on_context_lost);
    emscripten_set_webglcontextrestored_callback(canvas, this, EM_FALSE, on_context_restored);
}

// The browser took the GPU away (a driver reset, too many pages with WebGL): the game pauses.
// Handled, so that the browser may give the context back.
EM_BOOL WebPlatform::on_context_lost(int, const void*, void* self) {
    static_cast<WebPlatform*>(self)->hold(CONTEXT_LOST, true);
    return EM_TRUE;
}

// Back with nothing in it: every GL object is made again (the renderer's textures, shaders,
// buffers and the dice scene's targets are made again by a new renderer) and the page redrawn.
EM_BOOL WebPlatform::on_context_restored(int, const void*, void* self) {
    auto* p = static_cast<WebPlatform*>(self);
    emscripten_webgl_make_context_current(p->context_);
    if (p->remake_gl) p->remake_gl();
    p->hold(CONTEXT_LOST, false);
    return EM_TRUE;
}

EM_BOOL WebPlatform::on_touch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto* p = static_cast<WebPlatform*>(self);
    const EventType kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? EventType::PointerDown
                           : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? EventType::PointerMove
                                                                : EventType::PointerUp;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const glm::vec2 pos = type == EMSCRIPTEN_EVENT_TOUCHCANCEL
                                  ? FAR_AWAY
                                  : glm::vec2{static_cast<float>(t.clientX), static_cast<float>(t.clientY)};
        // Touch identifiers are small and stable while the finger is down; 0 is the mouse's.
        p->push(kind, pos, 1 + static_cast<int>(t.identifier % 1000000), true);
    }
    // Handled here: the page neither scrolls nor zooms, and no mouse events are made up after it.
    return EM_TRUE;
}

EM_BOOL WebPlatform::on_mouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto* p = static_cast<WebPlatform*>(self);
    const glm::vec2 pos{static_cast<float>(e->clientX), static_cast<float>(e->clientY)};
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        p->push(EventType::PointerMove, pos);
        return EM_FALSE;
    }
    if (e->button != 0) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        p->mouse_down_ = true;
        p->push(EventType::PointerDown, pos);
        return EM_TRUE;
    }
    if (!p->mouse_down_) return EM_FALSE;  // a release of a press that began outside the game
    p->mouse_down_ = false;
    p->push(EventType::PointerUp, pos);
    return EM_FALSE;
}

EM_BOOL WebPlatform::on_wheel(int, const EmscriptenWheelEvent* e, void* self) {
    auto* p = static_cast<WebPlatform*>(self);
    // Steps away from the user are positive; the page reports pixels, lines or pages towards them.
    const double per_step = e->deltaMode == DOM_DELTA_PIXEL  ? 100.0
                            : e->deltaMode == DOM_DELTA_LINE ? 3.0
                                                             : 1.0;
    const glm::vec2 pos{static_cast<float>(e->mouse.clientX), static_cast<float>(e->mouse.clientY)};
    const glm::vec2 steps{static_cast<float>(e->deltaX / per_step),
                          static_cast<float>(-e->deltaY / per_step)};
    p->events_.push_back({EventType::Wheel, 0, pos, steps, false});
    return EM_TRUE;
}

EM_BOOL WebPlatform::on_key(int, const EmscriptenKeyboardEvent* e, void* self) {
    auto* p = static_cast<WebPlatform*>(self);
    const std::string_view key = e->key;
    if (key == "Escape") {
        p->push(EventType::Back, {});
        return EM_TRUE;
    }
    if (key == "Enter") {
        p->push(EventType::Submit, {});
        return EM_TRUE;
    }
    // While a text field is open its characters come through the text input; the game's keys
    // never carry a shortcut's modifier, and only the arrows repeat when held.
    if (p->text_.active() || e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;
    const std::optional<Key> game_key = key_from_name(key);
    if (!game_key) return EM_FALSE;
    const bool arrow = key.starts_with("Arrow");
    if (!e->repeat || arrow) p->events_.push_back(key_event(*game_key));
    return EM_TRUE;  // no page scroll for Space and the arrows
}

EM_BOOL WebPlatform::on_resize(int, const EmscriptenUiEvent*, void* self) {
    auto* p = static_cast<WebPlatform*>(self);
    p->fit_canvas();
    p->push(EventType::Resize, p->css_size_);
    return EM_FALSE;
}

EM_BOOL WebPlatform::on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebPlatform*>(self)->hold(HIDDEN, e->hidden);
    return EM_FALSE;
}

void WebPlatform::wait_event(int timeout_ms) {
    // Only the short waits between animated frames set the pace: a long rest costs nothing anyway
    // (the loop draws nothing without a reason), and a redraw asked for from outside the input
    // (a download done) then comes at the next animation frame.
    if (timeout_ms <= FrameLoop::AMBIENT_FRAME_MS)
        frame_gap_ms_ = emscripten_get_now() - last_drawn_ms_ + timeout_ms;
}

bool WebPlatform::resting() const {
    // Half a frame of a 120 Hz display early is on time: the loop waits out the rest itself.
    constexpr double EARLY_MS = 4;
    return events_.empty() && emscripten_get_now() < last_drawn_ms_ + frame_gap_ms_ - EARLY_MS;
}

PixelRect WebPlatform::safe_area() const {
    const Insets css = page_safe_insets();
    auto px = [this](float v) { return static_cast<int>(std::lround(v * scale_)); };
    return {px(css.left), px(css.top), drawable_.x - px(css.left) - px(css.right),
            drawable_.y - px(css.top) - px(css.bottom)};
}

void WebPlatform::vibrate(int milliseconds, float) {
    // The browser's vibration has no strength; a desktop has nothing to vibrate.
    if (mobile_ && milliseconds > 0) page_vibrate(milliseconds);
}

std::string WebPlatform::locale_language() const {
    return language_from_locale(page_language()).value_or("en");
}

std::unique_ptr<tumbra::Storage> WebPlatform::open_storage() {
    if (tumbra::LocalStorage::usable()) return std::make_unique<tumbra::LocalStorage>();
    // Storage switched off in the browser: the game plays, and keeps nothing past the page.
    return std::make_unique<tumbra::MemoryStorage>();
}

bool WebPlatform::poll_event(Event& out) {
    if (events_.empty()) return false;
    // Input brings the next frames at the display's rate until the loop paces them again.
    frame_gap_ms_ = 0;
    out = events_.front();
    events_.pop_front();
    return true;
}

void frame_trampoline(void* frame) {
    static bool drawn = false;
    if (the_platform) the_platform->sample_pads();  // a press wakes a resting page as a key does
    if (the_platform && the_platform->resting()) return;
    if (!(*static_cast<std::function<bool()>*>(frame))()) return;
    if (the_platform) the_platform->drew();
    if (!drawn) {
        drawn = true;
        if (the_platform) the_platform->first_frame_drawn();
        tumbra_first_frame();
    }
}

std::function<bool()>& back_hook() {
    static std::function<bool()> hook;
    return hook;
}

std::function<std::string()>& state_hook() {
    static std::function<std::string()> hook;
    return hook;
}

}  // namespace

std::unique_ptr<Platform> make_web_platform(const WebConfig& config) {
    auto p = std::make_unique<WebPlatform>(config);
    if (!p->open()) return nullptr;
    the_platform = p.get();
    return p;
}

void run_frames(std::function<bool()> frame) {
    // Kept for the life of the page, as the browser keeps calling it.
    auto* kept = new std::function<bool()>(std::move(frame));
    emscripten_set_main_loop_arg(frame_trampoline, kept, 0, EM_FALSE);
}

void on_context_restored(std::function<void()> remake) {
    if (the_platform) the_platform->remake_gl = std::move(remake);
}

void set_back_hook(std::function<bool()> has_back) {
    back_hook() = std::move(has_back);
    page_install_back_button();
}

void keep_screen_on(bool on) {
    static bool kept = false;
    if (on != kept) page_keep_screen_on(on);
    kept = on;
}

void set_state_hook(std::function<std::string()> state) {
    state_hook() = std::move(state);
    page_install_state_hook();
}

}  // namespace platform

// Called by the page when something the game shows changed outside it (a new build waiting).
extern "C" EMSCRIPTEN_KEEPALIVE void tumbra_web_wake() {
    if (platform::the_platform) platform::the_platform->wake();
}

// Called by the page when the phone turns on its side (1) or upright again (0).
extern "C" EMSCRIPTEN_KEEPALIVE void tumbra_web_sideways(int sideways) {
    if (platform::the_platform) platform::the_platform->hold(platform::WebPlatform::SIDEWAYS, sideways != 0);
}

// Called by the page when the back button was pressed; 0 when the game has no way back, and the
// page leaves.
extern "C" EMSCRIPTEN_KEEPALIVE int tumbra_web_back() {
    if (!platform::the_platform || !platform::back_hook() || !platform::back_hook()()) return 0;
    platform::the_platform->back();
    return 1;
}

// Called by the page's Module.tumbraState(); the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tumbra_web_state() {
    static std::string text;
    text = platform::state_hook() ? platform::state_hook()() : std::string("{}");
    return text.c_str();
}
