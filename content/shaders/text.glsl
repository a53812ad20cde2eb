// A glyph from the distance-field atlas. data.x is the level of the field at which the ink ends,
// and data.y the pixels that the field's whole range covers, which makes the edge one pixel soft.
vec4 Shade() {
    return tint * clamp((MainTexture().r - data.x) * data.y + 0.5, 0.0, 1.0);
}
