// A sprite's silhouette in one colour.

vec4 Shade() {
    return tint * MainTexture().a;
}
