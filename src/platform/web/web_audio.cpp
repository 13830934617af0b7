#include "platform/web/web_audio.hpp"

#include <emscripten.h>

#include <algorithm>

namespace {

// Frames per pull: about 43 ms at 48 kHz, short enough for taps, long enough not to crackle.
constexpr int PULL_FRAMES = 2048;

platform::WebAudio* g_output = nullptr;

}  // namespace

// clang-format off
// Module.tumbraAudio also tells the browser test what happened: the context's state, how many
// frames were pulled and the loudest sample so far.
EM_JS(int, tumbra_audio_open, (int rate, int frames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let ctx;
    try { ctx = new Context({ sampleRate: rate, latencyHint: "interactive" }); } catch (e) { return 0; }
    if (ctx.sampleRate !== rate) { ctx.close(); return 0; }
    const buffer = _malloc(frames * 2 * 4);
    const node = ctx.createScriptProcessor(frames, 0, 2);
    const audio = { ctx: ctx, node: node, buffer: buffer, frames: 0, peak: 0, paused: false };
    node.onaudioprocess = function(e) {
        const out = e.outputBuffer;
        const n = Math.min(out.length, frames);
        _tumbra_web_audio_render(buffer, n);
        const samples = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + n * 2);
        const left = out.getChannelData(0), right = out.getChannelData(1);
        for (let i = 0; i < n; ++i) {
            left[i] = samples[2 * i];
            right[i] = samples[2 * i + 1];
            audio.peak = Math.max(audio.peak, Math.abs(left[i]), Math.abs(right[i]));
        }
        audio.frames += n;
    };
    node.connect(ctx.destination);
    const wake = function() {
        if (audio.paused || ctx.state === "closed") return;
        ctx.resume().then(function() {
            if (ctx.state !== "running") return;
            for (const type of audio.wakeEvents) document.removeEventListener(type, wake, true);
        });
    };
    audio.wake = wake;
    audio.wakeEvents = ["touchend", "mousedown", "keydown", "click"];
    for (const type of audio.wakeEvents) document.addEventListener(type, wake, true);
    Module["tumbraAudio"] = audio;
    return 1;
});

EM_JS(void, tumbra_audio_close, (), {
    const audio = Module["tumbraAudio"];
    if (!audio) return;
    for (const type of audio.wakeEvents) document.removeEventListener(type, audio.wake, true);
    audio.node.disconnect();
    audio.node.onaudioprocess = null;
    audio.ctx.close();
    _free(audio.buffer);
    delete Module["tumbraAudio"];
});

EM_JS(void, tumbra_audio_pause, (int paused), {
    const audio = Module["tumbraAudio"];
    if (!audio) return;
    audio.paused = !!paused;
    if (paused) audio.ctx.suspend();
    // Resuming only works once the player has touched the page; until then the touch starts it.
    else audio.ctx.resume();
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void tumbra_web_audio_render(float* interleaved, int frames) {
    std::fill(interleaved, interleaved + frames * platform::AUDIO_CHANNELS, 0.0f);
    if (g_output) g_output->render(interleaved, frames);
}

namespace platform {

bool WebAudio::open(AudioCallback callback) {
    close();
    if (g_output || !tumbra_audio_open(AUDIO_RATE, PULL_FRAMES)) return false;
    callback_ = std::move(callback);
    g_output = this;
    open_ = true;
    return true;
}

void WebAudio::close() {
    if (!open_) return;
    tumbra_audio_close();
    g_output = nullptr;
    callback_ = nullptr;
    open_ = false;
}

void WebAudio::pause() {
    if (open_) tumbra_audio_pause(1);
}

void WebAudio::resume() {
    if (open_) tumbra_audio_pause(0);
}

void WebAudio::render(float* interleaved, int frames) {
    if (callback_) callback_(interleaved, frames);
}

}  // namespace platform
