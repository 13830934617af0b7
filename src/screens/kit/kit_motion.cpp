// The money label that counts, the entrance of a screen's blocks and the breathing glow.
#include <algorithm>
#include <cmath>

#include "platform/platform.hpp"
#include "rules/data.hpp"
#include "rules/run.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "screens/kit/number_text.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace screens {

namespace {

// The whole dollars a counting label shows at v, held between the count's two ends: near the
// largest amounts a float rounds past them.
std::int64_t dollars_at(float v, std::int64_t from, std::int64_t to) {
    // Rounded as a double and compared before the cast, so a value beyond either end never reaches
    // the conversion to an integer. The ends may come in either order: counting from 100 down to
    // 40 gives lo 40 and hi 100, and 63.6 shows 64.
    const double x = std::round(static_cast<double>(v));
    const std::int64_t lo = std::min(from, to);
    const std::int64_t hi = std::max(from, to);
    if (x <= static_cast<double>(lo)) return lo;
    if (x >= static_cast<double>(hi)) return hi;
    return static_cast<std::int64_t>(x);
}

}  // namespace

// _money_last carries the last shown amount from one build to the next; a negative value means
// none was shown yet, so the first label doesn't count. It is updated before returning, so a
// second label made in the same build shows the amount at once.
ui::Label* Kit::_money_label(ui::Control* parent, float size) {
    const std::int64_t money = main_.run() ? main_.run()->s.money : 0;
    auto* l = _label(parent, money_text(money), size, GOLD, ui::Align::Center);
    if (_money_last >= 0 && _money_last != money) {
        const std::int64_t last = _money_last;
        // Starts from the old amount straight away, so the new one doesn't flash before the count
        // begins.
        l->set_text(money_text(last));
        main_.ui().tween(l)->property(
            ui::props::method(
                l, [l, last, money](float v) { l->set_text(money_text(dollars_at(v, last, money))); },
                static_cast<float>(last)),
            static_cast<float>(money), 0.4f);
        l->pivot_at_center = true;
        main_.ui().defer(
            [this, l] {
                auto t = main_.ui().tween(l);
                t->property(ui::props::scale(l), glm::vec2(1.2f), 0.08f);
                t->property(ui::props::scale(l), glm::vec2(1.0f), 0.2f);
            },
            l);
    }
    _money_last = money;
    return l;
}

// Aligned to the end within a width reserved for the widest amount, so neighbours stay put while
// the digits count.
ui::Label* Kit::_money_slot(ui::Control* parent, float size) {
    auto* l = _money_label(parent, size);
    l->set_align(ui::Align::End);
    _reserve_width(l, {WIDEST_MONEY});
    return l;
}

// Does nothing on a rebuild of the same screen, so a tap that refreshes it doesn't replay the
// entrance. With a gap of 0.05 the third control (k = 2) starts at 0.06 + 0.10 = 0.16 seconds. A
// null entry is skipped but still uses up its turn.
void Kit::_stagger_in(const std::vector<ui::Control*>& controls, float gap) {
    if (!main_.fresh_screen()) return;
    for (std::size_t k = 0; k < controls.size(); ++k) {
        ui::Control* c = controls[k];
        if (!c) continue;
        // Saved before it is zeroed, so a control that was half transparent fades back to that and
        // not to full.
        const float was = c->modulate.a;
        const float delay = 0.06f + static_cast<float>(k) * gap;
        c->modulate.a = 0;
        c->scale = glm::vec2(0.94f);
        c->pivot_at_center = true;
        auto t = main_.ui().tween(c);
        t->set_parallel();
        t->property(ui::props::opacity(c), was, 0.18f).delay(delay);
        t->property(ui::props::scale(c), glm::vec2(1.0f), 0.24f)
            .delay(delay)
            .trans(ui::Trans::Back)
            .ease(ui::Ease::Out);
    }
}

// Rises and falls in 0.7 seconds each, a cycle of 1.4. An amount of 0.2 brightens the channels to
// 1.2 and leaves alpha at 1. It works on self_modulate, apart from the modulate alpha that
// _stagger_in sets.
void Kit::_breathe(ui::Control* c, float amount) {
    auto t = main_.ui().tween(c);
    t->set_loops(0).set_ambient();
    const Color bright{1 + amount, 1 + amount, 1 + amount, 1};
    t->property(ui::props::self_modulate(c), bright, 0.7f).trans(ui::Trans::Sine);
    t->property(ui::props::self_modulate(c), gfx::WHITE, 0.7f).trans(ui::Trans::Sine);
}

}  // namespace screens
