// A band of one colour around a region, with a soft outer edge. uv.y is the distance to that edge.

const float softness = 0.035;

vec4 Shade() {
    return tint * min(uv.y / softness, 1.0);
}
