/*
 * Makes the short-lived motions of the replay on a layer the caller gives. A flying chip moves
 * itself frame by frame, bumps its target on arrival and then frees itself; the floating text, the
 * wiggle and the bump run on tweens instead. Both the chip and the text pill queue their own
 * removal, so a pointer returned here must not be kept past the motion. Positions are read once at
 * the start, so nothing follows a control that moves later.
 */
#include "screens/play/replay_effects.hpp"

#include <numbers>

#include "art/art.hpp"
#include "screens/kit/kit_style.hpp"
#include "ui/containers.hpp"
#include "ui/label.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// In seconds, since process adds up frame times against it.
constexpr float FLIGHT = 0.28f;
constexpr float CHIP = 10;

// Flies itself along a quadratic curve with a sine ease-in and spins on the way.
class FlyingChip : public ui::Control {
  public:
    // The target is held weakly because the screen may be rebuilt during the flight. Placing at 0
    // here puts the chip at its start before its first process call.
    FlyingChip(glm::vec2 from, glm::vec2 via, glm::vec2 to, std::weak_ptr<ui::Control> target)
        : from_(from), via_(via), to_(to), target_(std::move(target)) {
        mouse_filter = ui::MouseFilter::Ignore;
        pivot_at_center = true;
        set_processing(true);
        place(0);
    }
    void process(float dt) override {
        // Stops a further call after arrival from bumping the target a second time.
        if (done_) return;
        t_ += dt;
        const float k = ui::ease(t_ / FLIGHT, ui::Trans::Sine, ui::Ease::In);
        place(k);
        // Radians: 6 is just short of one full turn over the flight.
        rotation = 6.0f * k;
        if (t_ < FLIGHT) return;
        done_ = true;
        // A target that is gone, or a chip outside any window, skips the bump, but the chip is
        // still freed.
        if (auto t = target_.lock(); t && ui()) bump(*ui(), t.get(), 1.18f, 0.05f, 0.1f);
        queue_free();
    }

  private:
    void place(float k) {
        // The curve bends toward via without touching it: at k = 0.5 the weights are 0.25, 0.5 and
        // 0.25, so a via 60 pixels above the midpoint lifts the chip 30.
        const float a = 1 - k;
        const glm::vec2 p = a * a * from_ + 2 * a * k * via_ + k * k * to_;
        set_place(p - glm::vec2(CHIP / 2), glm::vec2(CHIP));
    }
    glm::vec2 from_, via_, to_;
    std::weak_ptr<ui::Control> target_;
    float t_ = 0;
    bool done_ = false;
};

glm::vec2 center(const gfx::Rect& r) {
    return r.pos + r.size * 0.5f;
}

}  // namespace

DieFive::DieFive(gfx::Color t, float side) : tint(t) {
    mouse_filter = ui::MouseFilter::Ignore;
    set_custom_min_size(glm::vec2(side));
}

void DieFive::draw(gfx::DrawList& list, const gfx::Rect& r) {
    // Drawn on a 16-unit grid: a 14-unit face with five 3-unit pips.
    const float u = std::min(r.size.x, r.size.y) / 16.0f;
    // Centres the square grid in a rectangle of any shape: in 20 x 16, u is 1 and the grid starts
    // 2 pixels in.
    const glm::vec2 o = r.pos + (r.size - glm::vec2(16 * u)) * 0.5f;
    const auto mul = [&](gfx::Color c) {
        return gfx::Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    };
    list.rect({o + glm::vec2(u), glm::vec2(14 * u)}, mul(hex(0xf1e8d4)));
    // Each point is a pip's top left corner, so the middle one at 6.5 spans 6.5 to 9.5, centred on
    // 8.
    for (glm::vec2 p :
         {glm::vec2(3, 3), glm::vec2(10, 3), glm::vec2(6.5f, 6.5f), glm::vec2(3, 10), glm::vec2(10, 10)})
        list.rect({o + p * u, glm::vec2(3 * u)}, mul(hex(0x1d1210)));
}

gfx::Color float_color(std::string_view cls) {
    if (cls == "c") return figure_look(Figure::Chips).fill;
    if (cls == "m") return figure_look(Figure::Mult).fill;
    if (cls == "s") return hex(0xb8862a);
    return hex(0x5d4a47);
}

