in vec3 Sight;

uniform vec3 Zenith;
uniform vec3 Horizon;
uniform vec3 SunDirection;
uniform vec3 SunLight;

out vec4 Result;

void main() {
  vec3 sight = normalize(Sight);
  float height = max(sight.y, 0.0);
  vec3 sky = mix(Horizon, Zenith, 1.3 * height / (height + 0.3));

  float fromSun = 1.0 - dot(sight, SunDirection);
  float disc = clamp((0.0012 - fromSun) * 12000.0, 0.0, 1.0);
  float halo = min(height * 20.0, 1.0) * 0.008 / (fromSun + 0.008);
  Result = vec4(sky + SunLight * (halo + disc * 2.0), 1.0);
}
