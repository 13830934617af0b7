/*
 * Renders one icon to a mask in three steps: wrap its SVG body in a document, let librsvg draw
 * that on a transparent cairo surface, then threshold the alpha. The GLib and cairo objects sit in
 * unique_ptrs, so they are released on the throwing paths too.
 */
#include "raster.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <numbers>

namespace art_tool {

Mask icon_mask(const IconSet& icons, const std::string& name, int canvas_w, int canvas_h, Place place) {
    const int view = icons.view_size();
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                            std::to_string(view) + " " + std::to_string(view) + "\">" + icons.body(name) +
                            "</svg>";
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) {
        // The message is copied before the error that owns it is freed.
        const std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("librsvg cannot read icon \"" + name + "\": " + why);
    }
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas_w, canvas_h), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    const double half = place.size / 2.0;
    // Turning about the square's centre keeps it in place: for x 6, y 6, size 20 and one turn, the
    // pivot is (16, 16) and the icon's top left corner lands at (26, 6).
    cairo_translate(cr.get(), place.x + half, place.y + half);
    cairo_rotate(cr.get(), place.quarter_turns * std::numbers::pi / 2);
    cairo_translate(cr.get(), -half, -half);
    const RsvgRectangle viewport{0, 0, static_cast<double>(place.size), static_cast<double>(place.size)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        const std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("librsvg cannot draw icon \"" + name + "\": " + why);
    }
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so steps between them use the stride, not canvas_w * 4.
    const int stride = cairo_image_surface_get_stride(surface.get());
    Mask m(canvas_w, canvas_h);
    for (int y = 0; y < canvas_h; ++y)
        for (int x = 0; x < canvas_w; ++x) {
            // ARGB32 in native order: alpha is the top byte of each 32-bit word.
            const auto word = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            // Only alpha counts, so the icon's own colours make no difference.
            m.set(x, y, (word >> 24) >= 128);
        }
    return m;
}

}  // namespace art_tool
