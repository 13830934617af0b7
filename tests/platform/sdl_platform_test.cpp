/*
 * Drives the SDL platform layer through a hidden window and checks what comes out of its event
 * queue, clock and audio callback. Input tests push raw SDL events, then poll until the queue is
 * empty and compare the translated events, so a dropped event shows up as a lower count. The
 * fixture builds a new platform for each test and empties the queue first, because the counts are
 * exact. One test goes further and attaches a virtual controller, which has to be noticed, opened
 * and closed by polling alone.
 */
#include "platform/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <vector>

namespace {

class SdlPlatformTest : public ::testing::Test {
  protected:
    // The driver must be chosen before the platform is made, since SDL reads the variable when it
    // starts audio. The final 1 replaces a value already in the environment. Both the skip and the
    // failure below return from here, and gtest then leaves out the test body, so the tests can
    // use p without a null check.
    void SetUp() override {
        // No sound card in CI: SDL's dummy driver still runs the callback at the device's pace.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        p = platform::make_sdl_platform({.title = "tumbra test", .window_size = {450, 900}, .hidden = true});
        if (!p) {
            if (std::getenv("TUMBRA_NO_GL")) GTEST_SKIP() << "no display (TUMBRA_NO_GL is set)";
            FAIL() << "no window with GL ES 3.0: run under xvfb-run, or set TUMBRA_NO_GL to skip";
        }
        // Left in the queue, these would be counted by tests that expect, say, exactly two events.
        platform::Event e;
        while (p->poll_event(e)) {
        }  // the window's own start-up events
    }

    // Empties the queue and returns what was in it, in order of arrival. Polling also lets the
    // platform act on device changes, so some tests call this for that effect and ignore the
    // result.
    std::vector<platform::Event> drain() {
        std::vector<platform::Event> out;
        platform::Event e;
        while (p->poll_event(e)) out.push_back(e);
        return out;
    }

    std::unique_ptr<platform::Platform> p;
};

TEST_F(SdlPlatformTest, OpensAPortraitWindowWithGl) {
    EXPECT_TRUE(p->has_gl());
    const glm::vec2 size = p->window_size();
    EXPECT_GT(size.y, size.x);
    EXPECT_GE(p->pixel_scale(), 1.0f);
    EXPECT_FALSE(p->is_mobile());
    const auto insets = p->safe_insets();
    EXPECT_EQ(insets.top + insets.bottom + insets.left + insets.right, 0);
    p->vibrate(50);  // nothing to vibrate on a desktop, and no harm
    EXPECT_FALSE(p->locale_language().empty());
    EXPECT_FALSE(p->data_dir().empty());
}

// Four events are pushed and two must come out: the finger as a touch pointer with an id above 0,
// and the left mouse button as pointer 0.
TEST_F(SdlPlatformTest, TouchAndMouseComeThroughOnePointerPath) {
    const glm::vec2 win = p->window_size();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window, while mouse positions are in window
    // units. The platform has to scale the first kind: 0.25 of a 900 high window is 225.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    // The mouse event SDL would make up for the same touch is not delivered a second time.
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&synthetic);
    // The zeroed "which" field is what makes this a real mouse, as it differs from
    // SDL_TOUCH_MOUSEID.
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONUP;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 30;
    mouse.button.y = 40;
    SDL_PushEvent(&mouse);
    // Same place and type as the left button's release, so the button alone decides that it is
    // ignored.
    SDL_Event right = mouse;
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&right);

    const auto events = drain();
    // An assertion that stops the test, because the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, platform::EventType::PointerDown);
    EXPECT_TRUE(events[0].touch);
    EXPECT_GT(events[0].pointer, 0);
    EXPECT_NEAR(events[0].pos.x, win.x * 0.5f, 1e-3);
    EXPECT_NEAR(events[0].pos.y, win.y * 0.25f, 1e-3);
    EXPECT_EQ(events[1].type, platform::EventType::PointerUp);
    EXPECT_EQ(events[1].pointer, 0);
    EXPECT_FALSE(events[1].touch);
    EXPECT_EQ(events[1].pos, glm::vec2(30, 40));
}

TEST_F(SdlPlatformTest, EscapeIsBackAndQuitIsQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, platform::EventType::Back);
    EXPECT_EQ(events[1].type, platform::EventType::Quit);
}

// The queue is empty here, so the wait has to end by its own 20 ms limit. The clock may show the
// same millisecond twice, hence "not less" in place of "greater".
TEST_F(SdlPlatformTest, ClockIsMonotonicAndWaitReturns) {
    const auto a = p->now_ms();
    p->wait_event(20);
    EXPECT_GE(p->now_ms(), a);
}

TEST_F(SdlPlatformTest, AudioCallbackIsFedStereoFrames) {
    // Atomic because SDL calls the audio callback from its own thread while the test reads the
    // count.
    std::atomic<int> frames{0};
    if (!p->open_audio([&](float* out, int n) {
            // n counts frames, not samples: the buffer holds n times AUDIO_CHANNELS floats, and
            // silence has to be written to the whole of it.
            for (int i = 0; i < n * platform::AUDIO_CHANNELS; ++i) out[i] = 0.0f;
            frames += n;
        }))
        GTEST_SKIP() << "no audio device: " << SDL_GetError();
    // Waits up to 200 times 10 ms, about two seconds, and stops as soon as the callback has run
    // once.
    for (int i = 0; i < 200 && frames.load() == 0; ++i) SDL_Delay(10);
    // The callback must not run between lock and unlock. A lock that is not given back would leave
    // the audio thread stuck, so only the read sits between them.
    p->lock_audio();
    const int seen = frames.load();
    p->unlock_audio();
    EXPECT_GT(seen, 0);
    // The callback holds a reference to the local frame count, so the device is closed before that
    // goes out of scope.
    p->close_audio();
}

}  // namespace

