/*
 * Reads model files into a flat list of shapes. ReadChildren walks an element's children and Read
 * sends each one to a structural method, to ReadPrimitive or to the extension; the structural
 * methods call ReadChildren again. A ShapeContext passed down by value carries the transform,
 * surface, colours, variant and seed, so changes stay within their branch. Work and Depth are
 * shared by the whole walk and stop files that multiply or nest too far.
 */
#include "host/scene/ShapeReader.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/scene/Attributes.h"
#include "host/scene/Dice.h"
#include "host/scene/Placements.h"
#include "host/scene/Primitives.h"
#include "host/system/Assets.h"
#include "host/system/Names.h"
#include "host/system/Xml.h"

namespace host {
namespace {

/// Counted in elements, faces and convex pieces: several times what the largest level needs.
constexpr std::size_t MostWork = 600'000;
constexpr std::size_t CharactersPerWork = 256;
constexpr int MostDepth = 64;
constexpr int MostCopies = 5000;
constexpr int MostVariants = 99;

constexpr std::string_view CommonAttributes[] = {"at",    "rot",    "scale", "color",
                                                 "solid", "shadow", "only",  "except"};

// An element without "only" belongs to every variant, and "except" wins if both list the same one.
bool IsInVariant(const XmlFile& file, pugi::xml_node node, int variant) {
  const auto lists = [&](const char* attribute) {
    return std::ranges::count(file.Numbers(node, attribute), static_cast<float>(variant)) > 0;
  };
  return (!node.attribute("only") || lists("only")) && !lists("except");
}

// Long attributes cost extra, since each copy of an element reads them again: 600 characters make
// 3 units.
std::size_t WorkOfReading(pugi::xml_node node) {
  std::size_t characters = 0;
  for (const auto attribute : node.attributes()) {
    characters += std::strlen(attribute.name()) + std::strlen(attribute.value());
  }
  return 1 + characters / CharactersPerWork;
}

// The columns are the three axes and the position, so this limits scale as well as distance. The
// negated comparison also rejects NaN.
void CheckReach(const XmlFile& file, pugi::xml_node node, const glm::mat4& transform) {
  for (int column = 0; column < 4; ++column) {
    if (!(glm::length(transform[column]) < FarthestReach)) {
      file.Fail(node, fmt::format("<{}> reaches too far", node.name()));
    }
  }
}

/// The colours that copies take in turn: those in "colors", or else the inherited one.
std::vector<Material> ReadCopyColors(const XmlFile& file, pugi::xml_node node, const ShapeContext& context) {
  std::vector<Material> colors;
  for (std::string_view rest = node.attribute("colors").value(); !rest.empty();) {
    const auto text = rest.substr(0, rest.find(','));
    const auto color = context.Colors.Parse(text);
    if (!color) {
      file.Fail(node, fmt::format("\"{}\" is no colour", text));
    }
    colors.push_back(*color);
    // The last colour has no comma after it, hence the limit. A comma at the very end is harmless,
    // but an empty entry between two commas fails as no colour.
    rest.remove_prefix(std::min(text.size() + 1, rest.size()));
  }
  // The result is never empty, so callers can take an index modulo its size.
  return colors.empty() ? std::vector{context.Surface} : colors;
}

/// A point of the area that is outside the clearing in its middle.
glm::vec3 PickSpot(Dice& dice, const glm::vec3& area, const glm::vec2& clearing) {
  constexpr int attempts = 100;
  glm::vec3 spot;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    spot = dice.InBox(area);
    // Being beyond the clearing in either x or z is enough; height does not matter.
    if (2 * std::abs(spot.x) >= clearing.x || 2 * std::abs(spot.z) >= clearing.y) {
      return spot;
    }
  }
  // The clearing may cover the whole area, so after the last attempt the spot moves to the
  // clearing's edge on its own side: for a width of 10, to x = 5 or -5.
  return {std::copysign(clearing.x / 2, spot.x), spot.y, spot.z};
}

}  // namespace

ShapeReader::ShapeReader(const Assets& assets, Extension extension)
    : Data(assets), Extend(std::move(extension)) {}

ShapeReader::~ShapeReader() = default;

