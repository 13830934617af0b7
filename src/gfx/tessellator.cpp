/*
 * Runs each command of a draw list through one Builder, which turns it into vertices, indices,
 * batches and passes in drawing order. State commands push and pop the stacks of the current
 * level; draw commands first call use() to pick a batch and a texture slot, then append geometry
 * that relies on both. Geometry comes in logical units and leaves in target pixels, after the top
 * transform and the level's scale. Clips are the exception: their stack already holds target
 * pixels. Opening a target adds a level with fresh stacks, and closing it brings the outer ones
 * back.
 */
#include "gfx/tessellator.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "gfx/geometry.hpp"
#include "gfx/utf8.hpp"

namespace gfx {

namespace {

// p' = x_axis * p.x + y_axis * p.y + origin
struct Affine {
    glm::vec2 x_axis{1, 0}, y_axis{0, 1}, origin{0, 0};
    glm::vec2 apply(glm::vec2 p) const { return x_axis * p.x + y_axis * p.y + origin; }
    // The result applies local first and this second, so a nested transform works in its parent's
    // coordinates. Swapping the operands would change any mix of rotation and translation.
    Affine then(const Affine& local) const {  // this ∘ local
        return {x_axis * local.x_axis.x + y_axis * local.x_axis.y,
                x_axis * local.y_axis.x + y_axis * local.y_axis.y, apply(local.origin)};
    }
    // The comparison is exact: a rotation of 0 with a scale of 1 passes, the slightest turn or
    // zoom does not.
    bool translation_only() const { return x_axis == glm::vec2(1, 0) && y_axis == glm::vec2(0, 1); }
};

Affine to_affine(const Transform2D& t) {
    const float c = std::cos(t.rotation), s = std::sin(t.rotation);
    Affine a;
    a.x_axis = glm::vec2(c, s) * t.scale.x;
    a.y_axis = glm::vec2(-s, c) * t.scale.y;
    // Picks the origin so that the pivot lands on position + pivot whatever the rotation and
    // scale. With a quarter turn, pivot (10, 0) and position 0, the axes are (0, 1) and (-1, 0),
    // the origin is (10, -10), and (10, 0) maps to itself.
    a.origin = t.position + t.pivot - (a.x_axis * t.pivot.x + a.y_axis * t.pivot.y);
    return a;
}

struct Builder {
    GlyphAtlas& atlas;
    const FrameParams& params;
    FrameGeometry& out;

    // The drawing state of one target. Target and materials are borrowed raw pointers, so the draw
    // list must keep their owners alive during the build.
    struct Level {
        const Texture* target;
        glm::ivec2 size;
        float scale;
        std::vector<Affine> transforms;
        std::vector<std::optional<Rect>> clips;
        std::vector<Color> modulates;
        std::vector<const Material*> materials;
    };
    std::vector<Level> levels;
    std::uint8_t slot = 0;  // the current batch's texture slot for new vertices

    Level& top() { return levels.back(); }
    const Affine& transform() { return top().transforms.back(); }
    Color modulate() { return top().modulates.back(); }
    const Material* material() { return top().materials.back(); }

    void start_pass(std::optional<Color> clear) {
        if (!out.passes.empty() && out.passes.back().batch_count == 0 && !clear && !out.passes.back().scene &&
            out.passes.back().target == top().target)
            return;
        out.passes.push_back({top().target, top().size, clear, out.batches.size(), 0});
    }

    void open_level(const Texture* target, glm::ivec2 size, float scale, std::optional<Color> clear) {
        // Each stack starts with one base entry that the pop commands leave in place, so back() on
        // a stack is valid as long as a level is open.
        levels.push_back({target, size, scale, {Affine{}}, {std::nullopt}, {WHITE}, {nullptr}});
        start_pass(clear);
    }

