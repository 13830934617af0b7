#version 300 es
// The tutorial coach's dim: darkens the screen by `dim` everywhere except a rectangle (`hole`:
// x, y, width, height in the same pixels as `size`), whose edge is soft and slightly rounded.
precision highp float;
in vec2 v_local;
in vec4 v_color;
uniform vec2 size;  // the screen's size, in the pixels the hole is given in
uniform float dim;  // 0 … 1
uniform vec4 hole;  // x, y, width, height; all zero for none
out vec4 frag;

const float FEATHER = 10.0;
const float ROUND = 8.0;

void main() {
    vec2 p = v_local * size;
    float a = dim;
    if (hole.z > 0.0 && hole.w > 0.0) {
        vec2 centre = hole.xy + hole.zw * 0.5;
        vec2 half_size = hole.zw * 0.5 + ROUND;
        vec2 q = abs(p - centre) - half_size + ROUND;
        float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - ROUND;
        a = dim * smoothstep(0.0, FEATHER, outside + FEATHER * 0.5);
    }
    frag = vec4(0.0, 0.0, 0.0, a * v_color.a);
}
