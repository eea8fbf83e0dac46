#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/ShapeReader.h"
#include "host/world/level/Level.h"
#include "host/world/level/Prefabs.h"

namespace host {

/// Reads the elements that a level has beyond those of a model, at any depth: prefabs, copies, pieces,
/// cameras and the target. Everything here throws `DataError`.
class LevelElements {
 public:
  /// Adds to `level`, whose runway and gravity must be read before any element is.
  LevelElements(const Assets& assets, Level& level);
  LevelElements(const LevelElements&) = delete;

  /// A reader of shapes that knows these elements too.
  [[nodiscard]] ShapeReader& GetReader() { return Reader; }
  /// Names the `<level>`, whose own theme, sky, runway, eject and bounds are passed over.
  void SetRoot(pugi::xml_node root) { Root = root; }
  /// After the last element: refuses a camera or a mover that a piece calls for and the level lacks.
  void CheckNames() const;

 private:
  struct Element {
    const XmlFile& File;
    pugi::xml_node Node;
    const ShapeContext& Outer;
    Shapes& Out;

    [[nodiscard]] ShapeContext Enter(std::initializer_list<std::string_view> own = {}) const {
      return ShapeReader::Enter(File, Node, Outer, own);
    }
  };

  bool ReadElement(const Element& element);
  void AddPrefab(const Element& element);
  void AddCopies(const Element& element, ShapeContext context, const std::vector<glm::mat4>& placements);
  void AddRow(const Element& element);
  void AddFlight(const Element& element);
  const Runway& Track(const Element& element) const;
  /// With "sides", the copies stand on both edges of the deck, the right one mirrored.
  void AddOnDeck(const Element& element, ShapeContext context, const std::vector<float>& places);
  void AddAlong(const Element& element);
  void AddAtStart(const Element& element);
  void AddAtLip(const Element& element);
  /// A name that begins with a small letter belongs to one copy of the prefab that it is written in.
  [[nodiscard]] std::string Scoped(const std::string& name) const;
  void AddPiece(const Element& element, PieceKind kind);
  void CheckNamesLater(const XmlFile& file, pugi::xml_node node, const Reaction& reaction);
  void AddCamera(const Element& element);
  void AddMatrix(const Element& element);
  void SetTarget(const Element& element);

  const Assets& Data;
  Level& Result;
  pugi::xml_node Root;
  Prefabs Library;
  ShapeReader Reader;
  std::vector<std::function<void()>> Checks;
  std::optional<std::size_t> Carrier;
  int PrefabCopy = 0;
  int PrefabCopies = 0;
  int Elements = 0;
  int Nesting = 0;
};

}  // namespace host