    std::optional<ScissorRect> scissor() {
        const auto& c = top().clips.back();
        if (!c) return std::nullopt;
        const int x0 = static_cast<int>(std::round(c->pos.x)), y0 = static_cast<int>(std::round(c->pos.y));
        // Rounds the edges, not the size, so two clips that share an edge still meet on the same
        // pixel. From 10.4 to 20.6 gives 10 to 21, a width of 11.
        const int x1 = static_cast<int>(std::round(c->end().x)),
                  y1 = static_cast<int>(std::round(c->end().y));
        return ScissorRect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }

    // Makes the last batch one that samples this texture, or starts a new one, and sets the slot
    // that the next vertices use. any_filter: the draw samples only flat texels, so either filter
    // will do.
    void use(const Texture* tex, int page, Filter filter, bool any_filter = false) {
        const auto sc = scissor();
        Pass& pass = out.passes.back();
        // Without this check the last batch could belong to an earlier pass. Only the last batch
        // is ever extended, which keeps later draws on top of earlier ones.
        if (pass.batch_count > 0) {
            Batch& b = out.batches.back();
            if (b.material == material() && b.scissor == sc) {
                for (int i = 0; i < b.slot_count; ++i) {
                    const TextureSlot& s = b.slots[static_cast<std::size_t>(i)];
                    if (s.texture == tex && s.atlas_page == page && (any_filter || s.filter == filter)) {
                        slot = static_cast<std::uint8_t>(i);
                        return;
                    }
                }
                // A batch with a material keeps its single slot, so another texture under that
                // material starts a new batch. Plain batches take up to MAX_TEXTURE_SLOTS
                // textures.
                if (!b.material && b.slot_count < MAX_TEXTURE_SLOTS) {
                    slot = static_cast<std::uint8_t>(b.slot_count);
                    b.slots[static_cast<std::size_t>(b.slot_count++)] = {tex, page, filter};
                    return;
                }
            }
        }
        Batch b;
        b.slots[0] = {tex, page, filter};
        b.slot_count = 1;
        b.material = material();
        b.scissor = sc;
        // The batch covers the indices from here on; the draw code must raise index_count by what
        // it appends.
        b.first_index = static_cast<std::uint32_t>(out.indices.size());
        out.batches.push_back(b);
        ++pass.batch_count;
        slot = 0;
    }

    bool clipped_away() {
        // No clip and an empty clip differ: nullopt lets everything through, while a clip without
        // area drops the draw.
        const auto& c = top().clips.back();
        return c && (c->size.x <= 0 || c->size.y <= 0);
    }

    std::uint32_t color(Color c) { return pack_rgba8(c * modulate()); }

    // A quad from logical corners (top left, top right, bottom left, bottom right).
    void quad(const glm::vec2 p[4], const glm::vec2 uv[4], const glm::vec2 local[4],
              const std::uint32_t col[4]) {
        const std::size_t base = out.vertices.size(), first = out.indices.size();
        const Affine& t = transform();
        const float s = top().scale;
        out.vertices.resize(base + 4);
        Vertex* v = &out.vertices[base];
        for (int i = 0; i < 4; ++i) v[i] = {t.apply(p[i]) * s, uv[i], local[i], col[i], slot, {}};
        out.indices.resize(first + 6);
        std::uint32_t* k = &out.indices[first];
        const auto b = static_cast<std::uint32_t>(base);
        // Two triangles share the edge from top right to bottom left, and the indices count from
        // the start of the frame's vertices. With base 8 they are 8, 9, 10 and 9, 11, 10.
        k[0] = b, k[1] = b + 1, k[2] = b + 2, k[3] = b + 1, k[4] = b + 3, k[5] = b + 2;
        out.batches.back().index_count += 6;
    }

