/*
 * Keeps five layout trees and answers from them what to draw, what a point hits and what is
 * visible. One layer at a time takes the pointer: the open console if it has a layout, else the
 * menu while it shows anything, else the HUD. Pushing a menu moves the former one to `Replaced`,
 * where `Advance` keeps it until nothing of it is left to fade. `Advance` and `DrawList` share the
 * buffer `Drawn`, so a returned list holds only until the next call of either.
 */
#include "host/ui/Layers.h"

#include <algorithm>

namespace host::ui {
namespace {

NodePtr MakeLayer(const ItemSources& sources) {
  return std::make_shared<Node>(sources, std::make_shared<ItemDesign>());
}

// Not showing matters to the children only when the item passes its colour on; otherwise they can
// be visible without it.
bool HidesChildren(const Node& item) { return item.Design().PassesColor && !item.IsShowing(); }

bool ShowsAnything(const NodePtr& item) {
  return (item->HasContent() && item->IsShowing()) ||
         (!HidesChildren(*item) && std::ranges::any_of(item->Children(), ShowsAnything));
}

/// The topmost item at or below `item` that takes the pointer at that point.
Hit Pick(const NodePtr& item, const platform::Rect& parentArea, platform::Point point) {
  const platform::Rect area = item->RectIn(parentArea);
  // The point is turned backwards about the pivot instead of turning the area, so plain rectangle
  // tests work here and, with the same turned point, for the children.
  if (item->Rotation() != 0) {
    point = Turn::About(PointOf(area, item->Design().Pivot), -item->Rotation())(point);
  }
  // Without `Clips`, children that stick out of the area can still be hit, so a point outside is
  // no reason to stop.
  if (HidesChildren(*item) || (item->Design().Clips && !area.Contains(point))) {
    return {};
  }
  // Later children are drawn over earlier ones and over their parent, so they are asked last to
  // first, and the item itself comes after them.
  for (auto child = item->Children().rbegin(); child != item->Children().rend(); ++child) {
    if (Hit hit = Pick(*child, area, point); hit.Item) {
      return hit;
    }
  }
  if (area.Contains(point) && item->IsShowing() && item->TakesPointer()) {
    return {.Item = item, .Position = {point.X - area.Left, point.Y - area.Top}};
  }
  return {};
}

void ListChildren(const Node& parent, const platform::Rect& parentArea, const platform::Rect& clip,
                  std::vector<VisibleItem>& items) {
  for (const auto& child : parent.Children()) {
    const platform::Rect area = child->RectIn(parentArea);
    const platform::Rect shown = Intersection(area, clip);
    const auto position = std::ssize(items);
    if (child->IsShowing()) {
      const bool onScreen = shown.Width > 0 && shown.Height > 0;
      // An item wholly off the screen has no shown part to aim at, so the centre of its full area
      // stands in.
      items.push_back({child->Design().Name, child->Id(), child->Text(), shown,
                       PointOf(onScreen ? shown : area, {0.5, 0.5})});
    }
    if (!HidesChildren(*child)) {
      ListChildren(*child, area, child->Design().Clips ? shown : clip, items);
    }
    if (child->IsShowing()) {
      // The entry is reached by index because the recursion may have moved the vector's storage.
      // With the item at position 2 and a list grown to 5, it has 5 - 2 - 1 = 2 descendants, which
      // follow it directly.
      items[position].Descendants = static_cast<int>(std::ssize(items) - position - 1);
    }
  }
}

}  // namespace

Layers::Layers(const ItemSources& sources)
    : Hud(MakeLayer(sources)),
      Replaced(MakeLayer(sources)),
      Menu(MakeLayer(sources)),
      Console(MakeLayer(sources)),
      Loading(MakeLayer(sources)) {}

void Layers::SetScreenSize(platform::Size size) {
  for (Node* layer : {Hud.get(), Replaced.get(), Menu.get(), Console.get(), Loading.get()}) {
    layer->SetSize(size);
  }
}

platform::Item Layers::Push(std::string_view layout) {
  // Only one replaced layout is kept: if B replaces A and C replaces B while A is still fading, A
  // vanishes at once.
  Replaced->Clear();
  if (!Menu->Children().empty()) {
    Replaced->Adopt(Menu->Children().front());
  }
  return Menu->Add(layout);
}

void Layers::ClearStack() {
  Menu->Clear();
  Replaced->Clear();
  Hud->Clear();
}

platform::Item Layers::CreateHud(std::string_view layout) {
  platform::Item created = Hud->Add(layout);
  const auto& roots = Hud->Children();
  // The new layout is added first because its `File` is known only then. The search leaves out the
  // last root, which would otherwise match itself. With roots a, b and the new a, index 0 is
  // removed.
  const auto earlier = std::find_if(roots.begin(), roots.end() - 1, [&](const NodePtr& root) {
    return root->Design().File == roots.back()->Design().File;
  });
  if (earlier != roots.end() - 1) {
    Hud->RemoveChild(static_cast<std::size_t>(earlier - roots.begin()));
  }
  return created;
}

platform::Item Layers::CreateConsole(std::string_view layout) {
  Console->Clear();
  return Console->Add(layout);
}

platform::Item Layers::CreateLoading(std::string_view layout) {
  Loading->Clear();
  return Loading->Add(layout);
}

void Layers::Advance(double elapsedTime) {
  Hud->Advance(elapsedTime);
  Menu->Advance(elapsedTime);
  if (ConsoleIsOpen) {
    Console->Advance(elapsedTime);
  }
  if (!Replaced->Children().empty()) {
    Replaced->Advance(elapsedTime);
    Drawn.clear();
    // The same filter as in `DrawList` decides when the layout is finished, so it is dropped only
    // once it would add nothing to the screen.
    CollectDrawItems(*Replaced, DrawFilter::FadingOut, Drawn);
    if (Drawn.empty()) {
      Replaced->Clear();
    }
  }
}

bool Layers::HasMenuOnTop() const { return ShowsAnything(Menu); }

const Node& Layers::TopOf(const Node& item) {
  return item.Parent() != nullptr ? TopOf(*item.Parent()) : item;
}

const Node& Layers::Front() const {
  if (ConsoleIsOpen && !Console->Children().empty()) {
    return *Console;
  }
  return HasMenuOnTop() ? *Menu : *Hud;
}

Hit Layers::HitAt(platform::Point point) const {
  const Node& layer = Front();
  const platform::Rect screen = layer.ScreenRect();
  const auto& roots = layer.Children();
  if (roots.empty()) {
    return {};
  }
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (Hit hit = Pick(*root, screen, point); hit.Item) {
      hit.Root = *root;
      return hit;
    }
  }
  // Nothing takes the pointer here, yet the game still needs a layout to report the click or swipe
  // to. The topmost root that shows anything serves, or else the last one, which exists because
  // `roots` is not empty.
  const auto showing = std::find_if(roots.rbegin(), roots.rend(), ShowsAnything);
  const NodePtr& root = showing != roots.rend() ? *showing : roots.back();
  const platform::Rect area = root->RectIn(screen);
  return {root, root, {point.X - area.Left, point.Y - area.Top}};
}

std::vector<VisibleItem> Layers::VisibleItems() const {
  std::vector<VisibleItem> items;
  const auto list = [&items](const Node& layer) {
    const platform::Rect screen = layer.ScreenRect();
    ListChildren(layer, screen, screen, items);
  };
  list(*Hud);
  if (HasMenuOnTop()) {
    list(*Menu);
  }
  if (ConsoleIsOpen) {
    list(*Console);
  }
  return items;
}

const std::vector<DrawItem>& Layers::DrawList() {
  Drawn.clear();
  // A loading layout replaces all the other layers instead of covering them.
  if (!Loading->Children().empty()) {
    CollectDrawItems(*Loading, DrawFilter::All, Drawn);
    return Drawn;
  }
  CollectDrawItems(*Hud, DrawFilter::All, Drawn);
  CollectDrawItems(*Replaced, DrawFilter::FadingOut, Drawn);
  CollectDrawItems(*Menu, DrawFilter::All, Drawn);
  if (ConsoleIsOpen) {
    CollectDrawItems(*Console, DrawFilter::All, Drawn);
  }
  return Drawn;
}

}  // namespace host::ui
