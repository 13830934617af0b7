// Screenshots of the Back Room, a sealed pack, a dealt Jumbo Pack and the face application with a
// refusal, at a tall and a short phone size; none may need more width than the window or shift
// sideways between builds.
#include "rules/data.hpp"
#include "screens/main.hpp"
#include "screenshot_fixture.hpp"
#include "session/set_up.hpp"
#include "ui/button.hpp"

namespace {

class ShopScreenshots : public ScreenshotTest {
  protected:
    // Lets the screen settle, then draws it as it is: a tap has rebuilt it already.
    void take(const std::string& what, float settle = 0.7f) {
        frames(settle);
        draw(what);
    }
};

void into_shop(screens::Main& m) {
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(m.session()).start("standard", 2, 1234);
    auto& s = session::SetUp::run(m.session()).s;
    s.relics = {{"echo", 0}, {"kindling", 0}, {"boxcars", 0}};
    s.tricks = {"wind"};
    s.money = 9;
    s.phase = Phase::Cleared;
    s.payout = tumbra::Payout{};
    session::SetUp::run(m.session()).collect();
    m.set_view(screens::View::Game);
}

TEST_P(ShopScreenshots, ShopPackAndFaces) {
    auto& m = main();
    into_shop(m);
    m.refresh();
    take("shop");
    if (auto* tile = m.marked("tile:0")) static_cast<ui::Button*>(tile)->on_pressed();
    take("shop_pick");

    // A Jumbo Pack, sealed, then torn and dealt.
    auto& s = session::SetUp::run(m.session()).s;
    s.pack = session::SetUp::run(m.session()).pack_tickets(5);
    s.pack[1] = {"encore", "twopair", ""};
    s.pack[3] = {"jackpot", "full", ""};
    m.refresh();
    take("pack_sealed");
    if (auto* pack = m.marked("pack")) static_cast<ui::Button*>(pack)->on_pressed();
    take("pack_jumbo", 1.5f);
    if (auto* card = m.marked("ticket:1")) static_cast<ui::Button*>(card)->on_pressed();
    take("pack_jumbo_pick");
    if (auto* keep = m.marked("keep")) static_cast<ui::Button*>(keep)->on_pressed();
    take("pack_keep", 0.2f);  // the stamp has landed, the others have faded
    frames(1.0f);

    // A face pack, dealt: a plain face, a split face and the sixth die.
    s.pack = {{"face", "", "glass"}, {"face", "", "load"}, {"die", "", ""}};
    m.refresh();
    if (auto* pack = m.marked("pack")) static_cast<ui::Button*>(pack)->on_pressed();
    take("pack_faces", 1.5f);

    // A Tumbra Face waiting, and a tap on a six, which can't take it.
    s.pack.clear();
    s.pending = "load";
    s.dice[0].split[1] = "shave";
    s.dice[1].mods[2] = "glass";
    m.refresh();
    if (auto* six = m.marked("face:0:5")) static_cast<ui::Button*>(six)->on_pressed();
    take("apply_refused");
    if (auto* face = m.marked("face:1:2")) static_cast<ui::Button*>(face)->on_pressed();
    take("apply_preview");

    // Back in the shop with the face still waiting, a charm's pop-over open.
    m.apply_hidden = true;
    m.refresh();
    if (auto* charm = m.marked("relic:1")) static_cast<ui::Button*>(charm)->on_pressed();
    take("shop_pending_popover");
}

TUMBRA_PHONE_SHOTS(ShopScreenshots);

}  // namespace