    // A rectangle that is part of a shape with the given bounds.
    void rect_quad(const Rect& r, glm::vec4 uv, const std::uint32_t col[4], const Rect& bounds) {
        const glm::vec2 p[4] = {r.pos, {r.end().x, r.pos.y}, {r.pos.x, r.end().y}, r.end()};
        const glm::vec2 t[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}};
        glm::vec2 l[4];
        for (int i = 0; i < 4; ++i) l[i] = local_of(p[i], bounds);
        quad(p, t, l, col);
    }
    void rect_quad(const Rect& r, glm::vec4 uv, const std::uint32_t col[4]) { rect_quad(r, uv, col, r); }

    static glm::vec2 local_of(glm::vec2 p, const Rect& bounds) {
        // Gives 0 to 1 across the whole shape, even for a point of one of its parts. The lower
        // limit on the size avoids a division by zero for flat bounds.
        return (p - bounds.pos) / glm::max(bounds.size, glm::vec2(1e-6f));
    }

    glm::vec4 white() const {
        const glm::vec2 w = atlas.white_uv();
        return {w.x, w.y, w.x, w.y};
    }

    void flat(const Rect& part, const Rect& bounds, Color c) {
        const std::uint32_t k = color(c);
        const std::uint32_t col[4] = {k, k, k, k};
        rect_quad(part, white(), col, bounds);
    }

    void operator()(const cmd::FillRect& c) {
        if (clipped_away() || c.rect.size.x <= 0 || c.rect.size.y <= 0) return;
        use(nullptr, 0, Filter::Linear, true);
        const std::uint32_t col[4] = {color(c.c[0]), color(c.c[1]), color(c.c[2]), color(c.c[3])};
        rect_quad(c.rect, white(), col);
    }

    void operator()(const cmd::RadialRect& c) {
        if (clipped_away() || c.rect.size.x <= 0 || c.rect.size.y <= 0) return;
        operator()(cmd::FillRect{c.rect, {c.outer, c.outer, c.outer, c.outer}});
        // A tiny minimum radius keeps the divisions by disc.size below finite.
        const glm::vec2 radius = glm::max(c.radius, glm::vec2(1e-3f));
        const Rect disc{c.center - radius, radius * 2.0f};
        const glm::vec2 lo = glm::max(disc.pos, c.rect.pos), hi = glm::min(disc.end(), c.rect.end());
        if (hi.x <= lo.x || hi.y <= lo.y) return;
        // The fill before this may have settled on a slot with either filter; the disc samples a
        // gradient, so it asks for Linear explicitly.
        use(nullptr, 0, Filter::Linear);
        const glm::vec4 r = atlas.radial_uv();
        // The part of the disc inside the rectangle, as fractions of the disc, picks the matching
        // part of the atlas patch. A disc from 0 to 100 cut at 25 starts a quarter of the way into
        // the patch.
        const glm::vec2 f0 = (lo - disc.pos) / disc.size, f1 = (hi - disc.pos) / disc.size;
        const glm::vec4 uv{r.x + (r.z - r.x) * f0.x, r.y + (r.w - r.y) * f0.y, r.x + (r.z - r.x) * f1.x,
                           r.y + (r.w - r.y) * f1.y};
        const std::uint32_t k = color(c.inner);
        const std::uint32_t col[4] = {k, k, k, k};
        rect_quad({lo, hi - lo}, uv, col, c.rect);
    }

    void operator()(const cmd::FrameRect& c) {
        if (clipped_away() || c.rect.size.x <= 0 || c.rect.size.y <= 0) return;
        use(nullptr, 0, Filter::Linear, true);
        const glm::vec4 w = glm::max(c.border_width, glm::vec4(0));
        const bool has_border = c.border.a > 0 && (w.x > 0 || w.y > 0 || w.z > 0 || w.w > 0);
        if (c.fill.a > 0) {
            // Under the border the fill is not drawn, so a see-through border stays see-through.
            const Rect inner = has_border ? Rect{c.rect.pos + glm::vec2(w.x, w.y),
                                                 c.rect.size - glm::vec2(w.x + w.z, w.y + w.w)}
                                          : c.rect;
            // The inner corner shrinks by the widest border side. A radius of 12 with widths 2, 2,
            // 2 and 6 leaves 6, and a border wider than the radius gives square inner corners.
            const float r = has_border ? std::max(c.corner_radius - std::max({w.x, w.y, w.z, w.w}), 0.0f)
                                       : c.corner_radius;
            // All spans pass c.rect as bounds, so the local coordinates run on across them as if
            // the frame were one quad.
            for (const Rect& s : rounded_box_spans(inner, r)) flat(s, c.rect, c.fill);
        }
        if (has_border)
            for (const Rect& s : rounded_border_spans(c.rect, c.corner_radius, w)) flat(s, c.rect, c.border);
    }