// Parses a file on first use and keeps it under its folded path, so repeated includes share one
// document.
const XmlFile& ShapeReader::Open(const std::string& path) {
  auto& file = Files[FoldedPath(path)];
  if (!file) {
    file = OpenDataFile(Data, path);
  }
  return *file;
}

// The context is a copy: a palette here colours later siblings and what is inside them, but not
// the elements around the parent. It is returned so that Include can pass the colours on.
ShapeContext ShapeReader::ReadChildren(const XmlFile& file, pugi::xml_node parent, ShapeContext context,
                                       Shapes& out) {
  // Charged even when there are no children, so nested repeats with nothing in them still use up
  // the budget.
  Spend(file, parent, 1);
  if (++Depth > MostDepth) {
    file.Fail(parent, "nested too deeply; does a file include itself?");
  }
  for (const auto node : parent.children()) {
    if (node.type() != pugi::node_element) {
      file.Fail(node, "stray text");
    }
    // Charged before the variant check, because skipped elements take time to read too.
    Spend(file, node, WorkOfReading(node));
    if (!IsInVariant(file, node, context.Variant)) {
      continue;
    }
    if (std::string_view(node.name()) == "palette") {
      context.Colors.Define(file, node);
    } else {
      Read(file, node, context, out);
    }
  }
  --Depth;
  return context;
}

int ShapeReader::ReadModel(const std::string& path, int variant, Shapes& out) {
  const XmlFile& file = Open(path);
  file.AllowOnly(file.Root(), {"variants"});
  const int count = ReadCount(file, file.Root(), "variants", 1, 1, MostVariants);
  // A variant the file does not have falls back to the first: 5 of 3 becomes 1.
  ReadChildren(file, file.Root(), {.Variant = variant >= 1 && variant <= count ? variant : 1}, out);
  return count;
}

// Rejects unknown attributes, so a misspelt one fails instead of being ignored, and then derives
// the context.
ShapeContext ShapeReader::Enter(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer,
                                std::initializer_list<std::string_view> own) {
  for (const auto attribute : node.attributes()) {
    if (std::ranges::count(CommonAttributes, attribute.name()) + std::ranges::count(own, attribute.name()) ==
        0) {
      file.Fail(node, fmt::format("<{}> has no attribute \"{}\"", node.name(), attribute.name()));
    }
  }
  return Inside(file, node, outer);
}

ShapeContext ShapeReader::Inside(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer) {
  ShapeContext context = outer;
  // Multiplied on the right, so the element's placement is relative to the one around it.
  context.Transform *= ReadPlacement(file, node);
  context.Surface = outer.Colors.Read(file, node, "color", outer.Surface);
  context.Solid = file.Flag(node, "solid", outer.Solid);
  context.CastsShadow = file.Flag(node, "shadow", outer.CastsShadow);
  CheckReach(file, node, context.Transform);
  return context;
}

void ShapeReader::Read(const XmlFile& file, pugi::xml_node node, const ShapeContext& context, Shapes& out) {
  const std::string_view name = node.name();
  if (name == "group") {
    ReadChildren(file, node, Enter(file, node, context), out);
  } else if (name == "mirror") {
    Mirror(file, node, context, out);
  } else if (name == "repeat") {
    Repeat(file, node, context, out);
  } else if (name == "scatter") {
    Scatter(file, node, context, out);
  } else if (name == "include") {
    // Primitives are tried before the extension, which therefore cannot replace one. An element
    // that nobody takes is an error.
    Include(file, node, context, out);
  } else if (auto shape = ReadPrimitive(file, node, context)) {
    Spend(file, node, shape->Faces.size() + shape->Pieces.size());
    out.push_back(std::move(*shape));
  } else if (!Extend || !Extend(file, node, context, out)) {
    file.Fail(node, fmt::format("<{}> is not known here", name));
  }
}

// Reads the children twice, once as they are and once reflected. Both passes have the same seed,
// so random rocks match their reflections.
void ShapeReader::Mirror(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out) {
  ShapeContext context = Enter(file, node, outer, {"axis"});
  ReadChildren(file, node, context, out);
  // Negating one column flips that axis in the element's own space, so the mirror plane follows
  // the element's placement and rotation.
  context.Transform[static_cast<int>(ReadChoice(file, node, "axis", {"x", "y", "z"}))] *= -1.0F;
  ReadChildren(file, node, context, out);
}

