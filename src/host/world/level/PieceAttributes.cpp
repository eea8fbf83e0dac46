/*
 * Turns the attributes of one piece into a `Piece`, refusing some bad values and clamping others.
 * `PieceKindOf` recognises the tag, `EnterPiece` lists the attributes that belong to the kind and
 * gives the context for its children, and `ReadPieceAttributes` then reads the values, using the
 * transform of that context as the frame. Except for coins it reads the same attributes whatever
 * the kind, so fields that do not concern a piece simply hold their defaults.
 */
#include "host/world/level/PieceAttributes.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <string_view>
#include <utility>

#include "host/scene/Attributes.h"
#include "host/scene/Placements.h"
#include "host/scene/ShapeReader.h"
#include "host/system/Xml.h"

namespace host {
namespace {

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

constexpr float MaxSpeed = 2000;
constexpr float SmallestVolume = 1e-6F;
constexpr int MaxScoreType = 1000;

// Words must match exactly, capitals included; one that is not in the list fails with the
// attribute and tag named.
template <class T>
T ReadChoice(const XmlFile& file, pugi::xml_node node, const char* attribute, T absent, Choices<T> choices) {
  // pugixml gives an empty text for a missing attribute, so an empty one counts as absent too.
  const std::string_view word = node.attribute(attribute).value();
  if (word.empty()) {
    return absent;
  }
  for (const auto& [name, value] : choices) {
    if (name == word) {
      return value;
    }
  }
  file.Fail(node, fmt::format(R"("{}" of a <{}> cannot be "{}")", attribute, node.name(), word));
}

/// A velocity or an acceleration: turned and mirrored with the piece, but not scaled.
std::optional<glm::vec3> ReadPush(const XmlFile& file, pugi::xml_node node, const char* attribute,
                                  const glm::mat4& frame) {
  const auto numbers = file.Numbers(node, attribute);
  if (numbers.empty()) {
    return std::nullopt;
  }
  // A single number pushes along the piece's own y axis: "300" means (0, 300, 0).
  glm::vec3 push = numbers.size() == 1 ? glm::vec3(0, numbers[0], 0) : ReadVector(file, node, attribute);
  if (glm::length(push) > MaxSpeed) {
    file.Fail(node, fmt::format("\"{}\" is at most {} strong", attribute, MaxSpeed));
  }
  // A push of zero counts as none, so a push that is present has a direction.
  if (glm::length(push) == 0) {
    return std::nullopt;
  }
  // The mirroring is put in by hand, on x and before the turn, because the axes below carry only
  // the turn: (5, 0, 0) in a mirrored but unturned frame becomes (-5, 0, 0).
  push.x *= IsMirrored(frame) ? -1.F : 1.F;
  return glm::mat3(Unscaled(frame)) * push;
}

// Props have their own words and react to being toppled unless told otherwise; "rest", "car" and
// "prop" are refused for them. Other kinds default to a touch.
Trigger ReadTrigger(const XmlFile& file, pugi::xml_node node, PieceKind kind) {
  if (kind == PieceKind::Prop) {
    return ReadChoice(file, node, "when", Trigger::Topple,
                      {{"topple", Trigger::Topple}, {"touch", Trigger::Touch}});
  }
  return ReadChoice(
      file, node, "when", Trigger::Touch,
      {{"touch", Trigger::Touch}, {"rest", Trigger::Rest}, {"car", Trigger::Car}, {"prop", Trigger::Prop}});
}

Reaction ReadReaction(const XmlFile& file, pugi::xml_node node, PieceKind kind, const glm::mat4& frame) {
  // Read ahead of the rest because the score type depends on it: points without a "score" get type
  // 1, and neither gives 0. Too strong an "explode" is clamped to `MaxSpeed`, whereas too strong a
  // push is refused.
  const float points = file.Number(node, "points", 0);
  return {
      .When = ReadTrigger(file, node, kind),
      .ScoreType = ReadCount(file, node, "score", points != 0 ? 1 : 0, 0, MaxScoreType),
      .Points = points,
      .Group = node.attribute("group").value(),
      .Explode = std::clamp(file.Number(node, "explode", 0), 0.F, MaxSpeed),
      .BlastRadius = ReadPositive(file, node, "blast", 150),
      .Holds =
          ReadChoice(file, node, "hold", Grip::None, {{"stick", Grip::Stick}, {"swallow", Grip::Swallow}}),
      .Vanishes = file.Flag(node, "vanish"),
      .Camera = node.attribute("camera").value(),
      .Fails = file.Flag(node, "fail"),
      .Starts = node.attribute("start").value(),
      .Bounce = ReadPush(file, node, "bounce", frame),
      .Boost = ReadPush(file, node, "boost", frame),
      .Launch = ReadPush(file, node, "launch", frame),
      .Sound = node.attribute("sound").value(),
      .Effect = node.attribute("fx").value(),
      .Wind = ReadPush(file, node, "wind", frame).value_or(glm::vec3(0)),
      .Drag = std::max(file.Number(node, "drag", 0), 0.F),
  };
}

Motion ReadMotion(const XmlFile& file, pugi::xml_node node) {
  Motion motion{
      .Loop = ReadChoice(file, node, "loop", PathLoop::Back,
                         {{"back", PathLoop::Back},
                          {"circuit", PathLoop::Circuit},
                          {"repeat", PathLoop::Repeat},
                          {"once", PathLoop::Once}}),
      .Spin = ReadVector(file, node, "spin"),
      .Swing = ReadVector(file, node, "swing"),
      .Period = ReadPositive(file, node, "period", 4),
      .Phase = file.Number(node, "phase", 0),
  };
  // Six numbers make two points. A missing "path" makes none, and the mover then stays in place,
  // though it may still spin or swing.
  const auto numbers = file.Numbers(node, "path");
  if (numbers.size() % 3 != 0) {
    file.Fail(node, "\"path\" needs three numbers for each point");
  }
  for (std::size_t index = 0; index < numbers.size(); index += 3) {
    motion.Path.emplace_back(numbers[index], numbers[index + 1], numbers[index + 2]);
  }
  return motion;
}

// The value picks both the score type and the usual points, but "points" can override the latter:
// a coin of value 2 with 35 points still scores as an `OrangeCoin`. Its trigger stays at the
// default, a touch.
Reaction ReadCoin(const XmlFile& file, pugi::xml_node node) {
  struct Worth {
    int Type;
    float Points;
  };
  const Worth yellow{score_type::YellowCoin, 10};
  const Worth worth =
      ReadChoice(file, node, "value", yellow,
                 {{"1", yellow}, {"2", {score_type::OrangeCoin, 20}}, {"5", {score_type::RedCoin, 50}}});
  const float points = file.Number(node, "points", worth.Points);
  // Also refuses fractions below one, such as 0.5.
  if (points < 1) {
    file.Fail(node, "a coin is worth at least a point");
  }
  return {.ScoreType = worth.Type, .Points = points, .Vanishes = true};
}

// Joins the attributes shared by every kind but the coin with the kind's own, so a new reaction
// attribute has to be added here as well as in `ReadReaction`.
template <class... Names>
ShapeContext EnterReacting(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer,
                           Names... own) {
  return ShapeReader::Enter(file, node, outer,
                            {"score", "points", "group", "explode", "blast", "hold", "vanish", "camera",
                             "fail", "start", "bounce", "boost", "launch", "sound", "fx", own...});
}

}  // namespace

// Empty for a tag that is no piece, which `ReadElement` relies on to tell pieces from the level's
// other elements.
std::optional<PieceKind> PieceKindOf(pugi::xml_node node) {
  for (const auto& [name, kind] : Choices<PieceKind>{{"piece", PieceKind::Fixed},
                                                     {"prop", PieceKind::Prop},
                                                     {"mover", PieceKind::Mover},
                                                     {"zone", PieceKind::Zone},
                                                     {"coin", PieceKind::Coin}}) {
    if (name == node.name()) {
      return kind;
    }
  }
  return std::nullopt;
}

// A kind without a case of its own is treated as a fixed piece by the last return.
ShapeContext EnterPiece(const XmlFile& file, pugi::xml_node node, PieceKind kind, const ShapeContext& outer) {
  switch (kind) {
    case PieceKind::Prop:
      return EnterReacting(file, node, outer, "friction", "bounciness", "when", "mass", "float");
    case PieceKind::Mover:
      return EnterReacting(file, node, outer, "friction", "bounciness", "name", "wait", "path", "loop",
                           "spin", "swing", "period", "phase");
    case PieceKind::Zone:
      return EnterReacting(file, node, outer, "when", "size", "form", "wind", "drag");
    case PieceKind::Coin:
      return ShapeReader::Enter(file, node, outer, {"value", "points"});
    case PieceKind::Fixed:
      break;
  }
  return EnterReacting(file, node, outer, "friction", "bounciness");
}

Piece ReadPieceAttributes(const XmlFile& file, pugi::xml_node node, PieceKind kind, const glm::mat4& frame) {
  // The determinant is the volume that a unit cube takes up in the frame. A scale of 0.005 on each
  // axis gives 1.25e-7 and is refused; the absolute value lets mirrored frames through.
  if (std::abs(glm::determinant(frame)) < SmallestVolume) {
    file.Fail(node, fmt::format("the <{}> is scaled to nothing", node.name()));
  }
  // A coin takes no "size", so it leaves before the frame is scaled.
  if (kind == PieceKind::Coin) {
    return {.Kind = kind, .Frame = frame, .Reacts = ReadCoin(file, node)};
  }
  // A zone spans -0.5 to 0.5 in its frame, so the usual size makes it 100 across before any outer
  // scale. For other kinds a size of 1 leaves the frame as it is.
  const glm::vec3 size = ReadVector(file, node, "size", glm::vec3(kind == PieceKind::Zone ? 100 : 1));
  if (std::min({size.x, size.y, size.z}) <= 0) {
    file.Fail(node, "\"size\" must be above 0");
  }
  const Feel usual;
  // Friction has no upper limit, while bounciness is kept from 0 to 1. The reaction gets the frame
  // without the size, which does not matter to its pushes, as they ignore scale.
  return {
      .Kind = kind,
      .Name = node.attribute("name").value(),
      .Frame = glm::scale(frame, size),
      .Surface = {.Friction = std::max(file.Number(node, "friction", usual.Friction), 0.F),
                  .Bounciness = std::clamp(file.Number(node, "bounciness", usual.Bounciness), 0.F, 1.F)},
      .Reacts = ReadReaction(file, node, kind, frame),
      .Mass = ReadPositive(file, node, "mass", 20),
      .Floats = file.Flag(node, "float"),
      .Moves = ReadMotion(file, node),
      .Waits = file.Flag(node, "wait"),
      .Form = ReadChoice(file, node, "form", ZoneForm::Box,
                         {{"box", ZoneForm::Box}, {"ball", ZoneForm::Ball}, {"disc", ZoneForm::Disc}}),
  };
}

}  // namespace host
