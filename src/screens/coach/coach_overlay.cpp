// The coach's overlay: the dim with its spotlight hole, the tap catcher of a "next" step, the
// pulsing arrow, the ripple, and the speech bubble with the exit button.
#include <algorithm>

#include "screens/coach/coach.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "ui/tween.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

constexpr Color PALE_GOLD = hex(0xffe08a);
constexpr Color CREAM = hex(0xfff4dc);
constexpr float ARROW_W = 18, ARROW_H = 14;

// The overlay's root: it places its parts around the target every frame.
class OverlayRoot : public ui::Control {
  public:
    explicit OverlayRoot(std::function<void()> each_frame) : each_frame_(std::move(each_frame)) {
        mouse_filter = ui::MouseFilter::Ignore;
        set_processing(true);
        set_follower(true);
    }
    void process(float) override { each_frame_(); }

  private:
    std::function<void()> each_frame_;
};

}  // namespace

void Coach::build_overlay(const CoachStep& step) {
    const TutStep& def = *step.def;
    const glm::vec2 w = main_.ui().window_size();
    auto* layer = holder_->add<OverlayRoot>([this] { _coach_layout(); });
    layer->name = "coach_overlay";
    layer->set_full_rect();
    overlay_ = layer->weak();

    const bool next = def.do_ == "next";
    const float dim = def.clear ? 0.0f : next && step.at.empty() ? 0.45f : 0.62f;
    auto* dim_rect = layer->add<ui::ColorRect>(gfx::WHITE);
    dim_rect->name = "coach_dim";
    dim_rect->set_full_rect();
    dim_rect->mouse_filter = ui::MouseFilter::Ignore;  // the dim lets input through
    dim_material_ = std::make_shared<gfx::Material>("spotlight");
    dim_material_->set("size", w).set("dim", dim).set("hole", glm::vec4(0.0f));
    dim_rect->material = dim_material_;

    if (next) {
        auto* catcher = layer->add<ui::Button>();
        catcher->name = "coach_next";
        catcher->flat = true;
        catcher->set_full_rect();
        catcher->on_pressed = [this] { Coach::_coach_next(); };
    }

    auto* arrow = layer->add<ui::PolygonShape>(
        std::vector<glm::vec2>{{0, 0}, {ARROW_W, 0}, {ARROW_W / 2, ARROW_H}}, PALE_GOLD);
    arrow->name = "coach_arrow";
    arrow->mouse_filter = ui::MouseFilter::Ignore;
    arrow->set_place({0, 0}, {ARROW_W, ARROW_H});
    arrow->set_visible(false);
    auto pulse = main_.ui().tween(arrow);
    // A beckoning pulse, not news: the game may rest under it, and reduced motion stills it.
    pulse->set_loops(0).set_ambient();
    pulse->property(ui::props::scale(arrow), glm::vec2(1.0f, 1.2f), 0.35f).trans(ui::Trans::Sine);
    pulse->property(ui::props::scale(arrow), glm::vec2(1.0f, 1.0f), 0.35f).trans(ui::Trans::Sine);
    arrow_ = arrow;

    if (!next) {
        auto* ring = layer->add<ui::Panel>(ui::StyleBox::flat(gfx::TRANSPARENT, PALE_GOLD, 3, 40));
        ring->name = "coach_ripple";
        ring->mouse_filter = ui::MouseFilter::Ignore;
        ring->set_visible(false);
        ripple_ = ring;
    }

    build_bubble(layer, def);
}

void Coach::build_bubble(ui::Control* layer, const TutStep& def) {
    Kit& kit = main_.kit();
    auto* bubble = layer->add<ui::Panel>(_card_box(CREAM, GOLD));
    bubble->name = "coach_bubble";
    auto* box = kit._vbox(bubble, 6);

    // The progress, and the way out beside it: the bubble is always clear of what the step is
    // about, so the button covers nothing the player needs.
    auto* top = kit._hbox(box, 6);
    auto* track = top->add<ui::ProgressBar>(0.0f, static_cast<float>(TUT_STEPS),
                                            static_cast<float>(main_.run()->s.tstep.value_or(0) + 1));
    track->background = ui::StyleBox::flat(hex(0xd9c9a3));
    track->fill = ui::StyleBox::flat(GOLD);
    track->set_custom_min_size({90, 4});
    track->size_flags_v = ui::SHRINK_CENTER;
    track->name = "coach_progress";
    kit._spacer(top);

    if (!def.show.empty()) build_picture(box, def.show);

    const float wrap = std::min(main_.ui().window_size().x - 44, 300.0f);
    auto* say = kit._wrap(box, std::string(def.say), T_H, INK, ui::Align::Center);
    say->name = "coach_say";
    say->set_custom_min_size({wrap, 0});
    if (def.do_ == "next") kit._label(box, "tap anywhere  ▸", T_S, INK_DIM, ui::Align::Center);

    Kit::_ignore_mouse(bubble);  // the bubble lets input through, all but its exit button
    build_exit(top);
    bubble->modulate.a = 0;
    main_.ui().tween(bubble)->property(ui::props::opacity(bubble), 1.0f, 0.15f);
    bubble_ = bubble;
}

void Coach::build_picture(ui::Control* parent, std::string_view show) {
    Kit& kit = main_.kit();
    auto* row = kit._hbox(parent, 4);
    row->set_alignment(ui::Align::Center);
    row->name = "coach_picture";
    if (show.rfind("dice:", 0) == 0) {
        const std::string list(show.substr(5));
        for (const char* p = list.c_str(); *p; ++p)
            if (*p >= '1' && *p <= '6') kit._mini_die(row, *p - '0');
    } else if (show == "chipsmult") {
        kit._chips_times_mult(row, INK);
    } else if (show.rfind("relic:", 0) == 0) {
        kit._relic_icon(row, show.substr(6));
    }
}

void Coach::build_exit(ui::Control* parent) {
    exit_ = main_.kit()._button(
        parent, "EXIT TUTORIAL", "dark", [this] { exit_tapped(); }, T_S);
    exit_->name = "coach_exit";
    exit_->set_custom_min_size({0, 26});
    exit_->modulate.a = 0.85f;
}

// The first tap asks again for 2.5 s; a tap while it asks ends the tutorial unfinished.
void Coach::exit_tapped() {
    if (exit_armed_) return end(false);
    exit_armed_ = true;
    exit_->set_text("TAP AGAIN TO EXIT");
    // The timer dies with the button, so it never touches a freed one.
    main_.ui().after(
        2.5f,
        [this] {
            exit_armed_ = false;
            exit_->set_text("EXIT TUTORIAL");
        },
        exit_);
}

}  // namespace screens
