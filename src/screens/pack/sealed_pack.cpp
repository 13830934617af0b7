// The sealed pack, its tear strip, and tearing it open.
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/pack/pack_screen.hpp"
#include "screens/pack/pack_words.hpp"
#include "screens/shop/shop_words.hpp"
#include "screens/shop/ticket_art.hpp"
#include "session/sound.hpp"
#include "ui/tween.hpp"

namespace screens {
namespace {

// Shared by the band and its teeth, so the torn edge looks like one piece with the strip.
constexpr Color STRIP_BAND = hex(0xb8893a);
constexpr float STRIP_HEIGHT = 24;

// A gold-brown band across the pack's top with a torn, zig-zag lower edge.
class TearBand : public ui::Control {
  public:
    TearBand() { mouse_filter = ui::MouseFilter::Ignore; }
    void draw(gfx::DrawList& list, const gfx::Rect& r) override {
        const gfx::Rect band{r.pos + glm::vec2(3, 3), {r.size.x - 6, 14}};
        list.rect(band, STRIP_BAND);
        const float bottom = band.pos.y + band.size.y;
        // A tooth is 4 wide with a gap of 4 after it, and one that would pass the band's right end
        // is left out. A strip 144 wide has a band of 138 and so 17 teeth.
        for (float x = band.pos.x; x + 4 <= band.pos.x + band.size.x; x += 8)
            list.polygon({{x, bottom}, {x + 4, bottom}, {x + 2, bottom + 5}}, STRIP_BAND);
    }
};

}  // namespace

ui::Control* PackScreen::_sealed_pack(ui::Control* parent, int tickets) {
    // The same limit of three that pack_title uses for a jumbo pack.
    const bool jumbo = tickets > 3;
    auto style = ui::StyleBox::flat(jumbo ? hex(0x5a4214) : hex(0x6e1c18), GOLD, 3, 6);
    style.set_content(3, 3, 3, 8);
    auto* pack = parent->add<ui::Button>();
    pack->name = "sealed_pack";
    pack->set_styles(style, style, style, style);
    pack->set_custom_min_size(SEALED_PACK * pack_scale_);
    pack->pivot_at_center = true;
    auto* box = kit._vbox(pack, 6);
    // The 6 taken off is the style's content margin of 3 on the left and on the right, so the
    // strip spans the inside of the pack at any scale.
    _tear_strip(box, SEALED_PACK.x * pack_scale_ - 6);
    kit._label(box, "TUMBRA", T_S, hex(0xf3dc9a), ui::Align::Center);
    kit._label(box, jumbo ? "JUMBO" : "TICKETS", T_H, GOLD, ui::Align::Center);
    auto* holder = box->add<ui::CenterBox>();
    holder->size_flags_v = ui::EXPAND_FILL;
    auto* ticket = _ticket(kit, holder, "shop/ticket_level.png", "?", hex(0xf3e6a8));
    ticket->pivot_at_center = true;
    ticket->rotation = -radians(10);
    kit._label(box, std::to_string(tickets) + " INSIDE", T_B, TEXT, ui::Align::Center);
    kit._ignore_mouse(pack);
    // Set after the call above, so the pack itself takes the tap while the labels, strip and
    // ticket on it let it through.
    pack->mouse_filter = ui::MouseFilter::Stop;
    pack->on_pressed = kit.when_free([this] { _tear_pack(); });
    // Held, it says what it holds, in the words its shop tile used.
    const std::string title = pack_title(run().s.pack);
    // Rebuilds a shop item from the title and the ticket count, because offer_words describes
    // items for sale and not open packs.
    const tumbra::ShopItem as_sold{title == "FACE PACK" ? "facepack" : "pack", "", tickets};
    main._hold_info(pack, title, offer_words(run(), as_sold).desc);

    // It sways gently until torn.
    pack->rotation = radians(3);
    auto sway = main.ui().tween(pack);
    sway->set_loops(0).set_ambient();
    sway->property(ui::props::rotation(pack), -radians(3), 0.6f).trans(ui::Trans::Sine);
    sway->property(ui::props::rotation(pack), radians(3), 0.6f).trans(ui::Trans::Sine);
    main._mark("pack", pack);
    // _tear_pack finds the pack through this handle to squash it.
    pack_ = pack->weak();
    return pack;
}

ui::Control* PackScreen::_tear_strip(ui::Control* parent, float width) {
    auto* strip = parent->add<TearBand>();
    strip->name = "tear_strip";
    strip->set_custom_min_size({width, STRIP_HEIGHT});
    // It tears off from the left and turns about its right end.
    strip->pivot = {width, STRIP_HEIGHT / 2};
    auto* label = kit._label(strip, "✂ TEAR HERE", T_S, INK, ui::Align::Center);
    label->set_anchors({0, 0, 1, 0}, {0, 3, 0, 17});
    strip_ = strip->weak();
    return strip;
}

void PackScreen::_tear_pack() {
    // The button and the pack both lead here, and a pack already torn must not be torn again.
    if (!choices.pack_sealed) return;
    main.sound().sfx("tear", 0.8f);
    main.sound().buzz(35, 0.8f);
    main.shake(4.0f, 0.3f);
    // Changes only the choices, not the screen: the next build then lays out cards instead of the
    // pack, and deals them once.
    auto done = [this] {
        choices.pack_sealed = false;
        choices._pack_anim = "deal";
    };
    auto pack = pack_.lock();
    // With no pack on screen to animate, the state changes and the cards are built at once.
    if (!pack) {
        done();
        return main.refresh();
    }
    const gfx::Rect r = pack->global_rect();
    const glm::vec2 centre = r.pos + r.size * 0.5f;
    main.burst(centre, GOLD, 30);
    main.burst(centre, hex(0xff8fb0), 14);
    if (auto strip = strip_.lock()) {
        auto* s = strip.get();
        auto t = main.ui().tween(s);
        // The strip's slide, turn and fade run together, so it is gone after 0.25 seconds and not
        // 0.75.
        t->set_parallel().set_trans(ui::Trans::Quad).set_ease(ui::Ease::Out);
        t->property(ui::props::translation(s), glm::vec2(90, -70), 0.25f);
        t->property(ui::props::rotation(s), radians(35), 0.25f);
        t->property(ui::props::opacity(s), 0.0f, 0.25f);
    }
    auto* p = pack.get();
    auto squash = main.ui().tween(p);
    // The pack is flattened for 0.07 seconds, then shrinks and fades for 0.14. That makes 0.21 in
    // all, and with the strip's 0.25 it ends before the rebuild at 0.36.
    squash->property(ui::props::scale(p), glm::vec2(1.15f, 0.85f), 0.07f);
    squash->property(ui::props::scale(p), glm::vec2(0.2f), 0.14f);
    squash->parallel().property(ui::props::opacity(p), 0.0f, 0.14f);
    // Called before the wait, so the refresh at its end already finds the pack torn and the deal
    // due.
    done();
    rebuild_after(0.36f);
}

}  // namespace screens
