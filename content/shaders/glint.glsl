// A bubble that some of the drops carry, which shows that the water moves.
property float _RandomRG = 0;

const float share = 0.6;

vec4 Shade() {
    vec3 dice = fract(_RandomRG * vec3(17.0, 59.0, 131.0));
    vec2 centre = 0.3 + 0.4 * dice.xy;
    float radius = mix(0.12, 0.22, dice.z);
    float inside = 1.0 - smoothstep(radius - 0.04, radius + 0.04, distance(uv, centre));
    return tint * inside * step(_RandomRG, share);
}
