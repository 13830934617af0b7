#pragma once
// DiceTable: the felt on which the dice of a Point are rolled, held and tapped. It renders a small
// 3D scene of cubes (through the draw list's 3D pass, into an off-screen target at device
// resolution) and shows it stretched over its own rectangle. Dice tumble when rolled, settle on
// the face the rules chose, lift when held, grey out when they cannot score, flip between the two
// numbers of a split face, turn toward the face a selected trick would give them, and pop when
// they score. All of it runs headless: only the renderer's 3D pass needs GL.
//   auto table = std::make_shared<dice::DiceTable>();          // kept across screen rebuilds
//   felt->add_child(table); table->size_flags_v = ui::EXPAND_FILL;
//   table->die_pressed = [&](int i) { hold(i); };
//   table->die_info = [&](int i) { show_die_info(i); };
//   table->plain = boss_is_straightener;
//   table->sync(run.s.dice, dead, run.fresh, preview);          // after every build
//   table->proxies()[2]->pop();                                  // the score replay's bounce
// The pixel scale (device pixels per interface pixel) comes from set_pixel_scale, else from the
// Ui's window; at least 1.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "dice/dice_layout.hpp"
#include "dice/die_motion.hpp"
#include "dice/die_proxy.hpp"
#include "dice/face_texture.hpp"
#include "gfx/scene3d.hpp"
#include "rules/run_state.hpp"
#include "ui/control.hpp"

namespace dice {

constexpr float HOLD_TIME = 0.45f;  // a press this long is a long press
constexpr float TAP_SLOP = 12.0f;   // a press that wanders further is no tap
constexpr gfx::Color PREVIEW_RIM = gfx::hex(0xb99cf0);

// What one die looks like this frame, as the scene draws it.
struct DiePose {
    glm::quat orientation{1, 0, 0, 0};  // after the wobble
    glm::vec3 position{0, 0.5f, 0};
    glm::vec3 scale{1};
    float shadow_scale = 1;
    gfx::Color shade = gfx::WHITE;
    gfx::Color rim = gfx::WHITE;
    float rim_scale = 1;
    SplitLook split;
    bool aimed = false;  // a trick preview points at it
};

class DiceTable : public ui::Control {
  public:
    DiceTable();
    ~DiceTable() override;

    // A tap on a die (press and release within HOLD_TIME, not wandering TAP_SLOP pixels).
    std::function<void(int)> die_pressed;
    // A long press on a die; its release then does nothing.
    std::function<void(int)> die_info;
    // Paints dice without split faces and Wild Faces as plain faces (from the next sync).
    bool plain = false;
    // Interface pixels a die aims to take (from the next sync): a wider column asks for more.
    float aim_unit = UNIT_PX;
    // Reduced motion: a rolled die turns to its face where it lies, without tumbling across the
    // felt or raising dust.
    bool reduced_motion = false;

    // Shows the given dice. dead: per die, it cannot score (grey; missing counts as alive).
    // rolled: the dice rolled since the last call, which tumble (the first call tumbles all).
    // preview: for each die a selected trick would change, the face index it would show.
    void sync(const std::vector<tumbra::Die>& dice, const std::vector<bool>& dead = {},
              const std::vector<int>& rolled = {}, const std::map<int, int>& preview = {});
    // A short squash-and-lift of that die; ignored for an index beyond the dice.
    void pop(int index);

    // One invisible control per die shown, in die order (dice beyond the last sync are hidden).
    const std::vector<DieProxy*>& proxies() const { return proxies_; }

    // Device pixels per interface pixel for the 3D view; unset (0), the Ui's. At least 1.
    void set_pixel_scale(float s) { pixel_scale_override_ = s; }
    float pixel_scale() const;

    // --- what the table shows, for the screens' tests and the benchmarks
    int die_count() const { return static_cast<int>(dice_data_.size()); }
    const std::vector<tumbra::Die>& dice_data() const { return dice_data_; }
    const std::map<int, int>& preview() const { return preview_; }
    const DieMotion& motion(int index) const { return motions_.at(static_cast<std::size_t>(index)); }
    DiePose pose(int index) const;
    const TableLayout& layout() const { return layout_; }
    float time() const { return time_; }
    // The 3D scene of the last frame drawn (empty before the first draw).
    const gfx::Scene3D& scene() const { return *scene_; }
    // Builds this frame's scene without drawing it (what draw() does before handing it over).
    const gfx::Scene3D& build_scene();

    // --- ui::Control
    void process(float dt) override;
    void draw(gfx::DrawList& list, const ui::Rect& r) override;
    bool gui_input(const ui::PointerEvent& e) override;
    void cancel_press() override { presses_.clear(); }

  protected:
    void size_changed() override;

  private:
    struct Painted;
    void wake();
    void rest_when_still();
    void add_die();
    void _paint(std::size_t i);
    void relayout();
    void place_proxies();
    void start_tumble(std::size_t i, bool first_showing);
    void _puff(std::size_t i);
    void draw_held_badges(gfx::DrawList& list, const ui::Rect& r);
    int nearest_die(glm::vec2 local) const;
    glm::vec2 project(glm::vec3 world) const;
    float uniform(float lo, float hi);
    std::shared_ptr<gfx::Texture> shadow_texture();

    std::vector<tumbra::Die> dice_data_;
    std::map<int, int> preview_;
    std::vector<DieMotion> motions_;
    std::vector<std::unique_ptr<Painted>> painted_;
    std::vector<DieProxy*> proxies_;
    ui::Control* overlay_ = nullptr;
    TableLayout layout_;
    glm::vec2 laid_out_for_{-1, -1};
    float time_ = 0;
    float pixel_scale_override_ = 0;
    std::shared_ptr<gfx::Scene3D> scene_;
    std::shared_ptr<gfx::Texture> shadow_;
    std::minstd_rand rng_;  // the table's own; the rules' generator is never touched

    // Each finger's press on a die (the mouse's too), by pointer: two dice tapped at once are
    // two taps.
    struct Press {
        int die = -1;
        glm::vec2 pos{0};
        std::uint64_t serial = 0;
        std::uint64_t timer = 0;  // its long press (a ui::TimerId)
    };
    std::map<int, Press> presses_;
    void forget(std::map<int, Press>::iterator press);
    std::uint64_t press_serial_ = 0;
};

}  // namespace dice
