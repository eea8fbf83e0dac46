/*
 * Walks a layer's tree depth first and appends its items in painting order, each parent ahead of
 * its children. Colour, rotation and clipping travel down in a `DrawItem` that each level adjusts
 * for the next, so a listed item can be drawn without looking back at its ancestors. The layer
 * itself is not listed; it supplies the screen as the first area and clip.
 */
#include "host/ui/DrawList.h"

#include "host/ui/tree/Node.h"

namespace host::ui {
namespace {

constexpr float LeastDrawnAlpha = 1.0F / 255;

platform::Color Clamped(platform::Color color) {
  const auto clamp = [](float part) { return std::clamp(part, 0.0F, 1.0F); };
  return {clamp(color.R), clamp(color.G), clamp(color.B), clamp(color.A)};
}

/// `parent` holds the colour and the clipping that reach the children. `wanted` is whether they pass the
/// filter whatever their own colour does.
void CollectChildren(const DrawItem& parent, bool wanted, std::vector<DrawItem>& items) {
  for (const auto& child : parent.Item->Children()) {
    const ItemDesign& design = child->Design();
    const platform::Color color = parent.Color * Clamped(child->GetColor());
    const bool isDrawn = color.A >= LeastDrawnAlpha;
    // An invisible item that keeps its colour to itself can still have visible children, so its
    // subtree is walked.
    if (!isDrawn && (design.PassesColor || child->Children().empty())) {
      continue;
    }

    DrawItem item{child.get(), child->RectIn(parent.Area), color, parent.Rotation, parent.Clip};
    if (child->Rotation() != 0) {
      item.Rotation = parent.Rotation.After(Turn::About(PointOf(item.Area, design.Pivot), child->Rotation()));
    }
    const bool isWanted = wanted || !child->IsShowing();
    // `Area` is unrotated and may miss the clip although the turned item reaches into it, so
    // rotated items skip that test.
    if (isDrawn && isWanted && child->HasContent() &&
        (Touches(item.Area, item.Clip) || !item.Rotation.IsNone())) {
      items.push_back(item);
    }

    if (!design.PassesColor) {
      item.Color = parent.Color;
    }
    if (design.Clips) {
      item.Clip = Intersection(item.Clip, item.Area);
    }
    CollectChildren(item, design.PassesColor ? isWanted : wanted, items);
  }
}

}  // namespace

void CollectDrawItems(const Node& layer, DrawFilter filter, std::vector<DrawItem>& items) {
  const platform::Rect screen = layer.ScreenRect();
  CollectChildren({.Item = &layer, .Area = screen, .Clip = screen}, filter == DrawFilter::All, items);
}

}  // namespace host::ui
