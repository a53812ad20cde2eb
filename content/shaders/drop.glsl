// One drop, for both cameras. In a pipe it is a wide disc of water that the glass's stencil trims,
// and the overlapping discs make a column. When it is free only its alpha counts: that is added up
// into the field which metaball.glsl draws.
property float _Peak = 0;

vec4 Shade() {
    vec2 offset = 2.0 * uv - 1.0;
    float nearness = 1.0 - dot(offset, offset);
    if (nearness <= 0.0) discard;
    return vec4(tint.rgb, _Peak * nearness * nearness * nearness);
}
