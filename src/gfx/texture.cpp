/*
 * Makes textures from CPU images or as render targets, without touching GL. A destroyed texture
 * puts any GL names it holds on a shared list, since its destructor cannot delete them itself.
 */
#include "gfx/texture.hpp"

#include <algorithm>

namespace gfx {

std::vector<GpuTexture>& released_gpu_textures() {
    // Never destroyed: textures held by other statics (cached face images) die at exit after it.
    static auto* released = new std::vector<GpuTexture>();
    return *released;
}

std::shared_ptr<Texture> Texture::from_image(Image image, Filter filter) {
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = image.width();
    t->height_ = image.height();
    t->image_ = std::move(image);
    t->filter_ = filter;
    return t;
}

std::shared_ptr<Texture> Texture::render_target(int width, int height, bool with_depth) {
    std::shared_ptr<Texture> t(new Texture());
    // A width or height below 1 becomes 1, so a target always has an area.
    t->width_ = std::max(width, 1);
    t->height_ = std::max(height, 1);
    t->target_ = true;
    t->depth_ = with_depth;
    return t;
}

Texture::~Texture() {
    if (gpu_.texture || gpu_.framebuffer || gpu_.depth) released_gpu_textures().push_back(gpu_);
}

}  // namespace gfx