    void operator()(const cmd::Polygon& c) {
        if (clipped_away() || c.points.size() < 3 || c.colors.empty()) return;
        use(nullptr, 0, Filter::Linear, true);
        glm::vec2 lo = c.points[0], hi = c.points[0];
        for (auto p : c.points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const Rect bounds{lo, hi - lo};
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        const float s = top().scale;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            // Colours are per point only when the counts match; otherwise the first colour fills
            // the whole polygon.
            const Color col = c.colors.size() == c.points.size() ? c.colors[i] : c.colors[0];
            out.vertices.push_back({transform().apply(c.points[i]) * s,
                                    atlas.white_uv(),
                                    local_of(c.points[i], bounds),
                                    color(col),
                                    slot,
                                    {}});
        }
        const std::vector<std::uint32_t> tris = triangulate(c.points);
        // The triangles index into c.points, and the vertices were pushed in that same order, so
        // adding base is enough.
        for (std::uint32_t i : tris) out.indices.push_back(base + i);
        out.batches.back().index_count += static_cast<std::uint32_t>(tris.size());
    }

    void operator()(const cmd::Image& c) {
        if (clipped_away() || !c.texture || c.dst.size.x <= 0 || c.dst.size.y <= 0) return;
        use(c.texture.get(), 0, c.filter);
        const std::uint32_t k = color(c.tint);
        const std::uint32_t col[4] = {k, k, k, k};
        rect_quad(c.dst, {c.uv.pos.x, c.uv.pos.y, c.uv.end().x, c.uv.end().y}, col);
    }

    void operator()(const cmd::NineSlice& c) {
        if (clipped_away() || !c.texture || c.dst.size.x <= 0 || c.dst.size.y <= 0) return;
        const glm::vec2 tex{std::max(c.texture->width(), 1), std::max(c.texture->height(), 1)};
        // Margins are in texels and cannot exceed the texture. m stays unscaled for the texture
        // coordinates, while d below is the size drawn on screen.
        const glm::vec4 m = glm::clamp(c.margins, glm::vec4(0), glm::vec4(tex.x, tex.y, tex.x, tex.y));
        // Drawn corners shrink together when the box is smaller than two of them.
        glm::vec4 d = m * c.corner_scale;
        // Margins of 16 and 16 in a box 24 wide give 0.75, so both are drawn 12 wide and the
        // middle column has no width and is skipped. The division runs only when the sum exceeds a
        // positive size, so it never divides by zero.
        const float fx = d.x + d.z > c.dst.size.x ? c.dst.size.x / (d.x + d.z) : 1.0f;
        const float fy = d.y + d.w > c.dst.size.y ? c.dst.size.y / (d.y + d.w) : 1.0f;
        d *= glm::vec4(fx, fy, fx, fy);
        const float xs[4] = {c.dst.pos.x, c.dst.pos.x + d.x, c.dst.end().x - d.z, c.dst.end().x};
        const float ys[4] = {c.dst.pos.y, c.dst.pos.y + d.y, c.dst.end().y - d.w, c.dst.end().y};
        const float us[4] = {0, m.x / tex.x, 1 - m.z / tex.x, 1};
        const float vs[4] = {0, m.y / tex.y, 1 - m.w / tex.y, 1};
        use(c.texture.get(), 0, c.filter);
        const std::uint32_t k = color(c.tint);
        const std::uint32_t col[4] = {k, k, k, k};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1 && !c.draw_center) continue;
                const Rect r{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
                if (r.size.x <= 0 || r.size.y <= 0) continue;
                rect_quad(r, {us[column], vs[row], us[column + 1], vs[row + 1]}, col, c.dst);
            }
    }

