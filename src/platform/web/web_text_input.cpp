/*
 * Passes what the browser types into a hidden input element on to a sink as Text and Erase events.
 * The first set_active call creates the element, and its listener then calls back through an
 * exported C function. That function reaches the object through one global pointer, so the
 * instance constructed last gets the typing.
 */
#include "platform/web/web_text_input.hpp"

#include <emscripten.h>

namespace {

platform::WebTextInput* g_input = nullptr;

}  // namespace

// clang-format off
EM_JS(void, tumbra_text_input_focus, (int on), {
    let field = document.getElementById("tumbra-text-input");
    if (!field) {
        field = document.createElement("input");
        field.id = "tumbra-text-input";
        field.type = "text";
        field.autocomplete = "off";
        field.setAttribute("autocapitalize", "characters");
        field.setAttribute("aria-hidden", "true");
        // Inside the window (a phone scrolls to a field outside it) but out of sight.
        field.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;" +
            "border:0;padding:0;font-size:16px;pointer-events:none";
        field.addEventListener("beforeinput", function(e) {
            e.preventDefault();
            if (e.inputType === "deleteContentBackward") {
                // Null means erase; typed() tests the pointer, not the length.
                _tumbra_web_typed(0);
            } else if (e.data) {
                // The extra byte holds the terminator: "É" is 2 bytes in UTF-8, so size is 3.
                const size = lengthBytesUTF8(e.data) + 1;
                const text = _malloc(size);
                stringToUTF8(e.data, text, size);
                _tumbra_web_typed(text);
                // The text is valid only during the call above.
                _free(text);
            }
        });
        document.body.appendChild(field);
    }
    if (on) field.focus({ preventScroll: true });
    else field.blur();
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void tumbra_web_typed(const char* text) {
    if (g_input) g_input->typed(text);
}

namespace platform {

WebTextInput::WebTextInput(Sink sink) : sink_(std::move(sink)) {
    g_input = this;
}

WebTextInput::~WebTextInput() {
    // A newer instance may have registered already, and its pointer must stay.
    if (g_input == this) g_input = nullptr;
}

void WebTextInput::set_active(bool on) {
    active_ = on;
    tumbra_text_input_focus(on ? 1 : 0);
}

void WebTextInput::typed(const char* text) {
    if (!active_) return;
    Event e{text ? EventType::Text : EventType::Erase};
    if (text) e.text = text;
    sink_(std::move(e));
}

}  // namespace platform
