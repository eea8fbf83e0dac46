/*
 * Turns a shape into triangles, softening its edges with geometry. A plain shape becomes one quad.
 * Otherwise closed outlines are laid at different insets, one clear and half a pixel outside the
 * edge, one opaque and half a pixel inside, and joining them makes the fade. The middle is then
 * filled, or a border gets a second fade on its inner side. Outlines are joined point by point, so
 * they must have the same count.
 */
#include "host/render/flat/Shape.h"

namespace host::flat {
namespace {

/// An edge goes from opaque to clear over one pixel, half of it on either side.
constexpr double HalfEdge = 0.5;
constexpr int MaxCornerSteps = 24;
constexpr platform::Point CornersClockwise[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};

/// Adds outlines of one shape, each with the same number of points, and fills between them.
class Outlines {
 public:
  // The radius is cut to half the shorter side so that corners cannot overlap. A radius of 16
  // gives 1.5 * 4 = 6 steps and 4 * 7 = 28 points; 0 gives one point per corner. Shape and paint
  // are held by reference and must outlive this.
  Outlines(Batch& batch, const Shape& shape, const Paint& paint)
      : Triangles(batch),
        Form(shape),
        Fill(paint),
        Radius(std::min({shape.Radius, shape.Area.Width / 2, shape.Area.Height / 2})),
        Steps(std::min(static_cast<int>(std::ceil(1.5 * std::sqrt(Radius))), MaxCornerSteps)),
        Points(static_cast<Batch::Index>(4 * (Steps + 1))) {}

  /// The outline that far inside the edge, clockwise from the end of the top edge. Gives its first index.
  Batch::Index Add(double inset, bool isClear) {
    const Batch::Index first = Triangles.NextIndex();
    const double lean = Form.Skew / Form.Area.Height;
    // A sharp corner's single point would be pushed along one side only by a radius, so it keeps
    // 0.
    const double radius = Steps == 0 ? 0 : std::max(Radius - inset, 0.0);
    // A leaning side has to move further sideways to lie `inset` away at right angles: with a lean
    // of 0.75, 0.5 becomes 0.5 * 1.25 = 0.625.
    const platform::Rect centres =
        ui::Inset(Form.Area, {inset * std::hypot(1, lean) + radius, inset + radius});
    const double middle = Form.Area.Top + Form.Area.Height / 2;
    for (int corner = 0; corner < 4; ++corner) {
      const platform::Point centre = ui::PointOf(centres, CornersClockwise[corner]);
      for (int step = 0; step <= Steps; ++step) {
        const double angle = (corner + static_cast<double>(step) / std::max(Steps, 1)) * std::numbers::pi / 2;
        const double y = centre.Y - radius * std::cos(angle);
        AddPoint({centre.X + radius * std::sin(angle) + (middle - y) * lean, y}, isClear);
      }
    }
    return first;
  }

  void FillBetween(Batch::Index outer, Batch::Index inner) {
    for (Batch::Index point = 0; point < Points; ++point) {
      // The last point wraps round to the first, which closes the ring.
      const Batch::Index next = (point + 1) % Points;
      Triangles.Join(outer + point, outer + next, inner + next, inner + point);
    }
  }

  /// In bands from side to side: a fan's long slivers are slow to rasterise.
  void FillInside(Batch::Index outline) {
    // The first and last points are the two ends of the top edge, so walking inwards from both
    // pairs points of equal height. 4 points give one quad, 28 give 13.
    for (Batch::Index right = outline, left = outline + Points - 1; right + 1 < left; ++right, --left) {
      Triangles.Join(right, right + 1, left - 1, left);
    }
  }

 private:
  void AddPoint(platform::Point point, bool isClear) {
    // Taken after leaning but before turning: texture and gradient stay upright in a leaning
    // shape, yet turn with a turned one.
    const platform::Point share{(point.X - Form.Area.Left) / Form.Area.Width,
                                (point.Y - Form.Area.Top) / Form.Area.Height};
    PackedColor color{};
    for (std::size_t part = 0; part < color.size() && !isClear; ++part) {
      color[part] = static_cast<std::uint8_t>(
          std::lerp(Fill.Top[part], Fill.Bottom[part], std::clamp(share.Y, 0.0, 1.0)) + 0.5);
    }
    const platform::Point texel = ui::PointOf(Fill.Texels, share);
    const platform::Point pixel = Form.Rotation(point);
    Triangles.AddVertex({static_cast<float>(pixel.X), static_cast<float>(pixel.Y),
                         static_cast<float>(texel.X), static_cast<float>(texel.Y), color});
  }

  Batch& Triangles;
  const Shape& Form;
  const Paint& Fill;
  double Radius;
  int Steps;
  Batch::Index Points;
};

}  // namespace

void AddQuad(Batch& batch, const Shape& shape, const Paint& paint) {
  const Batch::Index first = batch.NextIndex();
  for (const platform::Point corner : CornersClockwise) {
    const platform::Point pixel = shape.Rotation(ui::PointOf(shape.Area, corner));
    const platform::Point texel = ui::PointOf(paint.Texels, corner);
    batch.AddVertex({static_cast<float>(pixel.X), static_cast<float>(pixel.Y), static_cast<float>(texel.X),
                     static_cast<float>(texel.Y), corner.Y == 0 ? paint.Top : paint.Bottom});
  }
  batch.Join(first, first + 1, first + 2, first + 3);
}

void AddShape(Batch& batch, const Shape& shape, const Paint& paint) {
  if (shape.IsPlain()) {
    AddQuad(batch, shape, paint);
    return;
  }
  Outlines outlines(batch, shape, paint);
  const Batch::Index outside = outlines.Add(-HalfEdge, true);
  const Batch::Index edge = outlines.Add(HalfEdge, false);
  outlines.FillBetween(outside, edge);
  // A hole needs room for both borders and their soft edges. A border of 3 takes 2 * 3.5 = 7
  // pixels, so a shorter side of 8 stays hollow and one of 7 is filled.
  if (shape.Border == 0 || 2 * (shape.Border + HalfEdge) >= std::min(shape.Area.Width, shape.Area.Height)) {
    outlines.FillInside(edge);
    return;
  }
  const Batch::Index innerEdge = outlines.Add(shape.Border - HalfEdge, false);
  outlines.FillBetween(edge, innerEdge);
  outlines.FillBetween(innerEdge, outlines.Add(shape.Border + HalfEdge, true));
}

}  // namespace host::flat
