/*
 * Throws large words across the window one after another. A slam reserves its start on the queue
 * kept in a SlamStage, a child of the moments layer, and show runs at once or from a timer when
 * that start comes. show builds a label on the same layer, brings it in, sets off the shake and
 * sparks, fades it out, frees it and calls `done`. Titles also hold back toasts until their slam
 * has gone.
 */
#include "screens/kit/slams.hpp"

#include <algorithm>
#include <numbers>
#include <random>

#include "meta/meta.hpp"
#include "platform/platform.hpp"
#include "rules/run.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "session/sound.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"

namespace screens {
namespace {

constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
// A slam's words stand for this long, then fade out over the rest of its life.
constexpr float SLAM_STAND = 0.95f, SLAM_LIFE = SLAM_STAND + 0.15f;

// The queue lives with its stage, the moments layer: as long as the window's Main does.
class SlamStage : public ui::Control {
  public:
    SlamStage() {
        name = "slam_stage";
        mouse_filter = ui::MouseFilter::Ignore;
    }
    SlamQueue queue;
    std::minstd_rand rng{8};  // where the sparks go; never the rules' generator
};

// Looks for the stage by type among the layer's children and adds one on first use, so all slams
// on that layer share one queue.
SlamStage& stage(KitHost& main) {
    for (const auto& c : main.moments()->children())
        if (auto* s = dynamic_cast<SlamStage*>(c.get())) return *s;
    return *main.moments()->add<SlamStage>();
}

void show(KitHost& main, SlamStage& st, const std::string& text, std::function<void()> done,
          session::SoundName sound) {
    auto& ui = main.ui();
    const glm::vec2 w = ui.window_size();
    auto* label = main.kit()._label(main.moments(), text, T_X, GOLD, ui::Align::Center);
    label->name = "slam";
    label->outline = 6;
    // A long slam on a narrow phone steps down until it fits across.
    if (const auto* font = label->font(); font && font->measure(text, ui::shown_size(T_X)) > w.x - 16)
        label->set_font_size(
            std::max(T_H, std::floor(T_X * (w.x - 16) / font->measure(text, ui::shown_size(T_X)))));
    // Read after any step down in size, so the words are centred on 42% of the window's height by
    // their final size.
    const float h = label->min_size().y;
    label->set_place({0, w.y * 0.42f - h / 2}, {w.x, h});
    label->pivot_at_center = true;
    label->modulate.a = 0;
    // With reduced motion the slam fades in where it rests instead of flying at the screen.
    const bool still = main.meta().setting("motion");
    // The still values are also where the tweens below end, so only the opacity changes then.
    label->scale = glm::vec2(still ? 1.0f : 2.6f);
    label->rotation = (still ? -3 : -8) * DEG;

    main.sound().sfx(sound);

    auto in = ui.tween(label);
    in->set_parallel();
    in->property(ui::props::scale(label), glm::vec2(1.0f), 0.22f).trans(ui::Trans::Back).ease(ui::Ease::Out);
    in->property(ui::props::rotation(label), -3 * DEG, 0.22f).trans(ui::Trans::Back).ease(ui::Ease::Out);
    in->property(ui::props::opacity(label), 1.0f, still ? 0.22f : 0.1f);

    ui.after(
        0.2f,
        [&main, &st, w] {
            main.shake(6, 0.3f);
            main.sound().buzz(50, 1.0f);
            std::uniform_real_distribution<float> across(0.25f, 0.75f);
            for (Color c : {GOLD, hex(0x5aa6ff), hex(0xff5a4a), hex(0x7fc79a)})
                main.burst({w.x * across(st.rng), w.y * 0.44f}, c, 16);
        },
        label);
    // The fade runs from 0.95 s to 1.1 s, while a slot is 1 s: a slam queued right behind starts
    // during the last 0.1 s of this one.
    ui.after(
        SLAM_STAND,
        [&ui, label, done = std::move(done)] {
            auto out = ui.tween(label);
            out->property(ui::props::opacity(label), 0.0f, SLAM_LIFE - SLAM_STAND);
            out->callback([label, done] {
                label->queue_free();
                if (done) done();
            });
        },
        label);
}

}  // namespace

void _slam(KitHost& main, const std::string& text, std::function<void()> done, session::SoundName sound) {
    SlamStage& st = stage(main);
    auto& ui = main.ui();
    // Reserving moves the queue on, so it is done once per slam, here and not in show. Three slams
    // asked for at 10 s on an idle queue start at 10, 11 and 12.
    const double start = st.queue.reserve(ui.now());
    const float wait = static_cast<float>(start - ui.now());
    if (wait <= 0) return show(main, st, text, std::move(done), sound);
    ui.after(
        wait,
        [&main, &st, text, done = std::move(done), sound]() mutable {
            show(main, st, text, std::move(done), sound);
        },
        &st);
}

void _title_slam(KitHost& main, const std::string& text, std::function<void()> done,
                 session::SoundName sound) {
    // Read before _slam reserves its slot; afterwards the free time would already be one slot
    // later. Asked at 10 s with the queue free at 11, the slam starts at 11 and toasts wait until
    // 12.1.
    const double start = std::max(main.ui().now(), slam_free_at(main));
    main.hold_toasts_until(start + SLAM_LIFE);
    _slam(main, text, std::move(done), sound);
}

// On an idle queue this lies in the past, and is 0 before the first slam, so compare it with the
// present time as _title_slam does.
double slam_free_at(KitHost& main) {
    return stage(main).queue.free_at();
}

}  // namespace screens
