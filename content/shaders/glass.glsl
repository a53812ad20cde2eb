// The back of a pipe, among the layers that the level keeps.

vec4 Shade() {
    vec4 paint = MainTexture();
    if (paint.a < 0.02) discard;
    return paint * tint;
}
