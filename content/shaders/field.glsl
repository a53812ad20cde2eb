// A region's ground. While it is under way the watered share rises from its bottom, hatched, in
// the colour that code blends from sand toward green by the fill, with a darker line at its edge
// and sand above, so what is missing reads from the field itself. A complete region is one even
// green, which code sets, with its flash.
property vec4 _Dry = 1 1 1 1;
property vec4 _Growing = 1 1 1 1;
property vec4 _Finished = 1 1 1 1;
property float _Share = 0;  // of the water that completes it
property float _Done = 0;   // 1 once complete

const float hatchesPerUnit = 1.25;
const float hatchShade = 0.3;
const float waveHeight = 0.012;
const float edgeShade = 0.8;

vec4 Shade() {
    float level = mix(-0.03, 1.03, _Share) + waveHeight * sin(uv.x * 19.0);
    float soft = fwidth(uv.y);
    float wet = 1.0 - smoothstep(level - soft, level + soft, uv.y);
    float hatch = step(0.5, fract((worldPosition.x + worldPosition.y) * hatchesPerUnit));
    vec4 growing = mix(tint, _Dry, hatchShade * hatch);
    float edge = (1.0 - smoothstep(soft, 3.0 * soft, abs(uv.y - level))) * step(0.001, _Share);
    vec4 underWay = mix(mix(_Dry, growing, wet), vec4(_Growing.rgb * edgeShade, 1.0), edge);
    return mix(underWay, _Finished, _Done);
}
