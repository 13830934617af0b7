#pragma once
// The game's two kinds of particles: the dust motes that drift up over the whole window and the
// one-shot burst of sparks (or coins, chips ...) at a point.
//   auto* dust = layer->add<ui::Particles>(art::dust_motes(window));
//   dust->set_place({window.x / 2, window.y}, {0, 0}); dust->start();
#include <memory>

#include "gfx/particle_config.hpp"
#include "gfx/texture.hpp"

namespace art {

// 28 soft motes rising from a rectangle centred on the bottom edge, 110% of the window in size,
// already running for a whole life so the air is full from the first frame.
gfx::ParticleConfig dust_motes(glm::vec2 window);
// A one-shot spray in every direction, falling back under gravity; with an image, particles are
// the image tinted with the colour, else small squares of it.
// The little cloud of dust a die kicks up as it lands: ten pale grains thrown up and falling
// back within half a second.
gfx::ParticleConfig dust_puff();
gfx::ParticleConfig burst(gfx::Color color, int count = 18, std::shared_ptr<gfx::Texture> image = nullptr);

}  // namespace art
