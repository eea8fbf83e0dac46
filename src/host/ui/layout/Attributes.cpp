/*
 * Maps each attribute name of a layout element to a small function that writes the parsed value
 * into an `ItemDesign`. `ApplyAttributes` goes through the element's attributes in their order in
 * the file, looks up the row, checks the item's kind and calls the row's function, which parses
 * through `AttributeValue`. An unknown name, a wrong kind or a malformed value throws and ends the
 * walk. A new attribute needs only a new row here.
 */
#include "host/ui/layout/Attributes.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "host/ui/layout/AttributeValue.h"

namespace host::ui {
namespace {

// Bounds the radius and border of a panel. Like the two limits below, it refuses a larger number
// with an error instead of clamping it; the lengths in "size" are not checked against it.
constexpr double MaxLength = 10000;
constexpr double MaxFontSize = 400;
constexpr double MaxOutline = 32;

using Item = ItemDesign&;
using Value = const AttributeValue&;

// The functions are lambdas without captures, which convert to plain function pointers and let the
// whole table be constexpr.
struct AttributeRow {
  std::string_view Name;
  void (*Apply)(Item, Value);
  // Empty when items of every kind may have the attribute.
  std::optional<ItemKind> OnlyFor;
};

// Where two attributes write the same field, the later one in the element wins. "align" sets both
// anchors, so "align" as "center center" followed by "anchor" as "left top" leaves the parent's
// anchor at 0.5, 0.5 and the item's own at 0, 0.
constexpr AttributeRow Attributes[] = {
    {"name", [](Item item, Value value) { item.Name = value.Text(); }},
    {"id", [](Item item, Value value) { item.Id = value.Text(); }},
    {"offset", [](Item item, Value value) { item.Placement.Offset = value.Pair(); }},
    {"anchor", [](Item item, Value value) { item.Placement.Anchor = value.Anchor(); }},
    {"parent-anchor", [](Item item, Value value) { item.Placement.ParentAnchor = value.Anchor(); }},
    {"align",
     [](Item item, Value value) { item.Placement.Anchor = item.Placement.ParentAnchor = value.Anchor(); }},
    {"size", [](Item item, Value value) { std::tie(item.Width, item.Height) = value.Lengths(); }},
    {"min-size", [](Item item, Value value) { item.MinSize = value.Pair(); }},
    {"max-size", [](Item item, Value value) { std::tie(item.MaxWidth, item.MaxHeight) = value.Lengths(); }},
    {"padding", [](Item item, Value value) { item.Padding = value.Pair(); }},
    {"color", [](Item item, Value value) { item.Color = value.Color(); }},
    {"tint", [](Item item, Value value) { item.Tint = value.Color(); }},
    {"passes-color", [](Item item, Value value) { item.PassesColor = value.Flag(); }},
    {"fade-rate", [](Item item, Value value) { item.FadeRate = value.Number(); }},
    {"rotation", [](Item item, Value value) { item.Rotation = value.Number(); }},
    {"pivot", [](Item item, Value value) { item.Pivot = value.Anchor(); }},
    {"clip", [](Item item, Value value) { item.Clips = value.Flag(); }},
    {"blocking", [](Item item, Value value) { item.Blocking = value.Flag(); }},
    {"handler",
     [](Item item, Value value) {
       // The words follow the order of `ItemHandler`, as `OneOf` casts the position:
       // "console-scroll" is at 5. A new handler goes to the same place in both lists.
       item.Handler =
           value.OneOf<ItemHandler>({"none", "back", "proceed", "left", "right", "console-scroll"});
     }},
    {"radius", [](Item item, Value value) { item.Panel.Radius = value.NumberWithin(0, MaxLength); },
     ItemKind::Panel},
    {"skew", [](Item item, Value value) { item.Panel.Skew = value.Number(); }, ItemKind::Panel},
    {"gradient", [](Item item, Value value) { item.Panel.Gradient = value.Color(); }, ItemKind::Panel},
    {"border", [](Item item, Value value) { item.Panel.Border = value.NumberWithin(0, MaxLength); },
     ItemKind::Panel},
    {"image", [](Item item, Value value) { item.Image = value.Text(); }, ItemKind::Image},
    {"fit",
     [](Item item, Value value) {
       // In the order of `ImageFit`.
       item.Fit = value.OneOf<ImageFit>({"stretch", "contain", "cover", "tile"});
     },
     ItemKind::Image},
    {"text", [](Item item, Value value) { item.TextKey = value.Text(); }, ItemKind::Text},
    {"font",
     [](Item item, Value value) {
       // `Fonts::Load` uses the same words in the same order to index its roles, so both lists
       // must change together.
       item.Text.Font = value.OneOf<FontRole>({"body", "bold", "heading"});
     },
     ItemKind::Text},
    {"font-size", [](Item item, Value value) { item.Text.Size = value.NumberWithin(1, MaxFontSize); },
     ItemKind::Text},
    {"text-align", [](Item item, Value value) { item.Text.Align = value.Anchor(); }, ItemKind::Text},
    {"wrap", [](Item item, Value value) { item.Text.Wraps = value.Flag(); }, ItemKind::Text},
    {"uppercase", [](Item item, Value value) { item.Text.Uppercase = value.Flag(); }, ItemKind::Text},
    {"outline", [](Item item, Value value) { item.Text.Outline = value.NumberWithin(0, MaxOutline); },
     ItemKind::Text},
    {"shadow", [](Item item, Value value) { item.Text.Shadow = value.Number(); }, ItemKind::Text},
    {"effect-color", [](Item item, Value value) { item.Text.EffectColor = value.Color(); }, ItemKind::Text},
    {"color-codes", [](Item item, Value value) { item.Text.ColorCodes = value.Flag(); }, ItemKind::Text},
};

}  // namespace

// For an include, `item` already holds a copy of the included root, so whatever the element does
// not mention keeps the included value.
void ApplyAttributes(const XmlFile& file, pugi::xml_node element, ItemDesign& item) {
  const bool isInclude = std::string_view(element.name()) == "include";
  for (const auto attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    // `LayoutFiles::Include` has already used this attribute to choose the layout, and it has no
    // row in the table.
    if (isInclude && name == "file") {
      continue;
    }
    const auto* row = std::ranges::find(Attributes, name, &AttributeRow::Name);
    // A row without a kind falls back to the item's own and so matches. "radius" on an image
    // compares `Panel` with `Image` and fails. An include has the kind of the root it includes, so
    // one that brings in a text may set "font-size".
    if (row == std::end(Attributes) || row->OnlyFor.value_or(item.Kind) != item.Kind) {
      file.Fail(element, fmt::format("<{}> has no attribute \"{}\"", element.name(), name));
    }
    row->Apply(item, AttributeValue(file, element, attribute));
  }
}

}  // namespace host::ui
