// A trick's icon is the size it is asked for, whichever trick it shows, with or without its
// picture, so that a row of tricks holds still when the tricks change; its face text stays
// whole at every size the screens use.
#include <filesystem>
#include <string>

#include "art/art.hpp"
#include "gfx/image.hpp"
#include "platform/resources.hpp"
#include "screen_fixture.hpp"
#include "screens/kit/kit_style.hpp"
#include "ui/label.hpp"

namespace {

namespace fs = std::filesystem;

// The game's own files, plus a picture for the tricks that are given one: a square one and a
// tall one, so that no picture's shape changes the icon's size.
class TrickIconTest : public ScreenTest {
  protected:
    void before_start() override {
        const fs::path dir = fs::path(::testing::TempDir()) / "trick_icon_test";
        fs::create_directories(dir);
        gfx::Image(32, 32).write_png((dir / "square.png").string());
        gfx::Image(20, 40).write_png((dir / "tall.png").string());
        art::install_art(std::make_unique<art::Art>([dir](std::string_view rel) -> std::optional<fs::path> {
            if (rel == "assets/tricks/flip.png") return dir / "square.png";
            if (rel == "assets/tricks/again.png") return dir / "tall.png";
            return platform::Resources::standard().find(rel);
        }));
    }
    void TearDown() override { art::install_art(nullptr); }
};

TEST_F(TrickIconTest, EveryTrickTakesTheSizeAskedFor) {
    // The Night overview's; the Back Room's tricks held, the build's and the collection's; the
    // default; the Back Room's offers.
    const float sizes[] = {28, 36, 40, 48};
    // With a picture: "flip", "again". Without: the longest faces and the shortest.
    const char* tricks[] = {"flip", "again", "mirror", "dust", "wind", "up", "down"};
    auto* page = game->kit()._page();
    for (const float size : sizes) {
        for (const char* id : tricks) {
            auto* row = game->kit()._hbox(page);
            auto* icon = game->kit()._trick_icon(row, id, size);
            icon->set_size_flags(ui::SHRINK_BEGIN, ui::SHRINK_BEGIN);
            driver->advance(0.05f);
            const glm::vec2 want{size, std::round(0.8f * size)};
            EXPECT_EQ(icon->size().x, want.x) << id << " at " << size;
            EXPECT_EQ(icon->size().y, want.y) << id << " at " << size;
            for (const auto& child : icon->children()) {
                auto* face = dynamic_cast<ui::Label*>(child.get());
                if (!face) continue;
                // The whole face shows, at a size that can be read.
                EXPECT_GE(face->font_size(), 7) << id << " at " << size;
                EXPECT_LE(face->font()->measure(face->text(), face->font_size()), face->size().x)
                    << id << " at " << size;
            }
            page->remove_child(row);
        }
    }
}

}  // namespace
