/*
 * Fills a row with die faces that explain a box. The run scores the box first; if it pays, the
 * scoring dice are drawn as they count, and then box_need adds the faces still missing, faded. If
 * it pays nothing, the faces box_need finds present are drawn solid from the actual dice, so their
 * upgrades and splits show.
 */
#include "screens/play/need_row.hpp"

#include <algorithm>

#include "dice/face_picture.hpp"
#include "rules/run.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/play/box_need.hpp"
#include "ui/containers.hpp"
#include "ui/label.hpp"

namespace screens {
namespace {

ui::Control* face(ui::Control* row, float opacity, int number, std::string_view upgrade = "",
                  std::string_view split = "", int own = 0) {
    auto* pic = row->add_child(dice::face_picture(NEED_PX, number, upgrade, split, own));
    pic->modulate.a = opacity;
    return pic;
}

// The upgrade a face shows: none under The Blank, and a Wild Face is plain under The Straightener.
std::string_view upgrade_shown(const tumbra::Run& run, const tumbra::Die& d) {
    const std::string_view up = run.mod_at(d);
    return up == "wild" && run.boss() == "straightener" ? std::string_view{} : up;
}

// The same boss hides a split, so the face is then drawn plain.
std::string_view split_shown(const tumbra::Run& run, const tumbra::Die& d) {
    return run.boss() == "straightener" ? std::string_view{} : tumbra::Run::split_of(d, d.fi);
}

// A scoring die as it counts: a Wild Face with the number it stands for written on it, a split
// face counted as its other number, or the die's own face.
void scoring_face(ui::Control* row, const tumbra::Run& run, const tumbra::Die& d, int counted) {
    const std::string_view upgrade = upgrade_shown(run, d);
    const std::string_view split = split_shown(run, d);
    // Wild is tested first, because its picture stays the same and only the written number tells
    // what it counts as.
    if (upgrade == "wild") {
        auto* pic = face(row, 1, d.v, upgrade);
        auto* value = pic->add<ui::Label>(std::to_string(counted), T_B, TEXT);
        value->set_font(font_for(T_B));
        value->set_align(ui::Align::End, ui::Align::End);
        // The label covers the whole face and its text is aligned to the end both ways, so the
        // number sits in the lower right corner, 3 and 4 in from the edges.
        value->set_anchors({0, 0, 1, 1}, {0, 0, -3, -4});
        value->mouse_filter = ui::MouseFilter::Ignore;
    } else if (!split.empty() && counted != d.v) {
        // The counted number leads the picture here, and the die's own value is passed along as
        // the last argument.
        face(row, 1, counted, upgrade, split, d.v);
    } else {
        face(row, 1, d.v, upgrade, split);
    }
}

}  // namespace

void need_row(ui::Control* parent, const tumbra::Run& run, std::string_view box) {
    const auto& dice = run.s.dice;
    parent->add<ui::Spacer>(ui::FILL, ui::FILL, 1.0f, glm::vec2(0, 8));
    auto* row = parent->add<ui::HBox>(2);
    row->mouse_filter = ui::MouseFilter::Ignore;
    const tumbra::ScoreResult& r = run.evaluate(box);
    // Marks dice by their place in the run, so no die is drawn twice.
    std::vector<bool> shown(dice.size(), false);
    const bool scoring = r.total > 0;
    if (scoring)
        for (int i : r.idx) {
            if (i < 0 || i >= static_cast<int>(dice.size())) continue;
            const auto k = static_cast<std::size_t>(i);
            // vals is read by the die's place, not by the position in idx; a die beyond its end
            // counts as its own value.
            const int counted = k < r.vals.size() ? r.vals[k] : dice[k].v;
            scoring_face(row, run, dice[k], counted);
            shown[k] = true;
        }
    std::vector<int> values;
    for (const auto& d : dice) values.push_back(d.v);
    for (const NeedPair& p : box_need(box, values)) {
        if (!p.present) {
            face(row, 0.3f, p.value);
            continue;
        }
        // The scoring dice already stand in the row, so a present face would repeat them.
        if (scoring) continue;
        // Two dice showing 4 for "three" give two solid 4s from two different dice, then a faded
        // one. The subtraction finds a die's place from its address, which needs the lambda to
        // take it by reference.
        const auto it = std::find_if(dice.begin(), dice.end(), [&](const tumbra::Die& d) {
            return d.v == p.value && !shown[static_cast<std::size_t>(&d - dice.data())];
        });
        if (it == dice.end()) {
            face(row, 1, p.value);
            continue;
        }
        const auto k = static_cast<std::size_t>(it - dice.begin());
        shown[k] = true;
        face(row, 1, it->v, upgrade_shown(run, *it), split_shown(run, *it));
    }
}

}  // namespace screens
