#include "dice/die_motion.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

namespace dice {

const std::array<glm::vec3, 6> NORMALS = {{
    {0, 1, 0},
    {0, 0, 1},
    {1, 0, 0},
    {-1, 0, 0},
    {0, 0, -1},
    {0, -1, 0},
}};

glm::quat rest_rotation(int face, float yaw) {
    const glm::vec3 n = NORMALS[static_cast<std::size_t>(face >= 0 && face < 6 ? face : 0)];
    // The face picture's top edge: up on the side faces, toward the viewer on top and bottom.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Takes u × n to world right, n to world up and u away from the viewer.
    const glm::mat3 local(glm::cross(u, n), n, u);
    const glm::mat3 world(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, -1));
    const glm::quat settle = glm::quat_cast(world * glm::transpose(local));
    return glm::normalize(glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * settle);
}

float Ramp::value() const {
    if (duration <= 0 || elapsed >= duration) return to;
    return from + (to - from) * ui::ease(elapsed / duration, trans, ease);
}

float Ramp::step(float dt) {
    if (running()) elapsed = std::min(elapsed + dt, duration);
    return value();
}

SplitLook split_look(float elapsed) {
    float p = std::fmod(elapsed, SPLIT_CYCLE);
    if (p < 0) p += SPLIT_CYCLE;
    constexpr float to_b_start = SPLIT_HOLD, back_start = SPLIT_HOLD + SPLIT_FADE + SPLIT_ALT;
    float b = 0;
    if (p < to_b_start)
        b = 0;
    else if (p < to_b_start + SPLIT_FADE)
        b = (p - to_b_start) / SPLIT_FADE;
    else if (p < back_start)
        b = 1;
    else
        b = 1 - (p - back_start) / SPLIT_FADE;
    b = std::clamp(b, 0.0f, 1.0f);
    SplitLook look;
    look.blend = b * b * (3 - 2 * b);
    // A glint sweeps over the face around the middle of each fade.
    const float mids[2] = {to_b_start + SPLIT_FADE / 2, back_start + SPLIT_FADE / 2};
    for (int m = 0; m < 2; ++m) {
        const float k = (p - mids[m]) / SPLIT_GLINT + 0.5f;
        if (k > 0 && k < 1) {
            look.glint = std::sin(k * static_cast<float>(M_PI));
            look.sweep_pos = k;
            look.to_b = m == 0 ? 1.0f : 0.0f;
            break;
        }
    }
    return look;
}

}  // namespace dice
