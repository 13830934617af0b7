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
    burst->config.explosiveness = 1;
    burst->config.speed_min = 50;
    burst->config.speed_max = 100;
    bool finished = false;
    burst->on_finished = [&] { finished = true; };
    burst->start();
    t.advance(1.0f / 60.0f);
    EXPECT_EQ(burst->alive(), 12u);
    t.advance(0.3f);
    EXPECT_FALSE(finished);
    t.advance(0.4f);
    EXPECT_EQ(burst->alive(), 0u);
    EXPECT_TRUE(finished);
    t.advance(1.0f);
    EXPECT_EQ(burst->alive(), 0u);
}

TEST(Particles, ContinuousEmitterWithPreprocessIsFullFromTheFirstFrame) {
    ui::UiTest t({100, 100});
    auto* dust = t.ui().root()->add<ui::Particles>();
    dust->config.amount = 28;
    dust->config.lifetime = 9;
    dust->config.preprocess = 9;
    dust->config.emission_extents = {55, 55};
    dust->config.direction = {0, -1};
    dust->config.spread_degrees = 25;
    dust->config.speed_min = 3;
    dust->config.speed_max = 9;
    dust->start();
    EXPECT_GE(dust->alive(), 27u);
    t.advance(5.0f, 0.1f);
    EXPECT_GE(dust->alive(), 27u);
    gfx::DrawList list;
    t.ui().draw(list);
    EXPECT_GE(list.commands().size(), 27u);
    dust->stop();
    t.advance(9.5f, 0.1f);
    EXPECT_EQ(dust->alive(), 0u);
}

}  // namespace
