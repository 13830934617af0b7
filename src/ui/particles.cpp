/*
 * Simulates and draws a fixed set of particle slots that are reused from one life to the next.
 * start() sizes the set and turns processing on; process() then calls step() for each frame, which
 * ages and moves the living and spawns slots as their birth times pass. The cycle clock and the
 * emitting flag decide which births happen. Once births have ended and the last particle is dead,
 * process() turns itself off and reports it once.
 */
#include "ui/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

Particles::Particles(ParticleConfig c, std::uint32_t seed) : config(std::move(c)), rng_(seed) {
    mouse_filter = MouseFilter::Ignore;
}

void Particles::start() {
    // The generator is not reseeded here, so a second start continues the random sequence instead
    // of repeating the first run.
    particles_.assign(static_cast<std::size_t>(std::max(0, config.amount)), {});
    cycle_ = 0;
    emitting_ = true;
    finished_sent_ = false;
    set_processing(true);
    // Runs in steps of 1/30 s with a shorter last one: 0.05 s becomes 0.033 and 0.017. on_finished
    // can't fire here, as only process() calls it.
    for (float t = 0; t < config.preprocess; t += 1.0f / 30.0f)
        step(std::min(1.0f / 30.0f, config.preprocess - t));
}

void Particles::stop() {
    emitting_ = false;
}

std::size_t Particles::alive() const {
    return static_cast<std::size_t>(
        std::count_if(particles_.begin(), particles_.end(), [](auto& p) { return p.alive; }));
}

// Spreads births evenly over a lifetime: 4 slots and 2 s give 0, 0.5, 1 and 1.5 s. Explosiveness 1
// brings them all to 0.
float Particles::birth_time(std::size_t i) const {
    const float n = static_cast<float>(std::max<std::size_t>(1, particles_.size()));
    return static_cast<float>(i) / n * config.lifetime *
           (1.0f - std::clamp(config.explosiveness, 0.0f, 1.0f));
}

void Particles::spawn(Particle& p) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), zero_one(0.0f, 1.0f);
    p.alive = true;
    p.age = 0;
    p.pos = {unit(rng_) * config.emission_extents.x, unit(rng_) * config.emission_extents.y};
    const float base = std::atan2(config.direction.y, config.direction.x);
    // The spread goes to either side of the direction: 25 degrees covers an arc of 50. The
    // direction's length has no effect.
    const float a = base + unit(rng_) * config.spread_degrees * std::numbers::pi_v<float> / 180.0f;
    const float speed = config.speed_min + (config.speed_max - config.speed_min) * zero_one(rng_);
    p.vel = glm::vec2(std::cos(a), std::sin(a)) * speed;
    p.size = config.size_min + (config.size_max - config.size_min) * zero_one(rng_);
    p.spin = config.spin_min + (config.spin_max - config.spin_min) * zero_one(rng_);
    p.angle = 0;
}

void Particles::step(float dt) {
    if (dt <= 0) return;
    const float before = cycle_;
    cycle_ += dt;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        if (p.alive) {
            p.age += dt;
            if (p.age >= config.lifetime) p.alive = false;
            p.vel += config.gravity * dt;
            p.pos += p.vel * dt;
            p.angle += p.spin * dt;
        }
        if (!emitting_) continue;
        // Each slot is born once per lifetime, at its own moment of the cycle; a one-shot
        // burst gives each slot one birth only.
        const float birth = birth_time(i);
        const float life = std::max(config.lifetime, 1e-3f);
        // Counts births strictly before t. With birth 0.5 and life 2, t = 0.5 gives 0, 0.6 gives 1
        // and 2.6 gives 2. A long step that passes several births still spawns once.
        auto births_before = [&](float t) { return std::max(0.0f, std::ceil((t - birth) / life)); };
        const float had = births_before(before);
        if (births_before(cycle_) > had && !(config.one_shot && had > 0)) {
            spawn(p);
            // The birth fell inside this step, so the particle starts with the time passed since
            // then.
            p.age = std::fmod(cycle_ - birth, life);
        }
    }
    // Checked after the loop, so the step that crosses the lifetime can still make the last
    // births.
    if (emitting_ && config.one_shot && cycle_ >= config.lifetime) emitting_ = false;
}

void Particles::process(float dt) {
    step(dt);
    if (!emitting_ && !finished_sent_ && alive() == 0) {
        // Both are set before the callback, so it may call start() again without having its
        // restart undone. A continuous emitter gets here too, after stop().
        finished_sent_ = true;
        set_processing(false);
        if (on_finished) on_finished();
    }
}

Color Particles::color_at(float t) const {
    const auto& ramp = config.color_ramp;
    if (ramp.empty()) return config.color;
    if (t <= ramp.front().first) return config.color * ramp.front().second;
    for (std::size_t i = 1; i < ramp.size(); ++i) {
        if (t <= ramp[i].first) {
            const float span = ramp[i].first - ramp[i - 1].first;
            // For stops at 0 and 0.3, t = 0.15 gives k = 0.5, halfway between their colors.
            const float k = span > 0 ? (t - ramp[i - 1].first) / span : 1.0f;
            return config.color * (ramp[i - 1].second + (ramp[i].second - ramp[i - 1].second) * k);
        }
    }
    return config.color * ramp.back().second;
}

void Particles::draw(gfx::DrawList& list, const Rect& r) {
    for (const auto& p : particles_) {
        if (!p.alive) continue;
        const Color c = color_at(p.age / std::max(config.lifetime, 1e-3f));
        if (c.a <= 0) continue;
        const glm::vec2 at = r.pos + p.pos;
        if (!config.texture) {
            list.rect({at - glm::vec2(p.size / 2), glm::vec2(p.size)}, c);
            continue;
        }
        // Size scales the texture's dimensions here, while for the plain squares above it is the
        // side length, and their spin is not drawn.
        const glm::vec2 ts = glm::vec2(config.texture->width(), config.texture->height()) * p.size;
        const bool spun = p.angle != 0;
        if (spun) list.push_transform({.rotation = p.angle, .pivot = at});
        list.image(config.texture, {at - ts / 2.0f, ts}, c);
        if (spun) list.pop_transform();
    }
}

}  // namespace ui
