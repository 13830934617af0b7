#pragma once
// The control tree: every widget is a Control with children, a rectangle relative to its parent,
// a combined minimum size, size flags for its container, and a mouse filter.
//   auto* row = page->add<ui::HBox>(6);
//   auto* name = row->add<ui::Label>("PAIR");
//   name->size_flags_h = ui::EXPAND_FILL;            // takes the free width
//   row->add<ui::Button>("ROLL")->on_pressed = [&] { roll(); };
// Children are owned by their parent (shared, so that tweens, timers and deferred work can hold
// weak references and find out whether a control still exists).
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/color.hpp"
#include "gfx/draw_list.hpp"

namespace ui {

class Ui;
using gfx::Color;
using gfx::Rect;

// Size flags of a control inside a container, per axis. Without FILL a control keeps its
// minimum size and sits at the begin, the centre or the end of its slot.
enum SizeFlags : int {
    SHRINK_BEGIN = 0,
    FILL = 1,
    EXPAND = 2,
    EXPAND_FILL = FILL | EXPAND,
    SHRINK_CENTER = 4,
    SHRINK_END = 8,
};

// Stop: the pointer stops here (handled or not). Pass: offered here, then to the parents.
// Ignore: never offered here; the control's children are still hit.
enum class MouseFilter { Stop, Pass, Ignore };

// Alignment of text, or of children in a container with room to spare.
enum class Align { Begin, Center, End };

enum class PointerKind { Down, Move, Up, Wheel };

// Typing into the control that has the focus (a text field).
enum class TypedKind { Text, Erase, Submit };
struct TypedEvent {
    TypedKind kind = TypedKind::Text;
    std::string_view text;  // the characters typed, for Text
};

struct PointerEvent {
    PointerKind kind = PointerKind::Down;
    glm::vec2 pos{0.0f};    // window coordinates
    glm::vec2 local{0.0f};  // in the receiving control, set while routing
    glm::vec2 wheel{0.0f};
    int pointer = 0;
    bool touch = false;
};

class Control : public std::enable_shared_from_this<Control> {
  public:
    Control();
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // --- the tree
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        add_child(std::move(child));
        return raw;
    }
    Control* add_child(std::shared_ptr<Control> child);
    // Moves a child to another index among its siblings (drawn later = on top).
    void move_child(Control* child, std::size_t index);
    std::shared_ptr<Control> remove_child(Control* child);
    void remove_all_children();
    // Removes the control from its parent at the end of the frame (at once outside a Ui).
    void queue_free();
    Control* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Control>>& children() const { return children_; }
    Ui* ui() const { return ui_; }
    std::weak_ptr<Control> weak() { return weak_from_this(); }
    bool is_ancestor_of(const Control* other) const;

    std::string name;  // for finding the control from tests and the tutorial coach

    // --- layout
    void set_custom_min_size(glm::vec2 s);
    glm::vec2 custom_min_size() const { return custom_min_; }
    // The larger of the content minimum and the custom minimum, per axis, in whole pixels.
    glm::vec2 min_size();
    // Call when something that the content minimum depends on changed.
    void minimum_size_changed();
    void queue_layout();

    int size_flags_h = FILL;
    int size_flags_v = FILL;
    float stretch_ratio = 1.0f;
    void set_size_flags(int h, int v);
    void set_stretch_ratio(float r);

    void set_visible(bool v);
    bool visible() const { return visible_; }
    bool visible_in_tree() const;

    // Outside a container a control is placed by anchors (fractions of the parent's size) and
    // offsets in pixels; it is never smaller than its minimum.
    glm::vec4 anchors{0, 0, 0, 0};  // left, top, right, bottom
    glm::vec4 offsets{0, 0, 0, 0};  // left, top, right, bottom
    void set_full_rect(float margin = 0);
    void set_anchors(glm::vec4 a, glm::vec4 o);
    // Free placement at a position and size (anchors at the top left).
    void set_place(glm::vec2 pos, glm::vec2 size);

    glm::vec2 position() const { return pos_; }  // relative to the parent, as laid out
    glm::vec2 size() const { return size_; }
    Rect rect() const { return {pos_, size_}; }
    // Window rectangle, including translations but not scale or rotation.
    Rect global_rect() const;
    void set_rect(const Rect& r);

