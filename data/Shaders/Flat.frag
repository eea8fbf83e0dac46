// Shapes and soft edges come from the triangles, so that this stays cheap on a software renderer.
in vec4 color;
#ifdef TEXTURED
in vec2 uv;
uniform sampler2D picture;
#endif

out vec4 pixel;

void main() {
#ifdef TEXTURED
  pixel = color * texture(picture, uv);
#else
  pixel = color;
#endif
}
