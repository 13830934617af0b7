#pragma once
// How a particle emitter looks and moves: a plain record, so that the look of the game's
// particles is described below the toolkit that runs them (ui::Particles).
#include <glm/vec2.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "gfx/color.hpp"
#include "gfx/texture.hpp"

namespace gfx {

struct ParticleConfig {
    int amount = 8;
    float lifetime = 1;
    bool one_shot = false;
    float explosiveness = 0;           // 0 spreads the births over a lifetime, 1 makes them all at once
    float preprocess = 0;              // seconds simulated at start, so the air is already full
    glm::vec2 emission_extents{0.0f};  // half-size of the emission rectangle around the origin
    glm::vec2 direction{1, 0};
    float spread_degrees = 45;  // either side of the direction
    float speed_min = 0, speed_max = 0;
    glm::vec2 gravity{0, 98};
    float size_min = 1, size_max = 1;  // pixels
    float spin_min = 0, spin_max = 0;  // radians per second, for textured particles
    Color color = WHITE;
    // Colour over the life (time 0..1, multiplied with color); empty keeps color.
    std::vector<std::pair<float, Color>> color_ramp;
    std::shared_ptr<gfx::Texture> texture;
};

}  // namespace gfx