    // One layer of a text run: every glyph in one variant and colour, moved by offset.
    void text_layer(const cmd::Text& c, GlyphVariant variant, Color colour, glm::vec2 offset) {
        const float s = top().scale;
        // Glyphs are made at the target's pixel size and divided by s again when placed: size 16
        // at scale 2 asks for 32 pixel glyphs. A scale in the transform is not counted here, so it
        // stretches the finished glyphs.
        const int px = std::max(1, static_cast<int>(std::lround(c.size * s)));
        const bool snap = transform().translation_only();
        const Filter filter = c.font->pixel() ? Filter::Nearest : Filter::Linear;
        const std::uint32_t k = color(colour);
        const std::uint32_t col[4] = {k, k, k, k};
        glm::vec2 pen = c.baseline + offset;
        // Rounds to a whole target pixel, then takes the origin off again because quad() will add
        // it. At scale 2 a position of 10.3 becomes 20.6, then 21, which is 10.5.
        if (snap) pen = glm::round((transform().apply(pen)) * s) / s - transform().origin;
        char32_t prev = 0;
        for (std::size_t i = 0; i < c.text.size();) {
            const char32_t cp = next_codepoint(c.text, i);
            if (prev) pen.x += c.font->kerning(prev, cp, c.size);
            prev = cp;
            const AtlasGlyph& g = atlas.glyph(*c.font, cp, px, variant);
            // Glyphs without a picture, such as a space, draw nothing but still advance the pen.
            if (g.size.x > 0) {
                glm::vec2 at = pen + glm::vec2(g.offset) / s;
                // Advances and kerning can be fractions, so each glyph is rounded by itself. The
                // pen keeps its unrounded value, and the errors do not add up along the line.
                if (snap) at = glm::round((at + transform().origin) * s) / s - transform().origin;
                // Called for each glyph, since neighbours may lie on different atlas pages.
                use(nullptr, g.page, filter);
                rect_quad({at, glm::vec2(g.size) / s}, g.uv, col);
            }
            pen.x += c.font->advance(cp, c.size);
        }
    }

    void operator()(const cmd::Text& c) {
        // Written as a negation so that a size that is not a number is refused too.
        if (clipped_away() || !c.font || c.text.empty() || !(c.size > 0)) return;
        const TextStyle& st = c.style;
        // The width is in target pixels, and any positive outline gets at least one: 0.2 at scale
        // 1 would round to 0 without the limit.
        const int outline =
            st.outline > 0 ? std::max(1, static_cast<int>(std::lround(st.outline * top().scale))) : 0;
        // Layers go from back to front: shadow, outline, text. The shadow uses the outline's
        // width, so it matches the shape that covers it.
        if (st.shadow_color.a > 0)
            text_layer(c, {outline, st.shadow_soft}, st.shadow_color, st.shadow_offset);
        if (outline > 0 && st.outline_color.a > 0) text_layer(c, {outline, false}, st.outline_color, {0, 0});
        text_layer(c, {}, st.color, {0, 0});
    }

