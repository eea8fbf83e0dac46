// Faces are flat, so all lighting but the shadow is worked out here.

layout(location = 0) in vec3 Position;
layout(location = 1) in vec4 NormalAndGlow;
layout(location = 2) in vec4 Color;

// Positions are relative to the camera, which keeps them exact far down a level.
uniform mat4 Model;
uniform mat4 ViewProjection;
uniform vec3 Tint;
uniform vec3 SunDirection;
uniform vec3 SunLight;
uniform vec3 SkyLight;
uniform vec3 GroundLight;
uniform float HazeDistance;

flat out vec4 Shaded;
flat out vec3 Sunlit;
out vec3 HazePosition;

#ifdef SHADOWS
uniform mat4 ShadowMatrix;
uniform float ShadowTexel;
out vec3 ShadowPosition;
#endif

void main() {
  vec4 position = Model * vec4(Position, 1.0);
  vec3 normal = normalize(mat3(Model) * NormalAndGlow.xyz);
  float glow = NormalAndGlow.w;
  float facing = dot(normal, SunDirection);

  // The second factor tells apart the walls that face away from the sun.
  vec3 ambient = mix(GroundLight, SkyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.07 * facing + 0.06 * (abs(normal.z) - abs(normal.x)));
  vec3 color = Color.rgb * Tint;
  Shaded = vec4(color * mix(ambient, vec3(1.0), glow), Color.a);
  Sunlit = color * SunLight * max(facing, 0.0) * (1.0 - glow);
  HazePosition = position.xyz / HazeDistance * (1.0 - 0.6 * glow);

#ifdef SHADOWS
  // Looking the shadow up a little off the face keeps it from shading itself.
  ShadowPosition = (ShadowMatrix * vec4(position.xyz + normal * ShadowTexel * 1.2, 1.0)).xyz;
#endif
  gl_Position = ViewProjection * position;
}
