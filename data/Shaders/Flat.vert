// Layout items, given in window pixels from the top left.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePosition;
layout(location = 2) in vec4 premultipliedColor;

uniform vec2 windowSize;

out vec4 color;
#ifdef TEXTURED
out vec2 uv;
#endif

void main() {
  color = premultipliedColor;
#ifdef TEXTURED
  uv = texturePosition;
#endif
  gl_Position = vec4(position / windowSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
}