    // Stores the box around the transformed corners, cut to the parent clip. Under a rotation this
    // box is larger than the rectangle itself, because a scissor has no angle.
    void operator()(const cmd::PushClip& c) {
        const Affine& t = transform();
        const float s = top().scale;
        const glm::vec2 corners[4] = {
            c.rect.pos, {c.rect.end().x, c.rect.pos.y}, {c.rect.pos.x, c.rect.end().y}, c.rect.end()};
        glm::vec2 lo{1e30f}, hi{-1e30f};
        for (auto p : corners) {
            const glm::vec2 q = t.apply(p) * s;
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
        if (const auto& parent = top().clips.back()) {
            lo = glm::max(lo, parent->pos);
            hi = glm::min(hi, parent->end());
        }
        // Clips that do not meet become an empty one: 0 to 100 with 120 to 150 gives lo 120 and hi
        // 100, so size 0, and clipped_away() then drops the draws.
        top().clips.push_back(Rect{lo, glm::max(hi - lo, glm::vec2(0))});
    }
    void operator()(const cmd::PopClip&) {
        if (top().clips.size() > 1) top().clips.pop_back();
    }
    void operator()(const cmd::PushTransform& c) {
        // Stored already combined with the parents, so drawing reads only the top entry and a pop
        // needs no inverse.
        top().transforms.push_back(transform().then(to_affine(c.transform)));
    }
    void operator()(const cmd::PopTransform&) {
        if (top().transforms.size() > 1) top().transforms.pop_back();
    }
    void operator()(const cmd::PushModulate& c) { top().modulates.push_back(modulate() * c.color); }
    void operator()(const cmd::PopModulate&) {
        if (top().modulates.size() > 1) top().modulates.pop_back();
    }
    // Replaces the outer material instead of combining with it; a null one goes back to plain
    // batches until the pop.
    void operator()(const cmd::PushMaterial& c) { top().materials.push_back(c.material.get()); }
    void operator()(const cmd::PopMaterial&) {
        if (top().materials.size() > 1) top().materials.pop_back();
    }
    void operator()(const cmd::BeginTarget& c) {
        if (!c.target || !c.target->is_render_target()) {
            // Drawing meant for a missing target goes nowhere: keep the stacks balanced.
            open_level(nullptr, {0, 0}, 1, std::nullopt);
            top().clips.back() = Rect{{0, 0}, {0, 0}};
            return;
        }
        open_level(c.target.get(), {c.target->width(), c.target->height()}, 1, c.clear);
    }
    void operator()(const cmd::EndTarget&) {
        // The outermost level is the screen and stays open, so an extra EndTarget does nothing.
        if (levels.size() <= 1) return;
        levels.pop_back();
        start_pass(std::nullopt);
    }
    void operator()(const cmd::Scene& c) {
        const Scene3D* scene = c.scene.get();
        if (!scene || !scene->target || !scene->target->is_render_target()) return;
        const Texture* t = scene->target.get();
        // The scene gets a pass of its own without batches. The start_pass() after it always opens
        // another, because a pass with a scene is never reused, so 2D draws do not end up in the
        // scene's target.
        out.passes.push_back({t, {t->width(), t->height()}, std::nullopt, out.batches.size(), 0, scene});
        start_pass(std::nullopt);
    }
    void operator()(const cmd::Clear& c) {
        // With nothing drawn yet, the clear colour can go on the current pass. Later, a new pass
        // on the same target is needed so that the clear happens after the earlier draws.
        if (out.passes.back().batch_count == 0) {
            out.passes.back().clear = c.color;
            return;
        }
        out.passes.push_back({top().target, top().size, c.color, out.batches.size(), 0});
    }
};

}  // namespace

void Tessellator::build(const DrawList& list, const FrameParams& params, FrameGeometry& out) {
    out.clear();
    Builder b{atlas_, params, out, {}};
    b.open_level(nullptr, params.screen_pixels, params.pixel_scale > 0 ? params.pixel_scale : 1,
                 std::nullopt);
    // The visitor is passed by reference, so its stacks carry over from one command to the next. A
    // new command type will not compile until Builder has a call operator that takes it.
    for (const Command& c : list.commands()) std::visit(b, c);
    // Passes into a missing target draw nothing.
    std::erase_if(out.passes, [](const Pass& p) { return p.size.x <= 0 || p.size.y <= 0; });
}

}  // namespace gfx
