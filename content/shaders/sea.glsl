// A calm sea: a gradient down the screen, and ripples that belong to the world and come and go.
// It covers every pixel, so it keeps to parabolas in place of sines, and it lays the camera's
// still layers over itself rather than leave them to a quad of their own.
property vec4 _Far = 1 1 1 1;
property vec4 _Near = 0 0 0 1;
property sampler2D _StillLayers;

const vec2 cellSize = vec2(3.6, 1.9);
const float halfLength = 0.6;
const float thickness = 0.05;

vec4 Shade() {
    vec2 place = worldPosition.xy / cellSize;
    float row = floor(place.y);
    place.x += row * 0.618 + time * 0.02;
    float dice = fract(floor(place.x) * 0.755 + row * row * 0.137);
    vec2 offset = (fract(place) - vec2(0.5, 0.2 + 0.6 * dice)) * cellSize;

    float swell = fract(offset.x / halfLength * 1.5 + 0.5) - 0.5;
    float line = 1.0 - abs(offset.y - 0.5 * swell * swell) / thickness;
    float ends = (halfLength - abs(offset.x)) * 10.0;
    float life = fract(dice * 7.0 + time * 0.09) - 0.5;
    float ripple = clamp(min(2.0 * line, ends), 0.0, 1.0) * max(0.55 - 4.0 * life * life, 0.0);

    vec4 sea = mix(mix(_Near, _Far, uv.y), vec4(1.0), ripple);
    vec4 still = texture(_StillLayers, PictureUv());
    return still + (1.0 - still.a) * sea;
}
