#version 300 es
// The finishing pass over the whole screen: scanlines of the given strength and a colour
// fringe that splits red and blue sideways by a fraction of the screen's width. With both at
// zero the picture passes through unchanged.
precision highp float;
uniform sampler2D u_screen;
uniform vec2 u_resolution;
uniform float scanlines;  // 0 none … 1 black lines
uniform float fringe;     // offset of red and blue, as a fraction of the width
out vec4 frag;

void main() {
    vec2 uv = gl_FragCoord.xy / u_resolution;
    vec2 shift = vec2(fringe, 0.0);
    vec3 c = vec3(texture(u_screen, uv + shift).r, texture(u_screen, uv).g, texture(u_screen, uv - shift).b);
    // A dark line every third device pixel row, soft at its edges.
    float row = mod(gl_FragCoord.y, 3.0);
    float line = smoothstep(0.0, 1.0, abs(row - 1.5) - 0.5);
    c *= 1.0 - scanlines * line;
    // A faint vignette grows with the scanlines, so the retro look reads as one.
    vec2 d = uv - 0.5;
    c *= 1.0 - scanlines * 0.6 * dot(d, d);
    frag = vec4(c, 1.0);
}
