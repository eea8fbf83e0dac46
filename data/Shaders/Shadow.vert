layout(location = 0) in vec3 Position;

uniform mat4 Transform;

void main() { gl_Position = Transform * vec4(Position, 1.0); }