namespace {

// The events one pushed SDL event becomes.
std::vector<platform::Event> through(platform::Platform& p, const SDL_Event& e) {
    // SDL_PushEvent takes a pointer to a non-const event, so the caller's event is copied first.
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
    std::vector<platform::Event> out;
    platform::Event got;
    while (p.poll_event(got)) out.push_back(got);
    return out;
}

TEST_F(SdlPlatformTest, KeysAndControllerButtonsComeAsTheGamesEvents) {
    using platform::EventType;
    using platform::Key;
    // One key press and the single event it should become. Quit can stand for "nothing" since no
    // key in the table is meant to quit, and a real Quit would still fail the count of 0.
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        bool repeat;
        EventType type;  // Quit: nothing comes
        Key key;
    };
    // The rows come in contrasting pairs: Slash counts as Question with Shift but as nothing
    // without it, and a repeat is let through for an arrow but not for Space.
    const Case keys[] = {
        {SDLK_SPACE, 0, false, EventType::Key, Key::Space},
        {SDLK_1, 0, false, EventType::Key, Key::Digit1},
        {SDLK_6, 0, false, EventType::Key, Key::Digit6},
        {SDLK_KP_3, 0, false, EventType::Key, Key::Digit3},
        {SDLK_7, 0, false, EventType::Quit, Key::None},  // no seventh die
        {SDLK_UP, 0, false, EventType::Key, Key::Up},
        {SDLK_RIGHT, 0, true, EventType::Key, Key::Right},  // the arrows repeat when held
        {SDLK_SPACE, 0, true, EventType::Quit, Key::None},  // a held Space rolls once
        {SDLK_b, 0, false, EventType::Key, Key::B},
        {SDLK_b, KMOD_LCTRL, false, EventType::Quit, Key::None},  // a shortcut, not the build
        {SDLK_h, KMOD_LSHIFT, false, EventType::Key, Key::H},
        {SDLK_SLASH, KMOD_LSHIFT, false, EventType::Key, Key::Question},
        {SDLK_SLASH, 0, false, EventType::Quit, Key::None},
        {SDLK_ESCAPE, 0, false, EventType::Back, Key::None},
        {SDLK_RETURN, 0, false, EventType::Submit, Key::None},
    };
    for (const auto& c : keys) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.sym;
        e.key.keysym.mod = c.mod;
        e.key.repeat = c.repeat ? 1 : 0;
        const auto got = through(*p, e);
        const bool none = c.type == EventType::Quit;
        // The count is checked before got[0] is read, and it also catches one press that turns
        // into two events.
        ASSERT_EQ(got.size(), none ? 0u : 1u) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
        if (none) continue;
        EXPECT_EQ(got[0].type, c.type) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(got[0].key, c.key) << SDL_GetKeyName(c.sym);
    }
    // Controller buttons share the keyboard's events, so X gives the same Space key event as the
    // space bar. The left shoulder stands for a button with no use.
    const std::pair<SDL_GameControllerButton, platform::Event> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, {EventType::Submit}},
        {SDL_CONTROLLER_BUTTON_B, {EventType::Back}},
        {SDL_CONTROLLER_BUTTON_X, platform::key_event(Key::Space)},
        {SDL_CONTROLLER_BUTTON_Y, platform::key_event(Key::B)},
        {SDL_CONTROLLER_BUTTON_START, platform::key_event(Key::H)},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, platform::key_event(Key::Up)},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, platform::key_event(Key::Left)},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {EventType::Quit}},
    };
    for (const auto& [button, want] : buttons) {
        SDL_Event e{};
        // Pushed straight into the queue, so no controller needs to be attached for this part.
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(button);
        const auto got = through(*p, e);
        const bool none = want.type == EventType::Quit;
        ASSERT_EQ(got.size(), none ? 0u : 1u) << SDL_GameControllerGetStringForButton(button);
        if (none) continue;
        EXPECT_EQ(got[0].type, want.type) << SDL_GameControllerGetStringForButton(button);
        EXPECT_EQ(got[0].key, want.key) << SDL_GameControllerGetStringForButton(button);
    }
}

}  // namespace

namespace {

// A controller plugged in (SDL's virtual one) is opened, its buttons come as the game's events,
// and plugged out and in again it works again.
TEST_F(SdlPlatformTest, AControllerPluggedInAtAnyTimeIsHeard) {
    // The test's window is hidden, so never has the focus that a controller's presses need.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The second round shows that closing the first controller left the platform able to open
    // another.
    for (int plug = 0; plug < 2; ++plug) {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        drain();  // the platform opens it
        ASSERT_TRUE(SDL_IsGameController(index));
        // SDL finds a controller by instance id only while it is open, and the test doesn't open
        // it as one, so a result here means the platform did.
        ASSERT_NE(SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)), nullptr);
        // The test needs its own joystick handle to set the virtual button. SDL counts opens, so
        // closing this one later leaves the platform's alone.
        SDL_Joystick* stick = SDL_JoystickOpen(index);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        // A virtual button's new state turns into an event at SDL's next joystick update, which
        // the polling in drain sets off. Press and release are therefore drained separately.
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, 1);
        const auto pressed = drain();
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, 0);
        drain();
        ASSERT_EQ(pressed.size(), 1u) << "plug " << plug;
        EXPECT_EQ(pressed[0].type, platform::EventType::Key);
        EXPECT_EQ(pressed[0].key, platform::Key::Space);
        // Read while the stick is still open, since the device index means nothing once it is
        // detached.
        const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
        SDL_JoystickClose(stick);
        SDL_JoystickDetachVirtual(index);
        drain();  // the platform closes it
        EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr) << "still open after it went";
    }
}

}  // namespace
