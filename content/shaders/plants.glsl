// A region's plants. The tint is the field's colour, which tells how wet it is: each dry plant
// shrinks away and a green one grows in its place. Flowers and trees come last, at the fill that
// completes a region.
property vec4 _Dry = 1 1 1 1;
property vec4 _Wet = 0 0 0 1;

const vec2 cells = vec2(4.0, 2.0);
const vec2 foot = vec2(0.5, 0.16);
const vec4 sproutsAt = vec4(0.22, 0.47, 0.76, 0.76);
const vec4 grownAt = vec4(0.28, 0.53, 0.81, 0.81);

vec4 Shade() {
    int kind = int(floor(uv.x / 2.0 + 0.25));
    float wetness = (tint.r - _Dry.r) / (_Wet.r - _Dry.r);
    float growth = smoothstep(sproutsAt[kind], grownAt[kind], wetness);

    float isDry = step(growth, 0.5);
    float size = max(abs(2.0 * growth - 1.0), 0.01);
    vec2 inCell = foot + (uv - vec2(2 * kind, 0) - foot) / size;
    return texture(_MainTex, (clamp(inCell, 0.01, 0.99) + vec2(kind, isDry)) / cells);
}
