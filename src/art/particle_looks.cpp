/*
 * Fills in particle settings for each effect; callers get a fresh copy by value and start it
 * themselves.
 */
#include "art/particle_looks.hpp"

namespace art {

namespace {
constexpr float BASE_PARTICLE_SIZE = 2;  // pixels across a plain particle
}  // namespace

gfx::ParticleConfig dust_motes(glm::vec2 window) {
    gfx::ParticleConfig c;
    c.amount = 28;
    c.lifetime = 9;
    c.preprocess = 9;
    // Extents reach out from the centre both ways: a 400-wide window gives 220 each side, 440 in
    // all.
    c.emission_extents = window * 0.55f;
    c.direction = {0, -1};
    c.spread_degrees = 25;
    c.speed_min = 3;
    c.speed_max = 9;
    c.gravity = {0, -3};
    c.size_min = 1;
    c.size_max = 2;
    c.color = {1, 0.9f, 0.7f, 1};
    // The ramp stays white and changes only opacity, starting and ending at zero so that motes do
    // not pop in or out.
    c.color_ramp = {
        {0, {1, 1, 1, 0}}, {0.3f, {1, 1, 1, 0.28f}}, {0.75f, {1, 1, 1, 0.18f}}, {1, {1, 1, 1, 0}}};
    return c;
}

gfx::ParticleConfig dust_puff() {
    gfx::ParticleConfig c;
    c.amount = 10;
    c.lifetime = 0.45f;
    c.one_shot = true;
    c.explosiveness = 0.9f;
    c.direction = {0, -1};
    c.spread_degrees = 40;  // 80 degrees in all
    c.speed_min = 12;
    c.speed_max = 30;
    c.gravity = {0, 40};
    // With a base of 2, grains measure 3 to 5 pixels.
    c.size_min = 1.5f * BASE_PARTICLE_SIZE;
    c.size_max = 2.5f * BASE_PARTICLE_SIZE;
    c.color = {0.85f, 0.9f, 0.8f, 1};
    c.color_ramp = {{0, {1, 1, 1, 0.55f}}, {1, {1, 1, 1, 0}}};
    return c;
}

gfx::ParticleConfig burst(gfx::Color color, int count, std::shared_ptr<gfx::Texture> image) {
    gfx::ParticleConfig c;
    c.amount = count;
    c.lifetime = 0.7f;
    c.one_shot = true;
    c.explosiveness = 1;
    c.direction = {0, -1};
    c.spread_degrees = 180;
    c.speed_min = 50;
    c.speed_max = 130;
    c.gravity = {0, 260};
    c.color = color;
    c.size_min = image ? 1.0f : 2.0f;
    c.size_max = image ? 1.0f : 3.0f;
    // Moving empties image, so this has to follow the size choices above, which test it.
    c.texture = std::move(image);
    return c;
}

}  // namespace art
