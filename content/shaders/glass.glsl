// The back of a pipe. Drawn with its colour kept, and again to mark the stencil where its water may
// show, which its clear pixels must not mark.

vec4 Shade() {
    vec4 paint = MainTexture();
    if (paint.a < 0.02) discard;
    return paint * tint;
}
