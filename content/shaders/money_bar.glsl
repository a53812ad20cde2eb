// The sprite is a mask: black is the frame, and white fills from the left.
property float _currentRatio = 0;
property vec4 _Frame = 0 0 0 1;
property vec4 _Fill = 1 1 1 1;

const float frameWidth = 0.07;
const float leastFill = 0.16;

vec4 Shade() {
    vec4 mask = MainTexture();
    float reach = mix(leastFill, 1.0 - frameWidth, _currentRatio);
    float filled = 1.0 - smoothstep(reach, reach + 0.03, uv.x);
    return mix(_Frame * mask.a, _Fill, mask.r * filled);
}
