#pragma once
// The null backend, for tests: no window, no GL, no audio device. The clock stands still until
// the test advances it; pointer input is injected by the test; the window size, safe area,
// locale and "is mobile" are set by the test.
//   auto p = platform::make_null_platform({.window_size = {450, 900}, .data_dir = tmp});
//   p->tap({100, 200});              // down and up at one point
//   p->advance_clock(250);
#include <deque>
#include <memory>
#include <vector>

#include "platform/platform.hpp"

namespace platform {

struct NullConfig {
    glm::vec2 window_size{450, 900};
    float pixel_scale = 1;
    glm::vec2 screen_size{1920, 1080};
    bool mobile = false;
    PixelRect safe_area{0, 0, 0, 0};  // all zero: the whole window
    std::string language = "en";
    bool reduced_motion = false;   // the system's preference
    std::int64_t utc_day = 20821;  // 3 January 2027; tests move it with set_utc_day
    // Empty: a fresh folder under the system's temporary directory, removed with the platform.
    std::filesystem::path data_dir{};
    std::vector<std::filesystem::path> resource_roots{};  // empty: Resources::standard()
    // No folder at all (for a caller that keeps its own files): each open_storage gives empty
    // files in memory.
    bool no_data_dir = false;
};

class NullPlatform : public Platform {
  public:
    explicit NullPlatform(NullConfig config);
    ~NullPlatform() override;

    glm::vec2 window_size() const override { return config_.window_size; }
    glm::ivec2 drawable_size() const override;
    float pixel_scale() const override { return config_.pixel_scale; }
    glm::vec2 screen_size() const override { return config_.screen_size; }
    PixelRect safe_area() const override;
    bool is_mobile() const override { return config_.mobile; }
    // The clipboard is a text kept here, for tests to fill and read.
    void set_clipboard(const std::string& text) override { clipboard_ = text; }
    std::string clipboard_text() override { return clipboard_; }
    void vibrate(int milliseconds, float amplitude = -1.0f) override;
    std::uint64_t now_ms() const override { return clock_ms_; }
    std::int64_t utc_day() const override { return config_.utc_day; }
    std::string locale_language() const override { return config_.language; }
    bool prefers_reduced_motion() const override { return config_.reduced_motion; }
    std::filesystem::path data_dir() const override { return config_.data_dir; }
    // Files in data_dir(); no HTTP client (tests reach no network).
    std::unique_ptr<tumbra::Storage> open_storage() override;
    bool has_threads() const override { return true; }
    std::unique_ptr<tumbra::HttpClient> make_http_client() override { return nullptr; }
    const Resources& resources() const override { return resources_; }
    bool poll_event(Event& out) override;
    void wait_event(int timeout_ms) override;
    bool has_gl() const override { return false; }
    void swap_buffers() override { ++frames_shown_; }
    bool open_audio(AudioCallback) override { return false; }
    void close_audio() override {}
    void lock_audio() override {}
    void unlock_audio() override {}

    // Test controls.
    void advance_clock(std::uint64_t ms) { clock_ms_ += ms; }
    void set_utc_day(std::int64_t day) { config_.utc_day = day; }
    void push_event(const Event& e) { events_.push_back(e); }
    void pointer_down(glm::vec2 pos, int pointer = 0) {
        push_event({EventType::PointerDown, pointer, pos, {}, pointer > 0});
    }
    void pointer_move(glm::vec2 pos, int pointer = 0) {
        push_event({EventType::PointerMove, pointer, pos, {}, pointer > 0});
    }
    void pointer_up(glm::vec2 pos, int pointer = 0) {
        push_event({EventType::PointerUp, pointer, pos, {}, pointer > 0});
    }
    // A key of the game's, as a keyboard or a controller sends it.
    void press(Key key) { push_event(key_event(key)); }
    void tap(glm::vec2 pos, int pointer = 0) {
        pointer_down(pos, pointer);
        pointer_up(pos, pointer);
    }
    void set_window_size(glm::vec2 size);  // also queues a Resize event
    void set_mobile(bool mobile) { config_.mobile = mobile; }
    void set_safe_area(PixelRect area) { config_.safe_area = area; }

    struct Vibration {
        int milliseconds;
        float amplitude;
    };
    // Vibrations asked for while mobile (a desktop never vibrates).
    const std::vector<Vibration>& vibrations() const { return vibrations_; }
    // Each wait_event call's timeout: a loop that rests shows up here.
    const std::vector<int>& waits() const { return waits_; }
    int frames_shown() const { return frames_shown_; }

  private:
    NullConfig config_;
    std::string clipboard_;
    Resources resources_;
    std::uint64_t clock_ms_ = 0;
    std::deque<Event> events_;
    std::vector<Vibration> vibrations_;
    std::vector<int> waits_;
    int frames_shown_ = 0;
    bool owns_data_dir_ = false;
};

std::unique_ptr<NullPlatform> make_null_platform(NullConfig config = {});

}  // namespace platform
