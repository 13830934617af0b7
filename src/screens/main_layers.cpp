// The window's layers: background, dust motes, screen area, finishing overlay, the tutorial
// coach, info pop-up and toast; and the feedback that moves the screen (shake, bursts).
#include <cmath>

#include "art/art.hpp"
#include "art/particle_looks.hpp"
#include "dice/dice_table.hpp"
#include "gfx/geometry.hpp"
#include "meta/meta.hpp"
#include "screens/coach/coach.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"
#include "ui/opaque_cover.hpp"
#include "ui/particles.hpp"
#include "ui/units.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// "ui/bg_screen.png" stretched over the window, or a felt-green radial gradient; only where the
// screen's opaque panels leave it showing.
class Background : public ui::Control {
  public:
    Background() {
        mouse_filter = ui::MouseFilter::Ignore;
        image_ = art::art().tex("ui/bg_screen.png");
    }
    void draw(gfx::DrawList& list, const gfx::Rect& r) override {
        const auto parts = screen ? gfx::rect_minus(r, ui::opaque_cover(*screen)) : std::vector{r};
        // Centred at 50% across and 40% down; the far point (110%, 110%) is the rim.
        const float reach = std::hypot(0.6f, 0.7f);
        for (const gfx::Rect& p : parts) {
            if (image_)
                list.image(image_, p, gfx::WHITE, gfx::Filter::Linear,
                           {(p.pos - r.pos) / r.size, p.size / r.size});
            else
                list.radial_rect(p, r.pos + r.size * glm::vec2(0.5f, 0.4f), r.size * reach, hex(0x1f4b34),
                                 hex(0x0a1c13));
        }
    }

    const ui::Control* screen = nullptr;  // the screen area, made after the background

  private:
    std::shared_ptr<gfx::Texture> image_;
};

// A full-window pass of the "screen" shader over everything drawn beneath it.
class Finishing : public ui::Control {
  public:
    Finishing() { mouse_filter = ui::MouseFilter::Ignore; }
    std::shared_ptr<gfx::Material> material = std::make_shared<gfx::Material>("screen");
    void draw(gfx::DrawList& list, const gfx::Rect& r) override {
        list.push_material(material);
        list.rect(r, gfx::WHITE);
        list.pop_material();
    }
};

// A button, a die or a control that shows what it is on a long press, or inside one.
bool takes_taps(ui::Control* c) {
    for (; c; c = c->parent())
        if (dynamic_cast<ui::Button*>(c) || dynamic_cast<dice::DiceTable*>(c) || c->on_long_press)
            return true;
    return false;
}

}  // namespace

void Main::build_layers() {
    auto* root = ui_.root();
    auto* background = root->add<Background>();
    background->set_full_rect();
    _dust(root);
    screen_area_ = root->add<ui::Control>();
    screen_area_->mouse_filter = ui::MouseFilter::Ignore;
    screen_area_->name = "screen_area";
    background->screen = screen_area_;
    moments_ = ui_.layer(MOMENTS_LAYER);

    finishing_ = ui_.layer(FINISHING_LAYER)->add<Finishing>();
    finishing_->set_full_rect();
    finishing_->name = "finishing";
    apply_retro();
    apply_motion();

    info_layer_ = ui_.layer(INFO_LAYER);

    toast_ = ui_.layer(TOAST_LAYER)->add<ui::Panel>(_card_box(SOOT, GOLD));
    toast_->name = "toast";
    toast_->mouse_filter = ui::MouseFilter::Ignore;
    toast_text_ = kit_->_wrap(toast_, "", T_B, TEXT, ui::Align::Center);
    toast_->set_visible(false);

    // Any release closes the info pop-up: it is a peek while the finger stays down.
    coach_ = std::make_unique<Coach>(*this);
    ui_.input_hook = [this](const ui::PointerEvent& e) {
        // A press during the score replay skips it, in the tutorial too, unless it lands on a
        // button or a die: those stay refused while the replay runs.
        if (e.kind == ui::PointerKind::Down && skip_tap && !takes_taps(ui_.hit(e.pos))) {
            std::exchange(skip_tap, nullptr)();
            return true;
        }
        if (e.kind == ui::PointerKind::Down && _tut_blocks(e.pos)) return true;
        if (e.kind == ui::PointerKind::Up && info_open()) ui_.defer([this] { _hide_info(); });
        return false;
    };
}

gfx::Rect Main::column() const {
    return ui::portrait_column(ui_.window_size());
}

void Main::place_column() {
    const gfx::Rect c = column();
    screen_area_->set_anchors({0, 0, 0, 0}, {c.pos.x, c.pos.y, c.pos.x + c.size.x, c.pos.y + c.size.y});
}

void Main::apply_retro() {
    // With "retro" off the pass would change nothing, so it is not drawn at all.
    const bool retro = meta_.setting("retro");
    auto* f = static_cast<Finishing*>(finishing_);
    f->material->set("scanlines", retro ? 0.16f : 0.0f).set("fringe", retro ? 0.0012f : 0.0f);
    f->set_visible(retro);
}

const gfx::Material& Main::finishing_material() const {
    return *static_cast<Finishing*>(finishing_)->material;
}

void Main::_dust(ui::Control* parent) {
    const glm::vec2 w = ui_.window_size();
    auto* dust = parent->add<ui::Particles>(art::dust_motes(w), 28);
    dust->name = "dust";
    dust->mouse_filter = ui::MouseFilter::Ignore;
    dust->set_ambient(true);
    // The emitter's origin is the middle of the bottom edge.
    dust->set_place({w.x / 2, w.y}, {0, 0});
    dust->start();
    dust_ = dust;
}

void Main::apply_motion() {
    ui_.set_time_scale(static_cast<float>(meta_.value("speed")));
    const bool still = meta_.setting("motion");
    ui_.set_still_ambience(still);
    if (dust_ && dust_->visible() == still) dust_->set_visible(!still);
}

void Main::shake(float strength, float duration) {
    if (meta_.setting("motion")) return;  // reduced motion: the screen never shakes
    if (shake_tween_) shake_tween_->kill();
    auto* area = screen_area_;
    shake_tween_ = ui_.tween(area);
    const int steps = static_cast<int>(duration / 0.03f);
    for (int i = 0; i < steps; ++i) {
        const float k = strength * (1.0f - static_cast<float>(i) / static_cast<float>(steps));
        std::uniform_real_distribution<float> d(-k, k);
        const glm::vec2 to{std::round(d(cosmetic_)), std::round(d(cosmetic_))};
        shake_tween_->property(ui::props::translation(area), to, 0.03f);
    }
    shake_tween_->property(ui::props::translation(area), glm::vec2(0.0f), 0.03f);
}

void Main::burst(glm::vec2 point, Color color, int count, const std::string& image) {
    std::uniform_int_distribution<std::uint32_t> seed;
    auto* p = moments_->add<ui::Particles>(art::burst(color, count, art::art().tex("fx/" + image + ".png")),
                                           seed(cosmetic_));
    p->mouse_filter = ui::MouseFilter::Ignore;
    p->set_place(point, {0, 0});
    p->start();
    ui_.after(
        1.2f, [p] { p->queue_free(); }, p);
}

}  // namespace screens
