#pragma once
// How one die of the table moves: its rest orientation for the face up, the tumble of a roll,
// the lift of a held die, the score pop, and the cycle of a split face between its two numbers.
// Pure arithmetic, no drawing.
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "ui/easing.hpp"

namespace dice {

// Outward direction of faces 0 to 5 in the die's own space (y up, z toward the viewer):
// up, toward the viewer, right, left, away from the viewer, down. Face f and 5 − f are opposite.
extern const std::array<glm::vec3, 6> NORMALS;

constexpr float HELD_LIFT = 0.35f;    // world units a held die floats
constexpr float SPLIT_HOLD = 2.2f;    // a split face shows its own number this long
constexpr float SPLIT_FADE = 0.4f;    // each cross-fade between its two numbers
constexpr float SPLIT_ALT = 1.1f;     // it shows its other number this long
constexpr float SPLIT_REVEAL = 0.8f;  // from a face change to the first cross-fade
constexpr float SPLIT_GLINT = 0.8f;   // the glint sweeping over the face at each cross-fade
constexpr float SPLIT_CYCLE = SPLIT_HOLD + SPLIT_ALT + 2 * SPLIT_FADE;

// The orientation that rests face f on top with its picture upright as the camera sees it,
// turned by yaw radians about world up. Faces outside 0..5 rest as face 0.
glm::quat rest_rotation(int face, float yaw);

// A value moving along a short eased path (the lift, the tumble, the pop); at rest once done.
struct Ramp {
    float from = 0, to = 0;
    float elapsed = 0, duration = 0;
    ui::Trans trans = ui::Trans::Linear;
    ui::Ease ease = ui::Ease::Out;
    bool running() const { return elapsed < duration; }
    // Advances by dt and returns the value.
    float step(float dt);
    float value() const;
};
inline Ramp ramp(float from, float to, float duration, ui::Trans trans = ui::Trans::Linear,
                 ui::Ease ease = ui::Ease::Out) {
    return {from, to, 0, duration, trans, ease};
}

struct DieMotion {
    glm::quat rest{1, 0, 0, 0};  // at rest with the current face up
    float yaw = 0;               // small turn about the vertical of the rest orientation
    float lift = 0;              // world units, HELD_LIFT while held
    float rolling = 0;           // tumble progress: 1 at the start of a roll, 0 at rest
    glm::quat from{1, 0, 0, 0};  // orientation at the start of the tumble
    glm::vec3 spin_axis{0, 1, 0};
    float pop = 0;  // score pop amount 0..1
    bool held = false;
    bool dead = false;
    int fi = -1;                // face shown up; −1 before the first sync
    glm::quat cur{1, 0, 0, 0};  // current orientation, before the wobble
    float t0 = 0;               // time origin of the split-face cycle

    Ramp lift_ramp, roll_ramp;
    Ramp pop_up, pop_down;  // the pop rises, then falls
    bool puff_due = false;  // a tumble is running whose end raises dust
};

// The split face's cross-fade and glint at `elapsed` seconds of its cycle.
struct SplitLook {
    float blend = 0;  // 0 shows the own number, 1 the other
    float glint = 0;  // strength of the glint sweep, 0 for none
    float sweep_pos = 0;
    float to_b = 0;  // 1 while the glint belongs to the fade toward the other number
};
SplitLook split_look(float elapsed);

}  // namespace dice
