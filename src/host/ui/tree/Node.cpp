/*
 * Builds a tree of items from a design and changes it while it is in use. A parent holds its
 * children by shared pointers and each child points back with a plain one, so both sides are
 * updated together whenever an item is adopted or removed. Changes that can affect a size only
 * mark the sizes as out of date; they are measured again when someone asks. `Advance` is what
 * moves fades and tweens on, from an item down through its children.
 */
#include "host/ui/tree/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "host/system/Assets.h"
#include "host/ui/Pictures.h"
#include "host/ui/layout/LayoutFiles.h"
#include "host/ui/text/TextBlock.h"
#include "platform/Texts.h"

namespace host::ui {
namespace {

/// The game fades some items itself, ever closer to nothing; below this alpha they count as transparent.
constexpr float LeastShowingAlpha = 0.01F;

}  // namespace

// `Design()` reads `Description`, which must therefore stay declared ahead of the members that are
// initialised from it.
Node::Node(const ItemSources& sources, std::shared_ptr<const ItemDesign> design)
    : Sources(sources),
      Description(std::move(design)),
      Color(Design().Color, Design().FadeRate),
      Place(Design().Placement),
      Degrees(Design().Rotation),
      Lengths{Design().Width, Design().Height},
      ItemId(Design().Id) {
  if (!Design().TextKey.empty()) {
    ShownText = Sources.Texts.Translate(Design().TextKey);
  }
  if (!Design().Image.empty()) {
    SetImage(Sources.Pictures.Load(Design().Image));
  }
  for (const auto& child : Design().Children) {
    Adopt(std::make_shared<Node>(Sources, child));
  }
}

Node::~Node() {
  // A child may outlive its parent if someone else still holds it; it then becomes the top of its
  // own tree instead of keeping a dangling pointer.
  for (const NodePtr& child : Items) {
    child->Owner = nullptr;
  }
}

platform::Item Node::Child(std::string_view name) {
  platform::Item child = OptionalChild(name);
  if (!child) {
    Sources.Data.ReportMissing("child", fmt::format("{} in {}", name, Design().File));
  }
  return child;
}

platform::Item Node::OptionalChild(std::string_view name) {
  std::vector<const Node*> queue{this};
  // Searches level by level, so of several items with one name the shallowest wins, and on the
  // same level the earliest. The item itself is not a candidate. The loop goes by index because
  // the queue grows, and may reallocate, as it runs.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const NodePtr& child : queue[next]->Items) {
      if (child->Design().Name == name) {
        return child;
      }
      if (!child->Items.empty()) {
        queue.push_back(child.get());
      }
    }
  }
  return {};
}

platform::Item Node::Add(std::string_view templateFile) {
  const auto child = std::make_shared<Node>(Sources, Sources.Files.Get(templateFile));
  Adopt(child);
  return child;
}

void Node::Adopt(NodePtr child) {
  // The by-value pointer keeps the child alive while its old parent lets go of it. Adopting an
  // item that is already a child here moves it to the end.
  child->Remove();
  child->Owner = this;
  Items.push_back(std::move(child));
  InvalidateSizes();
}

void Node::RemoveChild(std::size_t index) {
  if (index >= Items.size()) {
    return;
  }
  // The child's callbacks may own anything, so it must not die before the list is whole again.
  const NodePtr child = std::move(Items[index]);
  Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(index));
  child->Owner = nullptr;
  InvalidateSizes();
}

void Node::Clear() {
  while (!Items.empty()) {
    RemoveChild(Items.size() - 1);
  }
}

void Node::Remove() {
  if (Owner != nullptr) {
    const auto& siblings = Owner->Items;
    const auto self = std::ranges::find(siblings, this, &NodePtr::get);
    // This may drop the last reference to the item, so nothing may touch its members afterwards.
    Owner->RemoveChild(static_cast<std::size_t>(self - siblings.begin()));
  }
}

void Node::SetText(std::string_view text) {
  if (text != ShownText) {
    ShownText = text;
    // The block was built from the old text; `Block` builds a new one on demand.
    Shaped.reset();
    InvalidateSizes();
  }
}

void Node::SetImage(const platform::Texture& texture) {
  Image = std::dynamic_pointer_cast<PictureFile>(texture);
  InvalidateSizes();
}

void Node::SetAlpha(float alpha) {
  platform::Color color = Color.Now();
  color.A = alpha;
  SetColor(color);
}

void Node::SetPosition(platform::Point offset) {
  MoveTo({offset, Place.Now().Anchor, Place.Now().ParentAnchor}, {});
}

void Node::MoveTo(const platform::Placement& placement, platform::Tween tween) {
  Place.Start(placement, tween);
  // An item's place matters to sizes only if its parent fits its content. Otherwise `RectIn` picks
  // up the new placement without measuring again.
  if (Owner != nullptr && (Owner->Lengths[Horizontal].Fits || Owner->Lengths[Vertical].Fits)) {
    InvalidateSizes();
  }
}

void Node::SetSize(platform::Size size) {
  const std::array lengths{Length::Fixed(size.Width), Length::Fixed(size.Height)};
  if (std::exchange(Lengths, lengths) != lengths) {
    InvalidateSizes();
  }
}

void Node::SetCallback(platform::ItemEvent event, Callback callback) {
  Callbacks.at(static_cast<std::size_t>(event)) =
      callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
}

void Node::Raise(platform::ItemEvent event, double scroll) {
  // The copy keeps a callback alive while it replaces itself.
  if (const auto callback = Callbacks.at(static_cast<std::size_t>(event))) {
    (*callback)(scroll);
  }
}

void Node::Advance(double elapsedTime) {
  if (Color.IsChanging()) {
    Color.Advance(elapsedTime);
  }
  if (Place.IsMoving()) {
    Place.Advance(elapsedTime);
    InvalidateSizes();
  }
  for (const NodePtr& child : Items) {
    child->Advance(elapsedTime);
  }
}

// Judged by where the colour is heading: an item fading in from alpha 0 counts as showing at once,
// and one fading out to 0 stops counting as soon as the fade starts.
bool Node::IsShowing() const { return Color.Goal().A >= LeastShowingAlpha; }

bool Node::HasContent() const {
  switch (Design().Kind) {
    case ItemKind::Panel:
      return Design().Tint.A > 0 || Design().Panel.Gradient;
    case ItemKind::Image:
      return Image != nullptr;
    case ItemKind::Text:
      return !ShownText.empty();
    case ItemKind::Group:
      break;
  }
  return false;
}

bool Node::TakesPointer() const {
  return !ItemId.empty() || Design().Blocking || Design().Handler != ItemHandler::None ||
         std::ranges::any_of(Callbacks, [](const auto& callback) { return callback != nullptr; });
}

TextBlock& Node::Block() const {
  if (!Shaped) {
    Shaped = std::make_unique<TextBlock>(ShownText, Design().Text, Sources.Fonts);
  }
  return *Shaped;
}

}  // namespace host::ui
