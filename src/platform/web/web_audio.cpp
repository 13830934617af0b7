#include "platform/web/web_audio.hpp"

#include <emscripten.h>

#include <algorithm>

namespace {

// Frames per pull: about 21 ms at 48 kHz; the worklet keeps three of them queued (64 ms), enough
// to ride out a slow frame of the page's one thread, short enough for taps. The older processor
// node pulls two of them at a time.
constexpr int PULL_FRAMES = 1024;

platform::WebAudio* g_output = nullptr;

}  // namespace

// clang-format off
// Module.tumbraAudio also tells the browser test what happened: the context's state, how many
// frames were rendered, the loudest sample so far, the output in use ("worklet" or "processor")
// and its latency in milliseconds.
EM_JS(int, tumbra_audio_open, (int rate, int frames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let ctx;
    try { ctx = new Context({ sampleRate: rate, latencyHint: "interactive" }); } catch (e) { return 0; }
    if (ctx.sampleRate !== rate) { ctx.close(); return 0; }
    // The worklet plays blocks that the page renders from the mixer, asking for the next ones
    // while it still has some to play; it never calls into the game (it runs on the audio
    // thread). Its module is this function's text.
    const workletMain = function() {
        class TumbraOutput extends AudioWorkletProcessor {
            constructor(options) {
                super();
                this.blocks = [];
                this.at = 0;
                this.queued = 0;
                this.asked = 0;
                this.frames = options.processorOptions.frames;
                this.keep = options.processorOptions.keep;
                this.port.onmessage = (e) => {
                    this.blocks.push(e.data);
                    this.queued += e.data.length / 2;
                    this.asked -= e.data.length / 2;
                };
                this.ask();
            }
            ask() {
                while (this.queued + this.asked < this.keep * this.frames) {
                    this.asked += this.frames;
                    this.port.postMessage(this.frames);
                }
            }
            process(inputs, outputs) {
                const left = outputs[0][0], right = outputs[0][1];
                for (let i = 0; i < left.length; ++i) {
                    const block = this.blocks[0];
                    if (!block) { left[i] = right[i] = 0; continue; }
                    left[i] = block[this.at];
                    right[i] = block[this.at + 1];
                    this.at += 2;
                    this.queued -= 1;
                    if (this.at >= block.length) { this.blocks.shift(); this.at = 0; }
                }
                this.ask();
                return true;
            }
        }
        registerProcessor("tumbra-output", TumbraOutput);
    };
    const KEEP = 3;
    const buffer = _malloc(frames * 2 * 4 * 2);
    const audio = { ctx: ctx, node: null, output: "", buffer: buffer, frames: 0, peak: 0, paused: false };
    // The mixer's next n frames, interleaved, in a new array.
    const render = function(n) {
        _tumbra_web_audio_render(buffer, n);
        const samples = HEAPF32.slice(buffer >> 2, (buffer >> 2) + n * 2);
        for (let i = 0; i < samples.length; ++i) audio.peak = Math.max(audio.peak, Math.abs(samples[i]));
        audio.frames += n;
        return samples;
    };
    const processor = function() {
        // Where there are no worklets, the deprecated processor node runs on the page's thread.
        const node = ctx.createScriptProcessor(frames * 2, 0, 2);
        node.onaudioprocess = function(e) {
            const out = e.outputBuffer;
            const samples = render(out.length);
            const left = out.getChannelData(0), right = out.getChannelData(1);
            for (let i = 0; i < out.length; ++i) {
                left[i] = samples[2 * i];
                right[i] = samples[2 * i + 1];
            }
        };
        return node;
    };
    const worklet = function() {
        const node = new AudioWorkletNode(ctx, "tumbra-output", {
            numberOfInputs: 0, outputChannelCount: [2], processorOptions: { frames: frames, keep: KEEP } });
        node.port.onmessage = function(e) {
            const samples = render(e.data);
            node.port.postMessage(samples, [samples.buffer]);
        };
        return node;
    };
    const start = function(kind) {
        if (ctx.state === "closed") return;
        audio.output = kind;
        audio.node = kind === "worklet" ? worklet() : processor();
        audio.node.connect(ctx.destination);
    };
    audio.latency = function() {
        const queued = audio.output === "worklet" ? KEEP * frames : 2 * frames;
        return 1000 * ((ctx.baseLatency || 0) + (ctx.outputLatency || 0) + queued / rate);
    };
    if (ctx.audioWorklet && window.AudioWorkletNode) {
        const source = "(" + workletMain.toString() + ")();";
        const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
        ctx.audioWorklet.addModule(url).then(function() { start("worklet"); }, function() { start("processor"); });
    } else {
        start("processor");
    }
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
    if (audio.node) {
        audio.node.disconnect();
        if (audio.node.port) audio.node.port.onmessage = null;
        else audio.node.onaudioprocess = null;
    }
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
