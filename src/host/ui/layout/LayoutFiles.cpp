/*
 * Parses layout files into trees of shared, immutable designs and caches them by name and by path.
 * `Get` resolves a name to a path, `Load` parses the file there, and `Parse` descends through the
 * elements, coming back to `Load` for each include. `Load` is where a `DataError` stops: it is
 * logged, and the file's last good form, or null, takes its place.
 */
#include "host/ui/layout/LayoutFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "host/system/Assets.h"
#include "host/ui/layout/Attributes.h"
#include "platform/Log.h"

namespace host::ui {
namespace {

// Includes multiply, so a few small files could otherwise ask for any number of items.
constexpr int MaxItems = 5000;

ItemDesign BareItem(const XmlFile& file, pugi::xml_node element) {
  constexpr std::pair<std::string_view, ItemKind> kinds[] = {{"group", ItemKind::Group},
                                                             {"panel", ItemKind::Panel},
                                                             {"image", ItemKind::Image},
                                                             {"text", ItemKind::Text}};
  for (const auto& [name, kind] : kinds) {
    if (name == element.name()) {
      // Only a group passes its color on by default; "passes-color" can change that for any kind.
      return {.Kind = kind, .File = file.Path(), .PassesColor = kind == ItemKind::Group};
    }
  }
  // Text between tags is a child node too and ends up here.
  file.Fail(element, element.type() == pugi::node_element ? fmt::format("<{}> is no item", element.name())
                                                          : "text between the elements");
}

}  // namespace

LayoutFiles::Layout LayoutFiles::Get(std::string_view name) {
  if (const auto known = ByName.find(name); known != ByName.end()) {
    return known->second;
  }
  const auto path = Data.Find(Assets::Kind::Layout, name);
  Layout layout = path ? Load(*path) : nullptr;
  if (!layout) {
    Data.ReportMissing("layout", name);
    layout = std::make_shared<ItemDesign>(ItemDesign{.File = std::string(name)});
  }
  ByName.emplace(name, layout);
  return layout;
}

void LayoutFiles::ReadAhead(std::string_view pattern) {
  for (const std::string& path : Data.List(pattern)) {
    Load(path);
  }
}

void LayoutFiles::Reload() {
  ByName.clear();
  // `ByPath` is emptied before the loop, or `Load` would return the old layouts. A file already
  // loaded again through another's include is found there and not parsed twice.
  for (const auto& [path, layout] : std::exchange(ByPath, {})) {
    Load(path);
  }
}

LayoutFiles::Layout LayoutFiles::Load(const std::string& path) {
  if (const auto known = ByPath.find(path); known != ByPath.end()) {
    return known->second;
  }
  Open.push_back(path);
  try {
    const XmlFile file(path, Data.Read(path).value_or(""));
    LastGood[path] = Parse(file, file.Root());
  } catch (const DataError& error) {
    Log.Print(fmt::format("^1{}", error.what()));
  }
  Open.pop_back();
  // A file that was never good is stored as null, so it is not parsed again before the next
  // `Reload`.
  return ByPath[path] = LastGood[path];
}

LayoutFiles::Layout LayoutFiles::Parse(const XmlFile& file, pugi::xml_node element) {
  // An include starts as a copy of the included root with its children and count; the element's
  // own children are added after those. Ten included items and one extra child make 11.
  ItemDesign item =
      std::string_view(element.name()) == "include" ? *Include(file, element) : BareItem(file, element);
  ApplyAttributes(file, element, item);
  for (const auto child : element.children()) {
    item.Children.push_back(Parse(file, child));
    item.ItemCount += item.Children.back()->ItemCount;
    if (item.ItemCount > MaxItems) {
      file.Fail(child, fmt::format("more than {} items", MaxItems));
    }
  }
  return std::make_shared<ItemDesign>(std::move(item));
}

LayoutFiles::Layout LayoutFiles::Include(const XmlFile& file, pugi::xml_node element) {
  const std::string name = file.Required(element, "file");
  const auto path = Data.Find(Assets::Kind::Layout, name);
  if (!path) {
    file.Fail(element, fmt::format("there is no layout \"{}\"", name));
  }
  // This must come before `Load`, which records a path only after parsing and would recurse
  // without end. If A includes B and B includes A, `Open` holds A and B when A is asked for again,
  // so B fails.
  if (std::ranges::find(Open, *path) != Open.end()) {
    file.Fail(element, fmt::format("\"{}\" includes itself", name));
  }
  Layout layout = Load(*path);
  if (!layout) {
    file.Fail(element, fmt::format("\"{}\" is malformed", name));
  }
  return layout;
}

}  // namespace host::ui
