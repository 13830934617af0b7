#include "dice/dice_table.hpp"

#include <algorithm>
#include <cmath>

#include "art/particle_looks.hpp"
#include "dice/painted_die.hpp"
#include "rules/data/faces.hpp"
#include "rules/run.hpp"
#include "ui/particles.hpp"
#include "ui/ui.hpp"

namespace dice {

namespace {

constexpr float TWO_PI = 6.28318530718f;
// A die this close to its goal (cos of half the angle left, about a tenth of a degree) lies still.
constexpr float SETTLED_DOT = 0.9999995f;

std::uint32_t next_table_seed() {
    static std::uint32_t tables = 0;
    return 0x9e3779b9u * ++tables;
}

// A face index out of range rests the die on its first face, as rest_rotation does.
int face_up(const tumbra::Die& d) {
    return d.fi >= 0 && d.fi < 6 ? d.fi : 0;
}

}  // namespace

DiceTable::DiceTable() : scene_(std::make_shared<gfx::Scene3D>()), rng_(next_table_seed()) {
    // Presses on the dice stop here; presses beside them go on to the table's parents.
    mouse_filter = ui::MouseFilter::Pass;
    clip_contents = false;
    overlay_ = add<ui::Control>();
    overlay_->mouse_filter = ui::MouseFilter::Ignore;
    overlay_->set_full_rect();
    set_processing(true);
}

DiceTable::~DiceTable() = default;

float DiceTable::pixel_scale() const {
    const float s = pixel_scale_override_ > 0 ? pixel_scale_override_ : (ui() ? ui()->pixel_scale() : 1.0f);
    return std::max(s, 1.0f);
}

float DiceTable::uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

void DiceTable::add_die() {
    const int index = static_cast<int>(motions_.size());
    motions_.emplace_back();
    painted_.push_back(std::make_unique<Painted>());
    proxies_.push_back(overlay_->add<DieProxy>(this, index));
    proxies_.back()->name = "die:" + std::to_string(index);
}

void DiceTable::start_tumble(std::size_t i, bool first_showing) {
    DieMotion& m = motions_[i];
    m.yaw = uniform(-0.05f, 0.05f);
    if (first_showing) {
        glm::vec3 axis{uniform(0, 1), uniform(0, 1), uniform(0, 1)};
        axis = glm::length(axis) > 1e-4f ? glm::normalize(axis) : glm::vec3(0, 1, 0);
        m.from = glm::angleAxis(uniform(0, TWO_PI), axis);
    } else {
        // From where the die is now, so a die rolled again mid-turn does not jump.
        m.from = m.cur;
    }
    glm::vec3 spin{uniform(-1, 1), uniform(-0.3f, 0.3f), uniform(-1, 1)};
    m.spin_axis = glm::length(spin) > 1e-4f ? glm::normalize(spin) : glm::vec3(1, 0, 0);
    if (reduced_motion) return;  // it turns toward its new rest from where it is
    m.rolling = 1;
    m.roll_ramp = ramp(1, 0, uniform(0.5f, 0.7f), ui::Trans::Sine, ui::Ease::Out);
    m.puff_due = true;
}

void DiceTable::sync(const std::vector<tumbra::Die>& dice, const std::vector<bool>& dead,
                     const std::vector<int>& rolled, const std::map<int, int>& preview) {
    const std::size_t n = std::min(dice.size(), static_cast<std::size_t>(MAX_SHOWN));
    dice_data_.assign(dice.begin(), dice.begin() + static_cast<std::ptrdiff_t>(n));
    preview_.clear();
    for (const auto& [die, face] : preview)
        if (die >= 0 && static_cast<std::size_t>(die) < n) preview_[die] = std::clamp(face, 0, 5);

    while (motions_.size() < n) add_die();

    for (std::size_t i = 0; i < n; ++i) {
        const tumbra::Die& d = dice_data_[i];
        DieMotion& m = motions_[i];
        _paint(i);
        const bool was_rolled = std::find(rolled.begin(), rolled.end(), static_cast<int>(i)) != rolled.end();
        if (was_rolled || m.fi == -1) start_tumble(i, m.fi == -1);
        const int fi = face_up(d);
        // A new face restarts the split cycle, so its other number shows a moment later.
        if (fi != m.fi) m.t0 = time_ - SPLIT_HOLD + SPLIT_REVEAL;
        m.fi = fi;
        m.rest = rest_rotation(fi, m.yaw);
        m.dead = i < dead.size() && dead[i];
        if (d.held != m.held) {
            m.held = d.held;
            m.lift_ramp = ramp(m.lift, d.held ? HELD_LIFT : 0.0f, 0.14f, ui::Trans::Back, ui::Ease::Out);
        }
        proxies_[i]->set_visible(true);
    }
    for (std::size_t i = n; i < proxies_.size(); ++i) proxies_[i]->set_visible(false);
    relayout();
    wake();
}

void DiceTable::pop(int index) {
    if (index < 0 || index >= die_count()) return;
    DieMotion& m = motions_[static_cast<std::size_t>(index)];
    m.pop_up = ramp(m.pop, 1, 0.08f);
    m.pop_down = ramp(1, 0, 0.14f);
    wake();
}

void DiceTable::wake() {
    set_processing(true);
    set_ambient(false);
}

void DiceTable::size_changed() {
    // At rest the table no longer looks at its size every frame.
    if (!processing()) wake();
}

// Once every die lies still the table stops asking for frames, so the screen can rest: a split
// face's cycle and a trick's aim keep it going, at the ambient rate. A sync, a pop or a new
// size wakes it.
void DiceTable::rest_when_still() {
    bool still = true, looping = false;
    for (std::size_t i = 0; i < dice_data_.size(); ++i) {
        DieMotion& m = motions_[i];
        const auto aim = preview_.find(static_cast<int>(i));
        const glm::quat goal = aim != preview_.end() ? rest_rotation(aim->second, m.yaw) : m.rest;
        const bool settled = std::abs(glm::dot(m.cur, goal)) > SETTLED_DOT;
        still = still && settled && m.rolling <= 0 && !m.lift_ramp.running() && !m.roll_ramp.running() &&
                !m.pop_up.running() && !m.pop_down.running();
        if (settled) m.cur = goal;
        const auto& split = painted_[i]->is_split;
        looping =
            looping || aim != preview_.end() || std::find(split.begin(), split.end(), true) != split.end();
    }
    if (!still) return set_ambient(false);
    if (looping) return set_ambient(true);
    set_processing(false);
}

void DiceTable::relayout() {
    laid_out_for_ = size();
    layout_ = _layout(die_count(), size(), layout_, aim_unit);
    place_proxies();
}

void DiceTable::process(float dt) {
    time_ += dt;
    if (size() != laid_out_for_) relayout();
    if (dice_data_.empty()) return set_processing(false);
    for (std::size_t i = 0; i < dice_data_.size(); ++i) {
        DieMotion& m = motions_[i];
        m.lift = m.lift_ramp.step(dt);
        if (m.roll_ramp.running()) {
            m.rolling = m.roll_ramp.step(dt);
            if (!m.roll_ramp.running() && m.puff_due) {
                m.puff_due = false;
                _puff(i);
            }
        }
        if (m.pop_up.running())
            m.pop = m.pop_up.step(dt);
        else if (m.pop_down.running())
            m.pop = m.pop_down.step(dt);
        const float r = m.rolling;
        if (r > 0) {
            const glm::quat spin = glm::angleAxis(r * r * 2 * TWO_PI, m.spin_axis);
            m.cur = glm::normalize(glm::slerp(m.from, m.rest, 1 - r) * spin);
        } else {
            const auto aim = preview_.find(static_cast<int>(i));
            const glm::quat goal = aim != preview_.end() ? rest_rotation(aim->second, m.yaw) : m.rest;
            m.cur = glm::normalize(glm::slerp(m.cur, goal, 1 - std::exp(-14 * dt)));
        }
    }
    place_proxies();
    rest_when_still();
}

void DiceTable::_puff(std::size_t i) {
    if (!ui() || !visible_in_tree() || i >= layout_.spots.size()) return;
    // Along the felt at the die's front foot: the camera looks down steeply, so the die's front
    // side reaches well below its square, and dust raised inside the square would smudge it.
    const glm::vec2 spot = layout_.spots[i];
    const glm::vec2 at = project({spot.x, 0.02f, spot.y + 0.55f});
    ui::ParticleConfig look = art::dust_puff();
    look.emission_extents = {0.4f * layout_.unit, 1};
    auto* dust = overlay_->add<ui::Particles>(look, static_cast<std::uint32_t>(rng_()));
    dust->mouse_filter = ui::MouseFilter::Ignore;
    dust->anchors = {0, 0, 0, 0};
    dust->offsets = {at.x, at.y, at.x, at.y};
    dust->set_rect({at, {0, 0}});
    dust->start();
    std::weak_ptr<ui::Control> w = dust->weak();
    ui()->after(
        0.8f,
        [w] {
            if (auto c = w.lock()) c->queue_free();
        },
        dust);
}

}  // namespace dice
