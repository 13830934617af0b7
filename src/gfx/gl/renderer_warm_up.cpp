// Readying every shader before the first screen: a few draws of each material, in 2D and in
// a 3D scene, opaque and see-through, into small targets nobody sees. GL drivers (software ones
// above all) finish compiling a shader at its first draw in a given state, so the draws go the
// same ways the game's do.
#include <filesystem>

#include "gfx/gl/gl.hpp"
#include "gfx/gl/renderer.hpp"

namespace gfx::gl {

std::vector<std::string> shader_names(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.path().extension() == ".frag") names.push_back(entry.path().stem().string());
    return names;
}

void Renderer::warm_up(const std::vector<std::string>& flat, const std::vector<std::string>& solid) {
    const auto looks_of = [](const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<const Material>> looks{nullptr};
        for (const std::string& name : names) looks.push_back(std::make_shared<Material>(name));
        return looks;
    };
    auto scene = std::make_shared<Scene3D>();
    scene->target = Texture::render_target(8, 8, true);
    for (const auto& look : looks_of(solid))
        for (bool blend : {false, true})
            for (Mesh3D mesh : {Mesh3D::Quad, Mesh3D::Cube}) {
                Draw3D d;
                d.mesh = mesh;
                d.material = look;
                d.lit = !blend;
                d.blend = blend;
                scene->draws.push_back(d);
            }
    auto picture = Texture::from_image(Image(2, 2, WHITE));
    DrawList list;
    list.scene3d(scene);
    list.begin_target(Texture::render_target(8, 8));
    for (const auto& look : looks_of(flat)) {
        if (look) list.push_material(look);
        list.image(scene->target, {{0, 0}, {8, 8}});
        list.image(picture, {{0, 0}, {8, 8}});
        if (look) list.pop_material();
    }
    list.end_target();
    draw(list, {.screen_pixels = {8, 8}});
    glFinish();
}

}  // namespace gfx::gl
