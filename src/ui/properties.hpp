#pragma once
// Animatable properties: a getter and a setter over a weak reference, so a tween on a control
// that has been freed does nothing.
//   ui.tween(label)->property(ui::props::opacity(label), 0.0f, 0.4f);
//   ui.tween(bar)->property(ui::props::make<float>(bar, [](auto& b) { return b.value; },
//                                                  [](auto& b, float v) { b.set_value(v); }), 80.0f, 0.3f);
#include <functional>
#include <glm/vec2.hpp>
#include <memory>

#include "ui/control.hpp"

namespace ui {

template <class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};

namespace props {

// A property of any control type C, read and written through the two functions.
template <class T, class C, class Get, class Set>
Property<T> make(C* c, Get get, Set set) {
    std::weak_ptr<Control> w = c->weak();
    return {[w, c, get]() -> T { return w.expired() ? T{} : get(*c); },
            [w, c, set](T v) {
                if (!w.expired()) set(*c, v);
            }};
}

inline Property<float> opacity(Control* c) {
    return make<float>(
        c, [](Control& x) { return x.modulate.a; }, [](Control& x, float v) { x.modulate.a = v; });
}
inline Property<Color> modulate(Control* c) {
    return make<Color>(
        c, [](Control& x) { return x.modulate; }, [](Control& x, Color v) { x.modulate = v; });
}
inline Property<Color> self_modulate(Control* c) {
    return make<Color>(
        c, [](Control& x) { return x.self_modulate; }, [](Control& x, Color v) { x.self_modulate = v; });
}
inline Property<glm::vec2> translation(Control* c) {
    return make<glm::vec2>(
        c, [](Control& x) { return x.translation; }, [](Control& x, glm::vec2 v) { x.translation = v; });
}
inline Property<glm::vec2> scale(Control* c) {
    return make<glm::vec2>(
        c, [](Control& x) { return x.scale; }, [](Control& x, glm::vec2 v) { x.scale = v; });
}
inline Property<float> rotation(Control* c) {
    return make<float>(
        c, [](Control& x) { return x.rotation; }, [](Control& x, float v) { x.rotation = v; });
}
// Drives a callback with the tweened value (counting numbers, say); starts at `from`.
inline Property<float> method(Control* c, std::function<void(float)> fn, float start) {
    auto last = std::make_shared<float>(start);
    return make<float>(
        c, [last](Control&) { return *last; },
        [last, fn = std::move(fn)](Control&, float v) {
            *last = v;
            fn(v);
        });
}

}  // namespace props
}  // namespace ui
