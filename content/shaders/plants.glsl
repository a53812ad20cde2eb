// A region's plants, which grow with the field: each dry plant shrinks away and a green one grows in
// its place. Grass and bushes come while the region is under way; flowers and trees only as it
// completes, when the growth passes what a region under way reaches.
property float _Growth = 0;

const vec2 cells = vec2(4.0, 2.0);
const vec2 foot = vec2(0.5, 0.16);
const vec4 sproutsAt = vec4(0.22, 0.47, 0.62, 0.62);
const vec4 grownAt = vec4(0.28, 0.53, 0.9, 0.9);

vec4 Shade() {
    int kind = int(floor(uv.x / 2.0 + 0.25));
    float growth = smoothstep(sproutsAt[kind], grownAt[kind], _Growth);

    float isDry = step(growth, 0.5);
    float size = max(abs(2.0 * growth - 1.0), 0.01);
    vec2 inCell = foot + (uv - vec2(2 * kind, 0) - foot) / size;
    return texture(_MainTex, (clamp(inCell, 0.01, 0.99) + vec2(kind, isDry)) / cells);
}
