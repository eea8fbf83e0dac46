#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/text/TextStyle.h"
#include "platform/Layouts.h"

namespace host::ui {

enum class ItemKind { Group, Panel, Image, Text };
enum class ImageFit { Stretch, Contain, Cover, Tile };
enum class ItemHandler { None, Back, Proceed, Left, Right, ConsoleScroll };

/// A width or a height: `Share` of the parent's plus `Units`, unless it fits the content.
struct Length {
  bool Fits = true;
  double Share = 0;
  double Units = 0;

  static constexpr Length Fixed(double units) { return {false, 0, units}; }
  [[nodiscard]] bool FollowsParent() const { return Share != 0; }

  bool operator==(const Length&) const = default;
};

struct PanelStyle {
  double Radius = 0;
  double Skew = 0;
  double Border = 0;
  /// The tint at the bottom edge.
  std::optional<platform::Color> Gradient;
};

/// An element of a layout file, shared by every item built from it. docs/layouts.md explains the fields.
struct ItemDesign {
  ItemKind Kind = ItemKind::Group;
  std::string File;
  std::string Name;
  std::string Id;

  platform::Placement Placement;
  Length Width;
  Length Height;
  platform::Point MinSize;
  /// The most that a fitting length gives; one that fits itself sets no limit.
  Length MaxWidth;
  Length MaxHeight;
  platform::Point Padding;
  double Rotation = 0;
  platform::Point Pivot{0.5, 0.5};

  platform::Color Color;
  platform::Color Tint;
  bool PassesColor = true;
  double FadeRate = 10;

  bool Clips = false;
  bool Blocking = false;
  ItemHandler Handler = ItemHandler::None;

  PanelStyle Panel;
  std::string Image;
  ImageFit Fit = ImageFit::Contain;
  std::string TextKey;
  TextStyle Text;

  std::vector<std::shared_ptr<const ItemDesign>> Children;
  /// This item and all below it.
  int ItemCount = 1;
};

}  // namespace host::ui
