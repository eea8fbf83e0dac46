/*
 * Works out the sizes of a whole tree and, from them, where each item lies. The top item measures
 * every width and then every height, and keeps the result until `InvalidateSizes` clears its flag.
 * `GetSize` and `ScreenRect` bring the sizes up to date first, whereas `InnerSize` and `RectIn`
 * read what was last measured.
 */
#include <algorithm>
#include <limits>

#include "host/ui/Pictures.h"
#include "host/ui/text/TextBlock.h"
#include "host/ui/tree/Node.h"

namespace host::ui {
namespace {

constexpr double Unlimited = std::numeric_limits<double>::infinity();

double Along(platform::Point point, int axis) { return axis == 0 ? point.X : point.Y; }

/// A length in a parent of `parentLength`, which only a share needs and which may be infinite.
double Resolve(const Length& length, double parentLength) {
  // Share 1 with -20 units gives 280 in a parent of 300, and 0 rather than -10 in a parent of 10.
  return std::max(0.0, length.FollowsParent() ? length.Share * parentLength + length.Units : length.Units);
}

}  // namespace

platform::Size Node::GetSize() const {
  MeasureTree();
  return {Measured[Horizontal], Measured[Vertical]};
}

platform::Size Node::InnerSize() const {
  // Must not call `GetSize`: `ContentLength` needs this during measuring, when the sizes are not
  // yet marked valid, and the two would recurse without end.
  return {Measured[Horizontal] - 2 * Design().Padding.X, Measured[Vertical] - 2 * Design().Padding.Y};
}

platform::Rect Node::ScreenRect() const {
  if (Owner != nullptr) {
    return RectIn(Owner->ScreenRect());
  }
  const platform::Size size = GetSize();
  return {0, 0, size.Width, size.Height};
}

platform::Rect Node::RectIn(const platform::Rect& parent) const {
  const auto start = [this](Axis axis, double parentLength) {
    const platform::Placement& place = Place.Now();
    const double padding = Lengths[axis].FollowsParent() ? 0 : Along(Owner->Design().Padding, axis);
    // Puts the item's anchor on the parent's anchor, inside the padding. With a parent of 200,
    // padding 10, both anchors 1, no offset and a length of 50, it starts at 10 + 180 - 50 = 140
    // and ends at 190.
    return padding + Along(place.ParentAnchor, axis) * (parentLength - 2 * padding) +
           Along(place.Offset, axis) - Along(place.Anchor, axis) * Measured[axis];
  };
  return {parent.Left + start(Horizontal, parent.Width), parent.Top + start(Vertical, parent.Height),
          Measured[Horizontal], Measured[Vertical]};
}

void Node::InvalidateSizes() {
  // Only the flag at the top is consulted, so the walk has to go all the way up.
  for (Node* node = this; node != nullptr; node = node->Owner) {
    node->SizesAreValid = false;
  }
}

void Node::MeasureTree() const {
  if (Owner != nullptr) {
    Owner->MeasureTree();
  } else if (!SizesAreValid) {
    // Widths first: the height of a wrapped text or of a picture follows from its width.
    Measure(Horizontal, 0);
    Measure(Vertical, 0);
    SizesAreValid = true;
  }
}

void Node::Measure(Axis axis, double parentLength) const {
  const Length& length = Lengths[axis];
  const double padding = 2 * Along(Design().Padding, axis);
  // A length that fits reaches at most its limit; children that do not follow the parent may take that much.
  const Length& most = axis == Horizontal ? Design().MaxWidth : Design().MaxHeight;
  const double reach = !length.Fits ? Resolve(length, parentLength)
                       : most.Fits  ? Unlimited
                                    : Resolve(most, parentLength);
  double content = length.Fits ? ContentLength(axis, reach - padding) : 0;
  for (const NodePtr& child : Items) {
    // These children come first because a parent that fits needs their lengths to find its own.
    // Those that follow the parent wait until that length is known, and so do not widen it.
    if (!child->Lengths[axis].FollowsParent()) {
      child->Measure(axis, reach);
      content = length.Fits ? std::max(content, child->RoomNeeded(axis)) : 0;
    }
  }
  // The minimum beats the limit: content 80 with padding 20, a limit of 90 and a minimum of 95
  // gives 95.
  Measured[axis] =
      length.Fits ? std::max(std::min(content + padding, reach), Along(Design().MinSize, axis)) : reach;
  for (const NodePtr& child : Items) {
    if (child->Lengths[axis].FollowsParent()) {
      child->Measure(axis, Measured[axis]);
    }
  }
}

double Node::ContentLength(Axis axis, double room) const {
  const double innerWidth = InnerSize().Width;
  if (Design().Kind == ItemKind::Text) {
    return axis == Horizontal ? Block().WidthAt(room) : Block().HeightAt(innerWidth);
  }
  if (Design().Kind != ItemKind::Image || !Image) {
    return 0;
  }
  const platform::Size picture = Image->NaturalSize();
  if (axis == Horizontal) {
    // Heights are not measured yet in this pass, so only one that needs no content can be used. A
    // 200 by 100 picture with a given height of 50 becomes 100 wide.
    return GivenHeight().value_or(picture.Height) * picture.Width / picture.Height;
  }
  return innerWidth * picture.Height / picture.Width;
}

double Node::RoomNeeded(Axis axis) const {
  const platform::Placement& place = Place.Now();
  const double parentAnchor = Along(place.ParentAnchor, axis);
  // `before` and `after` are how far the item reaches to either side of the parent's anchor.
  // Length 100, anchors 0.5 and offset 10 give 40 and 60, so the parent needs max(80, 120) = 120.
  // At a parent anchor of 0 or 1, one side has no share of the parent's length, and growing could
  // not make room there.
  const double before = Along(place.Anchor, axis) * Measured[axis] - Along(place.Offset, axis);
  const double after = Measured[axis] - before;
  return std::max(parentAnchor > 0 ? before / parentAnchor : 0,
                  parentAnchor < 1 ? after / (1 - parentAnchor) : 0);
}

std::optional<double> Node::GivenHeight() const {
  const Length& height = Lengths[Vertical];
  if (height.Fits) {
    return std::nullopt;
  }
  // One ancestor that fits its content leaves the whole chain of shares below it without a given
  // height.
  const auto parent = height.FollowsParent() && Owner != nullptr ? Owner->GivenHeight() : 0.0;
  return parent ? std::optional(height.Share * *parent + height.Units) : std::nullopt;
}

}  // namespace host::ui
