// The looks of the game's particles: the dust in the air and the bursts of sparks.
#include "art/particle_looks.hpp"

#include <gtest/gtest.h>

#include "art/palette.hpp"
#include "gfx/image.hpp"

namespace {

TEST(ParticleLooks, BurstAndDustFollowTheGamesNumbers) {
    const auto b = art::burst(art::PAL::gold, 22);
    EXPECT_TRUE(b.one_shot);
    EXPECT_EQ(b.amount, 22);
    EXPECT_FLOAT_EQ(b.lifetime, 0.7f);
    EXPECT_EQ(b.size_min, 2);
    auto image = gfx::Texture::from_image(gfx::Image(3, 3, gfx::WHITE));
    EXPECT_EQ(art::burst(art::PAL::gold, 8, image).size_max, 1);  // images at their own size
    const auto d = art::dust_motes({450, 900});
    EXPECT_EQ(d.emission_extents, glm::vec2(247.5f, 495));
    EXPECT_FLOAT_EQ(d.preprocess, d.lifetime);
}

}  // namespace
