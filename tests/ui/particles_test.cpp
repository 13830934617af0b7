// Particle emitters: one-shot bursts end, continuous ones keep a steady crowd.
#include "ui/particles.hpp"

#include <gtest/gtest.h>

#include "ui/ui_test.hpp"

namespace {

TEST(Particles, OneShotBurstEmitsOnceThenFinishes) {
    ui::UiTest t({100, 100});
    auto* burst = t.ui().root()->add<ui::Particles>();
    burst->config.amount = 12;
    burst->config.lifetime = 0.5f;
    burst->config.one_shot = true;
    // At 1 the whole burst is released together, which is why all 12 are alive after a single
    // frame.
    burst->config.explosiveness = 1;
    burst->config.speed_min = 50;
    burst->config.speed_max = 100;
    bool finished = false;
    burst->on_finished = [&] { finished = true; };
    burst->start();
    t.advance(1.0f / 60.0f);
    EXPECT_EQ(burst->alive(), 12u);
    // About 0.32 s in all, still within the lifetime of 0.5 s. The next step goes to about 0.72 s,
    // past the end of every particle.
    t.advance(0.3f);
    EXPECT_FALSE(finished);
    t.advance(0.4f);
    EXPECT_EQ(burst->alive(), 0u);
    EXPECT_TRUE(finished);
    // Another two lifetimes pass to show that a one-shot emitter does not start again.
    t.advance(1.0f);
    EXPECT_EQ(burst->alive(), 0u);
}

TEST(Particles, ContinuousEmitterWithPreprocessIsFullFromTheFirstFrame) {
    ui::UiTest t({100, 100});
    ui::ParticleConfig c;
    c.amount = 28;
    c.lifetime = 9;
    // As long as one lifetime, so start already runs through a full cycle and no frame has to pass
    // before the count below.
    c.preprocess = 9;
    c.emission_extents = {55, 55};
    c.speed_min = 3;
    c.speed_max = 9;
    auto* dust = t.ui().root()->add<ui::Particles>(c);
    dust->start();
    // One less than the amount, which leaves room for a particle that is between its end and its
    // next start.
    EXPECT_GE(dust->alive(), 27u);
    t.advance(5.0f, 0.1f);
    EXPECT_GE(dust->alive(), 27u);
    gfx::DrawList list;
    t.ui().draw(list);
    EXPECT_GE(list.commands().size(), 27u);
    dust->stop();
    // Stopping ends only the emission. The particles already out live on for up to 9 s, so the
    // wait has to be longer than that.
    t.advance(9.5f, 0.1f);
    EXPECT_EQ(dust->alive(), 0u);
}

}  // namespace

namespace {

TEST(Particles, ImageParticlesAreTintedAndScaledAndFadeByTheRamp) {
    ui::UiTest t({100, 100});
    auto* burst = t.ui().root()->add<ui::Particles>();
    burst->set_place({50, 50}, {0, 0});
    burst->config.amount = 4;
    burst->config.lifetime = 1;
    burst->config.one_shot = true;
    burst->config.explosiveness = 1;
    burst->config.gravity = {0, 0};
    burst->config.color = gfx::hex(0xe9b949);
    // The ramp is multiplied with the colour over a particle's life. Halfway through the 1 s its
    // alpha is 0.5, while its white leaves the red of the colour unchanged.
    burst->config.color_ramp = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    burst->config.texture = gfx::Texture::from_image(gfx::Image(4, 6, gfx::WHITE));
    burst->start();
    t.advance(0.5f, 0.05f);
    gfx::DrawList list;
    t.ui().draw(list);
    int images = 0;
    for (const auto& c : list.commands())
        if (auto* img = std::get_if<gfx::cmd::Image>(&c)) {
            ++images;
            EXPECT_EQ(img->dst.size, glm::vec2(4, 6));
            // The image is centred on its particle: 50 - 4 / 2 = 48 and 50 - 6 / 2 = 47.
            EXPECT_EQ(img->dst.pos, glm::vec2(48, 47));  // still at the emitter: no speed, no gravity
            EXPECT_NEAR(img->tint.a, 0.5f, 0.02f);
            EXPECT_NEAR(img->tint.r, gfx::hex(0xe9b949).r, 1e-5f);
        }
    // The checks in the loop run only for image commands, so without this count an empty list
    // would pass.
    EXPECT_EQ(images, 4);
}

}  // namespace
