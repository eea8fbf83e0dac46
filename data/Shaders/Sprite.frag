flat in vec4 Paint;
flat in int Form;
in vec2 Corner;

out vec4 Result;

// As in SpriteForm.
const int Puff = 0;
const int Chip = 1;
const int Star = 2;

void main() {
  vec2 away = abs(Corner);
  // Below 1 inside the form.
  float outline = Form == Puff ? max(max(away.x, away.y), (away.x + away.y) * 0.7071)
                : Form == Chip ? max(away.x, away.y * 1.6)
                : Form == Star ? sqrt(away.x) + sqrt(away.y)
                               : abs(length(Corner) - 0.9) * 10.0;
  float facet = Form == Puff && Corner.x + Corner.y > 0.45 ? 0.92 : 1.0;
  Result = vec4(Paint.rgb * facet, Paint.a * clamp((1.0 - outline) * 12.0, 0.0, 1.0));
}
