/*
 * Walks the control tree layer by layer, parents before children, and returns the result with the
 * run and frame figures as one JSON string.
 */
#include "app/page_state.hpp"

#include <functional>
#include <nlohmann/json.hpp>

namespace app {

std::string page_state(GameApp& game, long frames_drawn, std::uint64_t clock_ms) {
    auto& main = game.main();
    nlohmann::json controls = nlohmann::json::array();
    // Rectangles are read below, so a pending layout has to be applied first or they would be
    // stale.
    game.ui().layout_if_dirty();
    std::function<void(ui::Control*)> walk = [&](ui::Control* c) {
        // Returning before the children leaves out the whole subtree of a hidden control, even
        // children marked visible themselves.
        if (!c->visible()) return;
        const std::string text(c->text());
        if (!text.empty() || !c->name.empty()) {
            const ui::Rect r = c->global_rect();
            controls.push_back({{"text", text},
                                {"name", c->name},
                                {"x", r.pos.x},
                                {"y", r.pos.y},
                                {"w", r.size.x},
                                {"h", r.size.y}});
        }
        for (auto& child : c->children()) walk(child.get());
    };
    for (auto& [index, layer] : game.ui().layers()) walk(layer.get());
    const nlohmann::json state = {
        {"screen", main.screen_key()},    {"run", main.run() ? main.run()->to_save() : nlohmann::json()},
        {"frames", frames_drawn},         {"clock_ms", clock_ms},
        {"moving", game.loop().moving()}, {"controls", std::move(controls)}};
    return state.dump();
}

}  // namespace app
