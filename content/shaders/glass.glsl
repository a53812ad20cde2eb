// The back of a pipe, which marks in the stencil where its water may show.

vec4 Shade() {
    vec4 paint = MainTexture();
    if (paint.a < 0.02) discard;
    return paint * tint;
}
