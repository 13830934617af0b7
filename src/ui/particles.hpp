#pragma once
// 2D particles: one-shot bursts and continuous emitters, simulated on the CPU with their own
// random generator (never the rules' one) and drawn as squares or a tinted image.
//   auto* dust = layer->add<ui::Particles>();
//   dust->config.amount = 28; dust->config.lifetime = 9; dust->config.preprocess = 9;
//   dust->config.emission_extents = {w * 0.55f, h * 0.55f};
//   dust->config.direction = {0, -1}; dust->config.spread_degrees = 25;
//   dust->config.color_ramp = {{0, {1, .9f, .7f, 0}}, {.3f, {1, .9f, .7f, .28f}}, {1, {1, .9f, .7f, 0}}};
//   dust->start();
// The emitter's origin is its top left corner; particles move in its coordinates.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "gfx/particle_config.hpp"
#include "gfx/texture.hpp"
#include "ui/control.hpp"

namespace ui {

using ParticleConfig = gfx::ParticleConfig;

class Particles : public Control {
  public:
    explicit Particles(ParticleConfig config = {}, std::uint32_t seed = 1);
    ParticleConfig config;

    void start();  // starts (again) from nothing, then runs the preprocess
    void stop();   // no more births; the living ones finish
    bool emitting() const { return emitting_; }
    std::size_t alive() const;
    std::function<void()> on_finished;  // a one-shot burst whose last particle died

    void process(float dt) override;
    void draw(gfx::DrawList& list, const Rect& r) override;

  private:
    struct Particle {
        glm::vec2 pos{0.0f}, vel{0.0f};
        float age = 0, size = 1, angle = 0, spin = 0;
        bool alive = false;
    };
    void step(float dt);
    void spawn(Particle& p);
    float birth_time(std::size_t i) const;
    Color color_at(float t) const;

    std::vector<Particle> particles_;
    std::minstd_rand rng_;
    float cycle_ = 0;
    bool emitting_ = false;
    bool finished_sent_ = true;
};

}  // namespace ui
