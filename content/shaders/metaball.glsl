// Free water: wherever the drops' summed field is strong enough, with a pale rim around it.
property sampler2D _ColorTexture;

const float rimLevel = 0.15;
const float waterLevel = 0.27;
const float softness = 0.04;
const vec4 rim = vec4(0.80, 0.94, 1.0, 1.0);

vec4 Shade() {
    float field = texture(_ColorTexture, uv).a;
    float inRim = smoothstep(rimLevel - softness, rimLevel + softness, field);
    float inWater = smoothstep(waterLevel - softness, waterLevel + softness, field);
    return mix(rim, tint, inWater) * inRim;
}