ui::Control* float_text(ui::Ui& ui, ui::Control* layer, gfx::Rect anchor, const std::string& text,
                        std::string_view cls) {
    // Chips rise on a round token, Mult on a square one, as on the score pad.
    const bool figure = cls == "c" || cls == "m";
    // Also Mult for classes that are no figure, so read it only where figure is true.
    const Figure which = cls == "c" ? Figure::Chips : Figure::Mult;
    auto style = figure ? figure_box(which, 1, 4, 1)
                        : ui::StyleBox::flat(float_color(cls), gfx::hex(0x000000, 0.4f), 1, 4);
    if (!figure) style.set_content(4, 1, 4, 1);
    auto* pill = layer->add<ui::Panel>(style);
    pill->name = "float";
    pill->mouse_filter = ui::MouseFilter::Ignore;
    auto* label = pill->add<ui::Label>(text, T_B, figure ? figure_look(which).text : TEXT);
    label->set_font(font_for(T_B));
    label->set_align(ui::Align::Center);
    label->mouse_filter = ui::MouseFilter::Ignore;
    // Measured after the label is added, so the text counts; short texts still get a pill 44 wide.
    const glm::vec2 size = glm::max(pill->min_size(), glm::vec2(44, 0));
    const glm::vec2 at{anchor.pos.x + anchor.size.x / 2 - size.x / 2, anchor.pos.y - 14 - size.y / 2};
    pill->set_place(at, size);
    auto rise = ui.tween(pill);
    rise->set_parallel();
    rise->property(ui::props::translation(pill), glm::vec2(0, -16), 0.6f);
    // The fade's delay and length add up to 0.85 s, the time of the removal below; change them
    // together.
    rise->property(ui::props::opacity(pill), 0.0f, 0.6f).delay(0.25f);
    ui.after(
        0.85f, [pill] { pill->queue_free(); }, pill);
    return pill;
}

ui::Control* fly_chip(ui::Control* layer, ui::Control* from, ui::Control* to, std::string_view cls,
                      std::minstd_rand& rng) {
    const glm::vec2 a = center(from->global_rect()), b = center(to->global_rect());
    std::uniform_real_distribution<float> side(-30, 30);
    // The midpoint raised by 60 and moved up to 30 sideways, so chips between the same two
    // controls take different paths. From (0, 200) to (100, 100) it lies between (20, 90) and (80,
    // 90).
    const glm::vec2 via = (a + b) * 0.5f + glm::vec2(side(rng), -60);
    auto* chip = layer->add<FlyingChip>(a, via, b, to->weak());
    chip->name = "chip";
    const bool mult = cls == "m";
    if (auto tex = art::art().tex(mult ? "fx/mult.png" : "fx/chip.png")) {
        auto* pic = chip->add<ui::TextureRect>(tex, ui::Stretch::KeepAspectCentered);
        pic->set_min_scale(0);
        pic->set_full_rect();
        pic->mouse_filter = ui::MouseFilter::Ignore;
    } else {
        // Without the picture, a die tinted red for Mult or blue for Chips flies instead.
        chip->add<DieFive>(mult ? hex(0xff5a4a) : hex(0x5aa6ff), CHIP)->set_full_rect();
    }
    return chip;
}

// Turns one way while growing, then the other, then straightens while shrinking. It ends at
// rotation 0 and scale 1, whatever the control had before.
void wiggle(ui::Ui& ui, ui::Control* c) {
    const float deg = std::numbers::pi_v<float> / 180.0f;
    c->pivot_at_center = true;
    auto t = ui.tween(c);
    t->property(ui::props::rotation(c), -7 * deg, 0.05f);
    t->parallel().property(ui::props::scale(c), glm::vec2(1.12f), 0.05f);
    t->property(ui::props::rotation(c), 5 * deg, 0.07f);
    t->property(ui::props::rotation(c), 0.0f, 0.08f);
    t->parallel().property(ui::props::scale(c), glm::vec2(1.0f), 0.12f);
}

// The two steps run in turn and end at scale 1, not at the scale the control started with.
void bump(ui::Ui& ui, ui::Control* c, float to, float up, float down) {
    c->pivot_at_center = true;
    auto t = ui.tween(c);
    t->property(ui::props::scale(c), glm::vec2(to), up);
    t->property(ui::props::scale(c), glm::vec2(1.0f), down);
}

}  // namespace screens
