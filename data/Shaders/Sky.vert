// One triangle that covers the view, behind everything else.

uniform mat4 InverseViewProjection;

out vec3 Sight;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  Sight = (InverseViewProjection * vec4(corner, 0.0, 1.0)).xyz;
  gl_Position = vec4(corner, 1.0, 1.0);
}
