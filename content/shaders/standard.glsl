// What a material draws with unless it names another shader.
vec4 Shade() {
    return tint * MainTexture();
}
