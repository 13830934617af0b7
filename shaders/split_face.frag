#version 300 es
// A split die face: face A cross-faded toward face B by `blend`, shaded by `tint`, with a band
// of `glow_color` of strength `glint` sweeping across at `sweep_pos`. The band leans one way on
// the fade toward B (`to_b` 1) and the other way on the fade back.
precision highp float;
in vec2 v_local;
in vec4 v_color;
uniform sampler2D tex_a;
uniform sampler2D tex_b;
uniform vec4 tint;
uniform float blend;      // 0 shows A, 1 shows B
uniform float glint;      // strength of the glint band, 0 for none
uniform float sweep_pos;  // 0 … 1 across the face
uniform float to_b;
uniform vec4 glow_color;
out vec4 frag;

void main() {
    vec4 a = texture(tex_a, v_local);
    vec4 b = texture(tex_b, v_local);
    vec4 c = mix(a, b, clamp(blend, 0.0, 1.0)) * tint * v_color;
    float lean = mix(-0.35, 0.35, to_b);
    float x = v_local.x + (v_local.y - 0.5) * lean;
    float d = x - sweep_pos;
    float band = exp(-d * d * 140.0) * glint;
    c.rgb = mix(c.rgb, glow_color.rgb, clamp(band, 0.0, 1.0) * glow_color.a);
    frag = c;
}