    // --- look (drawing only; no relayout)
    glm::vec2 translation{0.0f};  // drawn and hit this far from the laid-out place
    glm::vec2 scale{1.0f};
    float rotation = 0.0f;  // radians, clockwise
    glm::vec2 pivot{0.0f};  // of scale and rotation, relative to the top left
    bool pivot_at_center = false;
    Color modulate = gfx::WHITE;       // multiplies this control and its children
    Color self_modulate = gfx::WHITE;  // multiplies this control only
    bool clip_contents = false;
    // Drawn (and hit) after its siblings without moving in the layout, so a control that grows
    // for a moment covers its neighbours; raise its ancestors too to cover theirs.
    bool raised = false;
    // A shader material for this control's own drawing (not its children's).
    std::shared_ptr<const gfx::Material> material;

    // Called after layout gives the control another size ("once laid out" work).
    std::function<void()> on_resized;

    // --- input
    MouseFilter mouse_filter = MouseFilter::Stop;
    // Called once the pointer has been held on this control (or a child that passes) long enough,
    // while it is still down; a held button inside forgets its press first. A control that
    // ignores the pointer must pass it to be held.
    std::function<void()> on_long_press;
    // Sets the filter to Ignore on this control and every control inside it.
    void ignore_mouse_recursive();
    // Forgets a press held on this control, so lifting the pointer does nothing (a drag that
    // became a scroll, a long press taken by a parent).
    virtual void cancel_press() {}

    // Text this control shows, for finding it ("" for none).
    virtual std::string_view text() const { return {}; }

    // --- hooks for the kinds of control
    virtual glm::vec2 content_min_size() { return {0, 0}; }
    // Places the children inside size(); the default places them by anchors.
    virtual void layout_children();
    // Draws the control itself in window coordinates (r is its laid-out window rectangle).
    virtual void draw(gfx::DrawList&, const Rect&) {}
    // Pointer input in local coordinates; true when handled.
    virtual bool gui_input(const PointerEvent&) { return false; }
    // Typed text while this control has the Ui's focus.
    virtual void typed(const TypedEvent&) {}
    // The focus came or went.
    virtual void focus_changed(bool) {}
    virtual void mouse_entered() {}
    virtual void mouse_exited() {}
    virtual bool has_point(glm::vec2 local) const;
    // Called every frame for controls that asked for it with set_processing(true).
    virtual void process(float) {}
    void set_processing(bool on) { processing_ = on; }
    bool processing() const { return processing_; }
    // Its motion is ambience (dust in the air, a glint): it keeps frames coming only at the
    // slower ambient rate.
    void set_ambient(bool on) { ambient_ = on; }
    bool ambient() const { return ambient_; }
    // It only follows what others move (the coach's bubble tracking its target): processed every
    // frame, even under still ambience, but no motion of its own, so the game may rest under it.
    void set_follower(bool on) { follower_ = on; }
    bool follower() const { return follower_; }

    // Places a child in a slot according to its size flags (containers use it).
    static void fit_child_in_rect(Control& child, const Rect& slot);
    // The visible children (containers place only those).
    std::vector<Control*> visible_children() const;
    // Calls f on the children in the order they are drawn: the raised ones after the rest, each
    // group in tree order; backwards is the order hits are looked for. Stops when f returns true.
    template <class F>
    bool each_child_in_draw_order(F&& f, bool backwards = false) const {
        const std::size_t n = children_.size();
        for (int pass = 0; pass < 2; ++pass) {
            const bool raised_pass = (pass == 0) == backwards;
            for (std::size_t i = 0; i < n; ++i) {
                Control* c = children_[backwards ? n - 1 - i : i].get();
                if (c->raised == raised_pass && f(c)) return true;
            }
        }
        return false;
    }

  protected:
    virtual void size_changed() {}

  private:
    friend class Ui;
    void set_ui(Ui* ui);
    void set_size(glm::vec2 s);

    Control* parent_ = nullptr;
    Ui* ui_ = nullptr;
    std::vector<std::shared_ptr<Control>> children_;
    glm::vec2 pos_{0.0f}, size_{0.0f};
    glm::vec2 custom_min_{0.0f};
    glm::vec2 min_cache_{0.0f};
    bool min_valid_ = false;
    bool visible_ = true;
    bool processing_ = false;
    bool ambient_ = false;
    bool follower_ = false;
};

// A control of no look that takes space: `spacer(EXPAND_FILL, FILL)` takes all free width.
class Spacer : public Control {
  public:
    explicit Spacer(int flags_h = EXPAND_FILL, int flags_v = FILL, float ratio = 1.0f,
                    glm::vec2 min = {0, 0});
};

}  // namespace ui
