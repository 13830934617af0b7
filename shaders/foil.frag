#version 300 es
// The foil sheen of rare charms and the logo: the picture, tinted, with a bright diagonal band
// sweeping across it every few seconds. `offset` shifts the sweep so charms do not shimmer in step.
precision highp float;
in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
uniform sampler2D u_tex;
uniform float u_time;
uniform vec3 tint;       // colour of the foil
uniform float strength;  // 0 plain picture … 1 full foil
uniform float offset;    // 0 … 1, phase of the sweep
out vec4 frag;

void main() {
    vec4 base = texture(u_tex, v_uv) * v_color;
    float phase = fract(u_time * 0.3 + offset);
    float across = (v_local.x + v_local.y) * 0.5;
    float d = across - (phase * 1.8 - 0.4);
    float band = exp(-d * d * 90.0);
    // A slow shimmer over the whole face keeps the foil alive between sweeps.
    float shimmer = 0.5 + 0.5 * sin((v_local.x * 9.0 - v_local.y * 7.0) + u_time * 2.0 + offset * 6.2831);
    vec3 foil = base.rgb * mix(vec3(1.0), tint, strength);
    foil += tint * strength * (band * 0.75 + shimmer * 0.08);
    frag = vec4(min(foil, vec3(1.0)), base.a);
}
