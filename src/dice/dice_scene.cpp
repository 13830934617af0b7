// The dice table's 3D scene: the camera, the light, and each die's pose turned into draws.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "art/art.hpp"
#include "art/palette.hpp"
#include "dice/dice_table.hpp"
#include "dice/painted_die.hpp"
#include "rules/data/faces.hpp"
#include "rules/run.hpp"
#include "ui/shapes.hpp"
#include "ui/theme.hpp"

namespace dice {

namespace {

constexpr float DEG = 0.0174532925f;
constexpr float CAMERA_PITCH = 68 * DEG;
constexpr float CAMERA_DISTANCE = 9;
const glm::vec3 CAMERA_TARGET{0, 0.5f, 0};  // a resting die's centre

// Shines down, away from the viewer and to the right: turned −55° in pitch and −30° in yaw.
glm::vec3 light_direction() {
    const float p = -55 * DEG, y = -30 * DEG;
    const glm::vec3 d{0, std::sin(p), -std::cos(p)};
    return glm::normalize(glm::vec3(d.z * std::sin(y), d.y, d.z * std::cos(y)));
}

// The eye ends up at about (0, 8.84, 3.37). project and build_scene both use this view, which
// keeps the pointer targets over the drawn dice.
glm::mat4 camera_view() {
    const glm::vec3 eye =
        CAMERA_TARGET + glm::vec3(0, std::sin(CAMERA_PITCH), std::cos(CAMERA_PITCH)) * CAMERA_DISTANCE;
    return glm::lookAt(eye, CAMERA_TARGET, glm::vec3(0, 1, 0));
}

// Face f's square: its picture's top edge up on the side faces, toward the viewer on top and
// bottom, half a unit out from the die's centre.
const std::array<glm::mat4, 6>& face_basis() {
    static const std::array<glm::mat4, 6> basis = [] {
        std::array<glm::mat4, 6> b{};
        for (std::size_t f = 0; f < 6; ++f) {
            const glm::vec3 n = NORMALS[f];
            // +y would be parallel to a top or bottom normal and the cross product below would
            // vanish, so those faces use +z.
            const glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            glm::mat4 m(glm::vec4(glm::cross(up, n), 0), glm::vec4(up, 0), glm::vec4(n, 0),
                        glm::vec4(0, 0, 0, 1));
            // Applied on the right, the shift runs along the face's own z axis, which is its
            // normal.
            b[f] = glm::translate(m, glm::vec3(0, 0, 0.5f));
        }
        return b;
    }();
    return basis;
}

}  // namespace

// A soft round shadow: black, darkest in the middle.
std::shared_ptr<gfx::Texture> DiceTable::shadow_texture() {
    if (!shadow_) {
        gfx::Image img(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Distance from the image's centre, about 1.33 in the corners; there 1 - r * r is
                // negative and the clamp makes the pixel fully transparent.
                const float r =
                    glm::length(glm::vec2(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f)) / 8;
                img.set_pixel(x, y, {0, 0, 0, std::clamp(0.45f * (1 - r * r), 0.0f, 0.45f)});
            }
        shadow_ = gfx::Texture::from_image(std::move(img), gfx::Filter::Nearest);
    }
    return shadow_;
}

// Chooses the textures build_scene draws for die i. Must run again after the die's faces, mods or
// splits, or plain, change, because the result is kept in painted_.
void DiceTable::_paint(std::size_t i) {
    const tumbra::Die& d = dice_data_[i];
    Painted& p = *painted_[i];
    for (std::size_t f = 0; f < 6; ++f) {
        const int v = std::clamp(d.faces[f], 1, 6);
        std::string_view upgrade = d.mods[f];
        if (plain && upgrade == "wild") upgrade = "";
        const auto* kind = plain ? nullptr : tumbra::Data::split(d.split[f]);
        // Wild wins over a split. A material left from an earlier split may remain, so build_scene
        // goes by this flag and not by the pointer.
        p.is_split[f] = kind && upgrade != "wild";
        if (!p.is_split[f]) {
            p.face[f] = _face_texture(v, upgrade);
            continue;
        }
        const int a = tumbra::Run::split_value(v, kind->id);
        p.face[f] = _face_texture(v, upgrade, kind->id, a);
        if (!p.split[f]) p.split[f] = std::make_shared<gfx::Material>("split_face");
        p.split[f]->set("tex_a", p.face[f]);
        p.split[f]->set("tex_b", _face_texture(a, upgrade, kind->id, v, v));
        p.split[f]->set("glow_color", split_color(kind->id));
    }
}

// Maps a world point to pixels inside this control, using the same camera and projection as
// build_scene. Clip y grows upward and pixels downward, hence 1 - y: clip (0, 0) on a 300 by 200
// table gives (150, 100).
glm::vec2 DiceTable::project(glm::vec3 world) const {
    const glm::vec2 s = size();
    const float half_w = layout_.camera_width / 2, half_h = s.x > 0 ? half_w * s.y / s.x : half_w;
    const glm::mat4 proj = glm::ortho(-half_w, half_w, -half_h, half_h, 0.1f, 40.0f);
    const glm::vec4 clip = proj * camera_view() * glm::vec4(world, 1);
    return {(clip.x / clip.w + 1) / 2 * s.x, (1 - clip.y / clip.w) / 2 * s.y};
}

// Works out how a die looks at time_ from its motion, changing nothing, so place_proxies and
// build_scene can each call it and agree. An index with no motion entry makes at() throw; one with
// no spot falls back to the origin.
DiePose DiceTable::pose(int index) const {
    const auto i = static_cast<std::size_t>(index);
    const DieMotion& m = motions_.at(i);
    const glm::vec2 spot = i < layout_.spots.size() ? layout_.spots[i] : glm::vec2(0);
    const float r = m.rolling, t = time_, fi = static_cast<float>(index);
    DiePose p;
    p.aimed = preview_.count(index) > 0;
    // The index shifts the phase so the dice do not sway in step; the angle peaks at 0.02 radians
    // per axis, about 1.1 degrees.
    const glm::quat wobble = glm::angleAxis(std::sin(1.3f * t + fi) * 0.02f, glm::vec3(1, 0, 0)) *
                             glm::angleAxis(std::cos(1.1f * t + 2 * fi) * 0.02f, glm::vec3(0, 0, -1));
    p.orientation = glm::normalize(wobble * m.cur);
    // While tumbling a die bounces, and drifts toward the viewer and sideways.
    const float y =
        0.5f + m.lift + std::abs(std::sin(2.5f * static_cast<float>(M_PI) * r)) * r * 1.6f + 0.25f * m.pop;
    // Both drifts are multiplied by r and vanish when rolling reaches 0, so the die settles
    // exactly on its spot.
    p.position = {spot.x + 0.6f * r * std::sin(1.7f * fi), y, spot.y + 0.5f * r};
    p.scale = glm::vec3(1 + 0.06f * m.pop, 1 - 0.12f * m.pop, 1 + 0.06f * m.pop);
    if (p.aimed) p.scale *= 1 + 0.05f * (0.5f + 0.5f * std::sin(7 * t));
    // Shrinks as the die rises: at y = 1.5 the shadow has 0.65 of its size, and the clamp stops it
    // at half.
    p.shadow_scale = 1 - std::clamp((y - 0.5f) * 0.35f, 0.0f, 0.5f);
    p.shade = m.dead ? gfx::Color(0.45f, 0.45f, 0.45f, 1) : gfx::WHITE;
    if (!p.aimed) p.split = split_look(t - m.t0);
    if (m.dead) p.split.glint = p.split.sweep_pos = p.split.to_b = 0;
    // Aiming is tested first, so a held die under preview shows the preview rim.
    if (p.aimed) {
        p.rim = PREVIEW_RIM;
        p.rim_scale = 1.1f;
    } else if (m.held) {
        p.rim = gfx::WHITE;
        p.rim_scale = 1.1f;
    } else {
        p.rim = art::PAL::ink;
        p.rim_scale = 1;
    }
    return p;
}

void DiceTable::place_proxies() {
    const float unit = layout_.unit;
    for (std::size_t i = 0; i < dice_data_.size(); ++i) {
        const glm::vec2 spot = i < layout_.spots.size() ? layout_.spots[i] : glm::vec2(0);
        // Uses the resting spot plus lift, so the box does not follow the bounce or drift of a
        // roll; top_local below takes the full pose.
        const glm::vec2 c = project({spot.x, 0.5f + motions_[i].lift, spot.y});
        DieProxy* proxy = proxies_[i];
        // Placed directly: following the dice must not make the whole window lay out again.
        proxy->anchors = {0, 0, 0, 0};
        proxy->offsets = {c.x - unit / 2, c.y - unit / 2, c.x + unit / 2, c.y + unit / 2};
        proxy->set_rect({c - unit / 2, {unit, unit}});
        proxy->top_local = project(pose(static_cast<int>(i)).position + glm::vec3(0, 0.55f, -0.55f));
    }
}

// Refills the draw list for the current poses: six faces, a rim and a shadow for each die. A table
// that rounds to no pixels returns early with an empty list.
const gfx::Scene3D& DiceTable::build_scene() {
    gfx::Scene3D& s = *scene_;
    s.draws.clear();
    const glm::vec2 sz = size();
    const float px_scale = pixel_scale();
    const glm::ivec2 px{static_cast<int>(std::lround(sz.x * px_scale)),
                        static_cast<int>(std::lround(sz.y * px_scale))};
    if (px.x <= 0 || px.y <= 0) return s;
    if (!s.target || s.target->width() != px.x || s.target->height() != px.y)
        s.target = gfx::Texture::render_target(px.x, px.y, true);
    s.target->set_filter(gfx::Filter::Nearest);
    const float half_w = layout_.camera_width / 2, half_h = half_w * sz.y / sz.x;
    s.view = camera_view();
    s.projection = glm::ortho(-half_w, half_w, -half_h, half_h, 0.1f, 40.0f);
    s.light_direction = light_direction();
    s.light_energy = 0.9f;
    s.ambient = {1, 0.97f, 0.9f, 1};
    s.ambient_energy = 0.55f;
    s.specular = 0.12f;

    for (std::size_t i = 0; i < dice_data_.size(); ++i) {
        const DiePose p = pose(static_cast<int>(i));
        const Painted& paint = *painted_[i];
        // Scale stands left of the rotation, so the squash from pop stays vertical whichever way
        // the die is turned.
        const glm::mat4 body = glm::translate(glm::mat4(1), p.position) * glm::scale(glm::mat4(1), p.scale) *
                               glm::mat4_cast(p.orientation);
        for (std::size_t f = 0; f < 6; ++f) {
            gfx::Draw3D& d = s.draws.emplace_back();
            d.model = body * face_basis()[f];
            d.texture = paint.face[f];
            d.color = p.shade;
            if (paint.is_split[f]) {
                gfx::Material& mat = *paint.split[f];
                // The material belongs to this one face, so values set here do not leak to other
                // dice. The shade goes in as tint, and the draw colour is put back to white.
                mat.set("tint", p.shade).set("blend", p.split.blend).set("glint", p.split.glint);
                mat.set("sweep_pos", p.split.sweep_pos).set("to_b", p.split.to_b);
                d.material = paint.split[f];
                d.color = gfx::WHITE;
            }
        }
        // The rim: a slightly larger cube seen from inside, a dark outline around the die.
        gfx::Draw3D& rim = s.draws.emplace_back();
        rim.mesh = gfx::Mesh3D::Cube;
        // A held or aimed die gets 1.08 * 1.1 = 1.188 times the body, so a thicker outline.
        rim.model = body * glm::scale(glm::mat4(1), glm::vec3(1.08f * p.rim_scale));
        rim.color = p.rim;
        rim.lit = false;
        rim.cull = gfx::Cull::Front;

        const glm::vec2 spot = i < layout_.spots.size() ? layout_.spots[i] : glm::vec2(0);
        gfx::Draw3D& shadow = s.draws.emplace_back();
        // Read from right to left: the square is turned flat, scaled, then laid at the spot just
        // above y = 0. It ignores the drift of a rolling die.
        shadow.model = glm::translate(glm::mat4(1), {spot.x, 0.01f, spot.y}) *
                       glm::scale(glm::mat4(1), {1.3f * p.shadow_scale, 1, 1.3f * p.shadow_scale}) *
                       glm::rotate(glm::mat4(1), -90 * DEG, glm::vec3(1, 0, 0));
        shadow.texture = shadow_texture();
        shadow.lit = false;
        shadow.cull = gfx::Cull::None;
        shadow.blend = true;
    }
    return s;
}

void DiceTable::draw(gfx::DrawList& list, const ui::Rect& r) {
    if (r.size.x < 1 || r.size.y < 1 || dice_data_.empty()) return;
    build_scene();
    if (!scene_->target) return;
    list.scene3d(scene_);
    list.image(scene_->target, r, gfx::WHITE, gfx::Filter::Nearest);
    draw_held_badges(list, r);
}

void DiceTable::draw_held_badges(gfx::DrawList& list, const ui::Rect& r) {
    const auto badge = art::art().tex("ui/icons/badge_held.png");
    for (std::size_t i = 0; i < dice_data_.size(); ++i) {
        if (!motions_[i].held) continue;
        // top_local comes from place_proxies, so the badge is only as current as the last call to
        // it.
        const glm::vec2 at = r.pos + proxies_[i]->top_local - glm::vec2(0, 9);
        if (badge) {
            const glm::vec2 bs{static_cast<float>(badge->width()), static_cast<float>(badge->height())};
            list.image(badge, {at - bs / 2.0f, bs}, gfx::WHITE, gfx::Filter::Nearest);
        } else {
            list.text(ui::default_font(), "HELD", 10, at + glm::vec2(-12, 4), {.color = art::PAL::gold});
        }
    }
}

}  // namespace dice
