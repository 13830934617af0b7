// The Heat meter beside the pad: one pip per point of the cap, flickering while on fire; it pops
// and sounds when Heat rises, slams "ON FIRE!" on reaching the cap and flashes blue when the
// fire goes out.
#include <algorithm>

#include "art/art.hpp"
#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/slams.hpp"
#include "screens/main.hpp"
#include "screens/play/play_screen.hpp"
#include "session/sound.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

constexpr float PIP_H = 12;

// Blends from yellow at the first pip to red at the last; with a cap of 5 the third pip lies
// halfway. A cap of 1 has no span to divide by and takes the yellow.
Color pip_color(int i, int cap) {
    const Color a = hex(0xffd34a), b = hex(0xff3a1a);
    const float k = cap > 1 ? static_cast<float>(i) / static_cast<float>(cap - 1) : 0;
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, 1};
}

// Taller and brighter, squat and dimmer, back: about the pip's bottom centre, for ever.
void flicker(ui::Ui& ui, ui::Control* pip, float delay) {
    // The pivot uses the pip's minimum size, so that must be set before this is called.
    pip->pivot = {pip->custom_min_size().x / 2, PIP_H};
    // The wait differs from pip to pip so that they don't flicker in step. Passing the pip as the
    // last argument ties the wait to it, since the callback uses the bare pointer.
    ui.after(
        delay,
        [&ui, pip] {
            auto t = ui.tween(pip);
            t->set_loops(0).set_ambient();  // a flame, not news: reduced motion stills it
            // Three steps of 0.16, 0.2 and 0.14 s make a loop of half a second. Each step pairs a
            // scale with a tint, and the last returns both to normal so the loop joins up.
            t->property(ui::props::scale(pip), glm::vec2(0.92f, 1.18f), 0.16f);
            t->parallel().property(ui::props::self_modulate(pip), Color{1.25f, 1.1f, 0.9f, 1}, 0.16f);
            t->property(ui::props::scale(pip), glm::vec2(1.04f, 0.9f), 0.2f);
            t->parallel().property(ui::props::self_modulate(pip), Color{0.95f, 0.9f, 0.85f, 1}, 0.2f);
            t->property(ui::props::scale(pip), glm::vec2(1.0f), 0.14f);
            t->parallel().property(ui::props::self_modulate(pip), gfx::WHITE, 0.14f);
        },
        pip);
}

}  // namespace

// Builds the whole meter from the run's current Heat, then hands the new pips to heat_changes,
// which decides whether anything happened since the last build.
void PlayScreen::heat_meter(ui::Control* slot) {
    const auto& r = run();
    const tumbra::Int heat = r.heat();
    const int cap = r.heat_cap();
    auto* col = kit._vbox(slot, 2);
    col->name = "heat";
    col->set_full_rect();
    col->set_alignment(ui::Align::Center);
    kit._label(col, r.on_fire() ? "ON FIRE" : "HEAT", T_S, heat > 0 ? hex(0xff9a3a) : MUTED,
               ui::Align::Center);
    auto* row = kit._hbox(col, 2);
    row->set_alignment(ui::Align::Center);
    // More than five pips are drawn narrower, 3 wide instead of 7, to fit beside the pad.
    const float w = cap > 5 ? 3 : 7;
    auto on = art::art().tex("ui/heat/flame_on.png"), off = art::art().tex("ui/heat/flame_off.png");
    // The pictures are used only at a cap of exactly 5 and with both textures loaded, so lit and
    // unlit pips never mix the two styles.
    const bool pictures = cap == 5 && on && off;
    std::vector<ui::Control*> pips;
    for (int i = 0; i < cap; ++i) {
        const bool lit = i < heat;
        ui::Control* pip = nullptr;
        if (pictures) {
            auto* t = row->add<ui::TextureRect>(lit ? on : off, ui::Stretch::Scale);
            t->set_min_scale(0);
            pip = t;
        } else {
            pip = row->add<ui::ColorRect>(lit ? pip_color(i, cap) : hex(0x2a1a10));
        }
        pip->set_custom_min_size({w, PIP_H});
        pip->mouse_filter = ui::MouseFilter::Ignore;
        pip->name = lit ? "pip_on" : "pip_off";
        if (r.on_fire()) flicker(main.ui(), pip, 0.07f * static_cast<float>(i));
        pips.push_back(pip);
    }
    main._hold_info(slot, "HEAT",
                    "Boxes scored in a row without a scratch, up to " + std::to_string(cap) +
                        ". A scratch puts the fire out. ON FIRE at a payout, the Rail pays ×" +
                        tumbra::Run::num(tumbra::Data::RAIL_FIRE) + ".");
    heat_changes(row, pips);
}

void PlayScreen::heat_changes(ui::Control* pip_row, const std::vector<ui::Control*>& pips) {
    const auto& r = run();
    const tumbra::Int heat = r.heat();
    // On another run the old value means nothing, so the current Heat stands in for it and no
    // effect plays.
    const tumbra::Int was = heat_run_ == main.run() ? last_heat_ : heat;
    // Stored before the effects, so a rebuild with the same Heat finds no change and stays quiet.
    last_heat_ = heat;
    heat_run_ = main.run();
    auto& ui = main.ui();
    // Only the pip at the new height pops, even after a rise of two. The bound keeps a Heat above
    // the number of pips from reaching past the list.
    if (heat > was && heat - 1 < static_cast<tumbra::Int>(pips.size())) {
        ui::Control* newest = pips[static_cast<std::size_t>(heat - 1)];
        newest->pivot_at_center = true;
        newest->scale = glm::vec2(1.8f);
        ui.tween(newest)->property(ui::props::scale(newest), glm::vec2(1.0f), 0.25f);
        main.sound().sfx("heat_up", 0.9f + 0.08f * static_cast<float>(heat), -4.0f);
        // True only on the step that crosses the cap, not while Heat stays there.
        if (heat >= r.heat_cap() && was < r.heat_cap()) {
            _slam(main, "ON FIRE!");
            main.sound().sfx("on_fire", 1.1f);
        }
    } else if (heat == 0 && was > 0) {
        // A fall that stops above zero plays nothing; only going out entirely does.
        main.sound().sfx("fire_out", 0.6f, -2.0f);
        pip_row->modulate = {0.5f, 0.6f, 1.0f, 1};
        ui.tween(pip_row)->property(ui::props::modulate(pip_row), gfx::WHITE, 0.6f);
    }
}

}  // namespace screens
