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

EM_JS(int, tumbra_page_can_install, (), {
    return Module["tumbraInstall"] && Module["tumbraInstall"].offer ? 1 : 0;
});

EM_JS(void, tumbra_page_install, (), {
    if (Module["tumbraInstall"]) Module["tumbraInstall"].ask();
});

EM_JS(int, tumbra_page_update_waiting, (), {
    return Module["tumbraUpdate"] && Module["tumbraUpdate"].waiting ? 1 : 0;
});

EM_JS(void, tumbra_page_apply_update, (), {
    if (Module["tumbraUpdate"]) Module["tumbraUpdate"].apply();
});

// A history entry made without a touch would be skipped by the back button: it is made at the
// first touch or key, and again after each back that the game took.
EM_JS(void, tumbra_page_install_back_button, (), {
    let armed = false;
    const arm = function() {
        if (armed) return;
        armed = true;
        history.pushState({tumbra: true}, "");
    };
    for (const type of ["pointerdown", "keydown"]) window.addEventListener(type, arm, true);
    window.addEventListener("popstate", function() {
        armed = false;
        if (_tumbra_web_back()) arm();
        else history.back();
    });
});

EM_JS(void, tumbra_page_keep_screen_on, (int on), {
    const keep = Module["tumbraWake"] || (Module["tumbraWake"] = {on: false, lock: null});
    keep.on = !!on;
    const ask = function() {
        if (!keep.on || keep.lock || document.hidden || !navigator.wakeLock) return;
        navigator.wakeLock.request("screen").then(function(lock) {
            keep.lock = lock;
            lock.addEventListener("release", function() { keep.lock = null; });
            if (!keep.on) lock.release();
        }).catch(function() {});
    };
    if (!keep.listening) {
        keep.listening = true;
        // The browser lets go of the lock in the background; back in view it is asked again.
        document.addEventListener("visibilitychange", ask);
    }
    if (keep.on) ask();
    else if (keep.lock) keep.lock.release();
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

// The page's own test of a phone on its side (Module.tumbraSideways, which shows its card).
EM_JS(int, tumbra_page_watch_sideways, (), {
    const sideways = Module["tumbraSideways"];
    if (!sideways) return 0;
    sideways.addEventListener("change", function(e) { _tumbra_web_sideways(e.matches ? 1 : 0); });
    return sideways.matches ? 1 : 0;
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

bool page_can_install() {
    return tumbra_page_can_install() != 0;
}

void page_install() {
    tumbra_page_install();
}

bool page_update_waiting() {
    return tumbra_page_update_waiting() != 0;
}

void page_apply_update() {
    tumbra_page_apply_update();
}

void page_install_back_button() {
    tumbra_page_install_back_button();
}

void page_keep_screen_on(bool on) {
    tumbra_page_keep_screen_on(on ? 1 : 0);
}

bool page_watch_sideways() {
    return tumbra_page_watch_sideways() != 0;
}

void page_install_state_hook() {
    tumbra_page_install_state_hook();
}

}  // namespace platform
