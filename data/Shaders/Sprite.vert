layout(location = 0) in vec3 Position;
layout(location = 1) in vec4 Color;
layout(location = 2) in vec3 CornerAndForm;

uniform mat4 Projection;

flat out vec4 Paint;
flat out int Form;
out vec2 Corner;

void main() {
  Paint = Color;
  Form = int(CornerAndForm.z);
  Corner = CornerAndForm.xy;
  gl_Position = Projection * vec4(Position, 1.0);
}