void ShapeReader::Repeat(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out) {
  ShapeContext context = Enter(file, node, outer, {"count", "step", "turn", "grow", "colors"});
  const int count = ReadCount(file, node, "count", 0, 1, MostCopies);
  const auto colors = ReadCopyColors(file, node, context);
  const auto moved = glm::translate(glm::mat4(1), ReadVector(file, node, "step"));
  // Each copy's transform builds on the one before, so the step follows the turns and growth so
  // far. With a step of 10 along x and a turn of 90 degrees about y, the copies stand at (0, 0,
  // 0), (10, 0, 0) and (10, 0, -10).
  const auto next = glm::scale(moved * RotationFromDegrees(ReadVector(file, node, "turn")),
                               ReadVector(file, node, "grow", glm::vec3(1)));
  Dice dice(outer.Seed);
  for (int copy = 0; copy < count; ++copy) {
    context.Surface = colors[copy % colors.size()];
    // Each copy gets its own seed, so random shapes inside differ from copy to copy.
    context.Seed = dice.Next();
    ReadChildren(file, node, context, out);
    context.Transform *= next;
  }
}

void ShapeReader::Scatter(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out) {
  const ShapeContext field =
      Enter(file, node, outer, {"count", "area", "clear", "turn", "grow", "colors", "seed"});
  const int count = ReadCount(file, node, "count", 0, 1, MostCopies);
  const auto colors = ReadCopyColors(file, node, field);
  const auto area = ReadVector(file, node, "area");
  const auto clearing = ReadPair(file, node, "clear");
  const auto turn = ReadVector(file, node, "turn", {0, 360, 0});
  const auto grow = ReadPair(file, node, "grow", glm::vec2(1));
  Dice dice(outer.Seed + ReadCount(file, node, "seed", 0, 0, MostSeeds));
  // Copies are independent: each starts from the field's own context, unlike in Repeat. All draws
  // come from one sequence, so changing their order or number would rearrange every existing
  // scatter.
  for (int copy = 0; copy < count; ++copy) {
    ShapeContext context = field;
    context.Transform = glm::translate(context.Transform, PickSpot(dice, area, clearing));
    context.Transform *= RotationFromDegrees(dice.InBox(turn));
    context.Transform = glm::scale(context.Transform, glm::vec3(dice.Between(grow)));
    // Drawn at random here, not taken in turn as in Repeat.
    context.Surface = colors[dice.Next() % colors.size()];
    context.Seed = dice.Next();
    ReadChildren(file, node, context, out);
  }
}

void ShapeReader::Include(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out) {
  const std::string path = file.Required(node, "file");
  // Checked here so that the error points at the including element. A file that is already open
  // needs no second look.
  if (!Files.contains(FoldedPath(path)) && !Data.Exists(path)) {
    file.Fail(node, fmt::format("there is no file \"{}\"", path));
  }
  // The element's own children come first, since a palette among them supplies colours to the
  // included file. Sealing then keeps that file from changing them. The variant is set afterwards,
  // so these children are still chosen by the outer one.
  ShapeContext context = ReadChildren(file, node, Enter(file, node, outer, {"file", "variant"}), out);
  context.Colors = context.Colors.Sealed();
  context.Variant = ReadCount(file, node, "variant", context.Variant, 1, MostVariants);
  const XmlFile& included = Open(path);
  // A file that includes itself ends at the depth limit in ReadChildren.
  ReadChildren(included, included.Root(), context, out);
}

// The total grows with each copy and include, not with the size of the file, so a short file with
// nested repeats can reach the limit.
void ShapeReader::Spend(const XmlFile& file, pugi::xml_node node, std::size_t work) {
  Work += work;
  if (Work > MostWork) {
    file.Fail(node, "too many shapes");
  }
}

// Reads and parses on every call; ShapeReader::Open is what keeps the result.
std::unique_ptr<XmlFile> OpenDataFile(const Assets& assets, const std::string& path) {
  auto text = assets.Read(path);
  if (!text) {
    throw DataError(fmt::format("{}:1: there is no such file", path));
  }
  return std::make_unique<XmlFile>(path, std::move(*text));
}

}  // namespace host
