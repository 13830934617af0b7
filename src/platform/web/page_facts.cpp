#include "platform/web/page_facts.hpp"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(int, tumbra_page_is_mobile, (), {
    return (window.matchMedia && window.matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});

EM_JS(double, tumbra_page_screen, (int height), {
    return height ? window.screen.height : window.screen.width;
});

// A hidden element padded by the env() insets reports them through its computed style.
EM_JS(double, tumbra_page_inset, (int side), {
    let probe = document.getElementById("tumbra-safe-area");
    if (!probe) {
        probe = document.createElement("div");
        probe.id = "tumbra-safe-area";
        probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
            "padding:env(safe-area-inset-top) env(safe-area-inset-right) " +
            "env(safe-area-inset-bottom) env(safe-area-inset-left)";
        document.body.appendChild(probe);
    }
    const style = getComputedStyle(probe);
    const value = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom][side];
    return parseFloat(value) || 0;
});

EM_JS(void, tumbra_page_vibrate, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

EM_JS(void, tumbra_page_copy, (const char* text), {
    if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
});

// The browser reads the clipboard only asynchronously: the page keeps the last text it saw
// (pasted into the page, or read on an earlier call) and asks for a fresh one each time.
EM_JS(char*, tumbra_page_clipboard, (), {
    if (!Module["tumbraClip"]) {
        Module["tumbraClip"] = { text: "" };
        document.addEventListener("paste", function(e) {
            Module["tumbraClip"].text = (e.clipboardData && e.clipboardData.getData("text")) || "";
        });
    }
    if (navigator.clipboard && navigator.clipboard.readText)
        navigator.clipboard.readText().then(function(t) { Module["tumbraClip"].text = t; }).catch(function() {});
    const clip = Module["tumbraClip"].text;
    const size = lengthBytesUTF8(clip) + 1;
    const text = _malloc(size);
    stringToUTF8(clip, text, size);
    return text;
});

EM_JS(char*, tumbra_page_language, (), {
    const tag = navigator.language || "en";
    const size = lengthBytesUTF8(tag) + 1;
    const text = _malloc(size);
    stringToUTF8(tag, text, size);
    return text;
});

EM_JS(void, tumbra_page_install_state_hook, (), {
    Module["tumbraState"] = function() { return UTF8ToString(_tumbra_web_state()); };
});
// clang-format on

namespace platform {

bool page_is_mobile() {
    return tumbra_page_is_mobile() != 0;
}

glm::vec2 page_screen_size() {
    return {static_cast<float>(tumbra_page_screen(0)), static_cast<float>(tumbra_page_screen(1))};
}

Insets page_safe_insets() {
    return {static_cast<float>(tumbra_page_inset(0)), static_cast<float>(tumbra_page_inset(1)),
            static_cast<float>(tumbra_page_inset(2)), static_cast<float>(tumbra_page_inset(3))};
}

void page_vibrate(int milliseconds) {
    tumbra_page_vibrate(milliseconds);
}

void page_copy(const std::string& text) {
    tumbra_page_copy(text.c_str());
}

std::string page_clipboard() {
    char* text = tumbra_page_clipboard();
    std::string clip = text ? text : "";
    std::free(text);
    return clip;
}

std::string page_language() {
    char* text = tumbra_page_language();
    std::string tag = text ? text : "";
    std::free(text);
    return tag;
}

void page_install_state_hook() {
    tumbra_page_install_state_hook();
}

}  // namespace platform
