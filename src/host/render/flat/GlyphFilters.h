#pragma once

#include "host/ui/text/Typeface.h"

namespace host::flat {

/// Shifts a glyph that was drawn `stretch` times too wide by `shift` of its pixels, and averages it down to
/// its true width. The result has a clear rim of one pixel.
[[nodiscard]] ui::GlyphImage Narrowed(const ui::GlyphImage& wide, int stretch, int shift);

/// Grows the ink of a glyph that has a clear rim by `radius` pixels on all sides, and keeps the rim.
[[nodiscard]] ui::GlyphImage Thickened(const ui::GlyphImage& glyph, float radius);

}  // namespace host::flat
