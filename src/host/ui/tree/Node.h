#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/layout/ItemDesign.h"
#include "host/ui/tree/Animation.h"

namespace platform {
class Texts;
}
namespace host {
class Assets;
}

namespace host::ui {

class Fonts;
class LayoutFiles;
class Node;
class PictureFile;
class TextBlock;

using NodePtr = std::shared_ptr<Node>;

/// What items are built from.
struct ItemSources {
  Assets& Data;
  LayoutFiles& Files;
  platform::Textures& Pictures;
  ui::Fonts& Fonts;
  const platform::Texts& Texts;
};

/// An item of a layout tree. Its parent owns it; sizes are worked out when they are asked for.
class Node final : public platform::LayoutItem, public std::enable_shared_from_this<Node> {
 public:
  /// Builds the whole tree that `design` describes.
  Node(const ItemSources& sources, std::shared_ptr<const ItemDesign> design);
  ~Node() override;

  platform::Item Child(std::string_view name) override;
  platform::Item OptionalChild(std::string_view name) override;
  platform::Item Add(std::string_view templateFile) override;
  void RemoveChild(std::size_t index) override;
  void Clear() override;
  void Remove() override;

  [[nodiscard]] std::string Id() const override { return ItemId; }
  void SetId(std::string_view id) override { ItemId = id; }
  void SetText(std::string_view text) override;
  [[nodiscard]] std::string Text() const override { return ShownText; }
  void SetImage(const platform::Texture& texture) override;

  void SetColor(platform::Color color) override { Color.Animate(color, {}); }
  void SetAlpha(float alpha) override;
  void FadeTo(platform::Color color) override { Color.FadeTo(color); }
  void SetFadeRate(double rate) override { Color.FadeRate = rate; }
  void AnimateColor(platform::Color color, platform::Tween tween) override { Color.Animate(color, tween); }
  [[nodiscard]] platform::Color GetColor() const override { return Color.Now(); }

  void SetPosition(platform::Point offset) override;
  [[nodiscard]] platform::Point Position() const override { return Place.Now().Offset; }
  void MoveTo(const platform::Placement& placement, platform::Tween tween) override;
  void SetSize(platform::Size size) override;
  [[nodiscard]] platform::Size GetSize() const override;
  void SetRotation(double degrees) override { Degrees = degrees; }
  [[nodiscard]] platform::Rect ScreenRect() const override;

  void SetCallback(platform::ItemEvent event, Callback callback) override;

  [[nodiscard]] const ItemDesign& Design() const { return *Description; }
  [[nodiscard]] Node* Parent() const { return Owner; }
  [[nodiscard]] const std::vector<NodePtr>& Children() const { return Items; }
  /// Takes an item from wherever it is and appends it.
  void Adopt(NodePtr child);

  /// Advances the fades and tweens of this item and of all below it.
  void Advance(double elapsedTime);
  /// Runs the item's callback, which may do anything to the tree.
  void Raise(platform::ItemEvent event, double scroll = 0);

  /// Whether the item's own colour is neither transparent nor on its way there.
  [[nodiscard]] bool IsShowing() const;
  /// Whether the item has a fill, a picture or a text.
  [[nodiscard]] bool HasContent() const;
  [[nodiscard]] bool TakesPointer() const;
  [[nodiscard]] double Rotation() const { return Degrees; }
  [[nodiscard]] PictureFile* Picture() const { return Image.get(); }
  /// The size less the padding, as it was last measured.
  [[nodiscard]] platform::Size InnerSize() const;
  /// Only for a `<text>`.
  [[nodiscard]] TextBlock& Block() const;

  /// Where the item lies when its parent lies at `parent`. The tree must be measured, as by `ScreenRect`.
  [[nodiscard]] platform::Rect RectIn(const platform::Rect& parent) const;

 private:
  enum Axis { Horizontal, Vertical };
  static constexpr std::size_t EventCount = 5;

  void InvalidateSizes();
  void MeasureTree() const;
  /// `parentLength` is the parent's length, or for a parent that fits, the most it may reach: it may be
  /// infinite.
  void Measure(Axis axis, double parentLength) const;
  /// `room` is the most that the content may take; it may be infinite.
  [[nodiscard]] double ContentLength(Axis axis, double room) const;
  /// The least length of a parent that holds this item.
  [[nodiscard]] double RoomNeeded(Axis axis) const;
  /// The height, unless it depends on some content.
  [[nodiscard]] std::optional<double> GivenHeight() const;

  const ItemSources& Sources;
  std::shared_ptr<const ItemDesign> Description;
  Node* Owner = nullptr;
  std::vector<NodePtr> Items;

  AnimatedColor Color;
  Tweened<platform::Placement> Place;
  double Degrees;
  std::array<Length, 2> Lengths;
  mutable std::array<double, 2> Measured{};
  /// Kept by the top of the tree, for all of it.
  mutable bool SizesAreValid = false;

  std::string ItemId;
  std::string ShownText;
  mutable std::unique_ptr<TextBlock> Shaped;
  std::shared_ptr<PictureFile> Image;
  std::array<std::shared_ptr<Callback>, EventCount> Callbacks;
};

}  // namespace host::ui
