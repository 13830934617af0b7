// tumbra in a browser page: the game on the page's canvas, one turn of its frame loop per
// animation frame of the page. It lives as long as the page; every state worth keeping is in the
// browser's storage already when the page closes.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/analytics.hpp"
#include "app/game_app.hpp"
#include "app/page_state.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/web/local_storage.hpp"
#include "platform/web/web_platform.hpp"

namespace {

// Said once at start-up where the browser keeps nothing; the game plays on all the same.
constexpr const char* STORAGE_REFUSED =
    "This browser is not keeping Tumbra's saves: private browsing or no space. Your progress ends "
    "when the page closes.";

// Where a damaged file had no room to be kept aside in the browser's storage.
constexpr const char* DAMAGED_DROPPED =
    "A damaged save was too large to keep in this browser's storage and was dropped.";

// The statistics not yet delivered, kept in the browser's storage: sent on the next visit if the
// page closes before the server answered.
constexpr const char* STATS_QUEUE = "stats-queue.json";

void restore_statistics() {
    auto* stats = tumbra::Analytics::get();
    const auto text = tumbra::LocalStorage().read(STATS_QUEUE, 1 << 20);
    if (!stats || !text) return;
    const auto kept = nlohmann::json::parse(*text, nullptr, false);
    if (!kept.is_array()) return;
    std::vector<std::string> bodies;
    for (const auto& body : kept)
        if (body.is_string()) bodies.push_back(body.get<std::string>());
    stats->restore(bodies);
}

// Called every frame; writes only when the undelivered statistics changed.
void keep_statistics() {
    static std::vector<std::string> kept;
    auto* stats = tumbra::Analytics::get();
    if (!stats) return;
    auto now = stats->undelivered();
    if (now == kept) return;
    tumbra::LocalStorage storage;
    if (now.empty() ? storage.remove(STATS_QUEUE) : storage.write(STATS_QUEUE, nlohmann::json(now).dump()))
        kept = std::move(now);
}

struct Page {
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<gfx::gl::Renderer> renderer;
    std::unique_ptr<app::GameApp> game;
    app::GameApp::Present present;
    long frames_drawn = 0;
};

}  // namespace

int main() {
    auto p = platform::make_web_platform({.canvas = "#canvas"});
    if (!p) {
        std::fprintf(stderr, "tumbra: this browser gives no WebGL2\n");
        return 1;
    }
    // main returns while the page goes on: what the frames use outlives it.
    static Page page;
    page.platform = std::move(p);
    // The page packs the shaders at the root of its files.
    auto make_renderer = [] {
        return std::make_unique<gfx::gl::Renderer>(gfx::gl::shader_files("/shaders"));
    };
    page.renderer = make_renderer();
    // The old renderer's GL names died with the lost context; the new one makes its own.
    platform::on_context_restored([make_renderer] {
        page.renderer.reset();
        page.renderer = make_renderer();
    });
    page.game = std::make_unique<app::GameApp>(*page.platform, true);
    page.present = [](const gfx::DrawList& list) {
        page.renderer->draw(list, {page.platform->drawable_size(), page.game->pixels_per_unit(),
                                   static_cast<float>(page.game->ui().now())});
    };
    if (!tumbra::LocalStorage::usable()) page.game->main().toast(STORAGE_REFUSED);
    restore_statistics();
    // Back leaves the page only from the title menu with nothing open over it.
    platform::set_back_hook([] {
        auto& main = page.game->main();
        return main.view() != screens::View::Menu || main.info_open() ||
               !main.screen(main.screen_id()).substate().empty();
    });
    platform::set_state_hook(
        [] { return app::page_state(*page.game, page.frames_drawn, page.platform->now_ms()); });
    platform::run_frames([] {
        const bool drawn = page.game->step(page.present);
        page.frames_drawn += drawn ? 1 : 0;
        platform::keep_screen_on(page.game->main().view() == screens::View::Game);
        keep_statistics();
        if (tumbra::LocalStorage::take_dropped()) page.game->main().toast(DAMAGED_DROPPED);
        return drawn;
    });
    return 0;
}
