flat in vec4 Shaded;
flat in vec3 Sunlit;
in vec3 HazePosition;

uniform vec3 HazeColor;

out vec4 Result;

#ifdef SHADOWS
uniform sampler2DShadow ShadowMap;
in vec3 ShadowPosition;

float Sunshine() {
#ifdef SMOOTH
  vec2 texel = 1.0 / vec2(textureSize(ShadowMap, 0));
  float light = 0.0;
  for (int tap = 0; tap < 4; ++tap) {
    vec2 offset = (vec2(tap & 1, tap >> 1) - 0.5) * texel;
    light += textureLod(ShadowMap, ShadowPosition + vec3(offset, 0.0), 0.0) / 4.0;
  }
#else
  float light = textureLod(ShadowMap, ShadowPosition, 0.0);
#endif
  // Shadows fade out towards the rim of the map.
  vec2 fromMiddle = ShadowPosition.xy - 0.5;
  return min(light + max(dot(fromMiddle, fromMiddle) * 12.0 - 2.0, 0.0), 1.0);
}
#else
float Sunshine() { return 1.0; }
#endif

void main() {
  float clearness = 1.0 / (1.0 + dot(HazePosition, HazePosition));
  Result = vec4(mix(HazeColor, Shaded.rgb + Sunlit * Sunshine(), clearness), Shaded.a);
}
