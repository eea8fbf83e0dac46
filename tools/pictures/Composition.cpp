/*
 * Builds a shot from a picture file. Read takes the size and an optional level from the root, has
 * the shape reader walk the children, aims the camera and puts the instances together. The reader
 * passes elements to ReadElement, which adds cars, drivers, effects and the sky straight to
 * Result, while plain shapes gather in a list that becomes one mesh. Since Result collects all
 * this, a Composer serves for one file.
 */
#include "pictures/Composition.h"

#include <algorithm>

#include "host/scene/Attributes.h"
#include "host/scene/ModelLibrary.h"
#include "host/scene/Particles.h"
#include "host/scene/ShapeReader.h"
#include "host/system/Xml.h"
#include "host/world/level/Level.h"
#include "pictures/Subjects.h"

namespace pictures {
namespace {

using host::ShapeContext;
using host::ShapeReader;
using host::XmlFile;

constexpr float SmallestSide = 16;
constexpr float LargestSide = 2048;

class Composer {
 public:
  explicit Composer(const host::Assets& assets)
      : Data(assets),
        Models(assets),
        Reader(assets, [this](const XmlFile& file, pugi::xml_node node, const ShapeContext& outer,
                              host::Shapes&) { return ReadElement(file, node, outer); }) {}

  Shot Read(const std::string& path) {
    const XmlFile& file = Reader.Open(path);
    const auto root = file.Root();
    file.AllowOnly(root, {"size", "level", "transparent"});
    Result.Size = glm::clamp(host::ReadPair(file, root, "size", Result.Size), SmallestSide, LargestSide);
    Result.Transparent = file.Flag(root, "transparent");
    Shot backdrop;
    if (!root.attribute("level").empty()) {
      backdrop = LevelShot(host::ReadLevel(Data, file.Required(root, "level")), Models, Result.Size);
      Result.Scene = backdrop.Scene;
      // The level lends its sky, camera and the rest now, but its instances only at the end. While
      // Aim runs, Result thus holds neither them nor the mesh of shapes, just the cars, drivers
      // and effects of the picture.
      Result.Scene.Instances.clear();
    }

    host::Shapes shapes;
    Reader.ReadChildren(file, root, {}, shapes);
    // Without a camera element, a picture with a level keeps the camera of the level's shot. One
    // without a level is still aimed, with an empty node that yields the defaults.
    if (const auto camera = root.child("camera"); !camera.empty() || !root.attribute("level")) {
      Aim(file, camera);
    }
    auto& instances = Result.Scene.Instances;
    instances.push_back({host::BuildMesh(shapes)});
    instances.insert(instances.end(), backdrop.Scene.Instances.begin(), backdrop.Scene.Instances.end());
    return Result;
  }

 private:
  bool ReadElement(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer) {
    const std::string_view name = node.name();
    // Files count paints and outfits from 1 and the models from 0: `paint="3"` gives 2, and no
    // attribute gives 0.
    const auto variant = [&](const char* attribute) {
      return host::ReadCount(file, node, attribute, 1, 1, 99) - 1;
    };
    if (name == "car") {
      const auto place =
          ShapeReader::Enter(file, node, outer, {"name", "paint", "driver", "outfit"}).Transform;
      // A null driver stands for a car without one.
      const auto* driver = node.attribute("driver").empty()
                               ? nullptr
                               : &Models.GetDriver(file.Required(node, "driver"), variant("outfit"));
      AddCar(Result.Scene, Models.GetCar(file.Required(node, "name"), variant("paint")), driver, place);
    } else if (name == "driver") {
      const auto place = ShapeReader::Enter(file, node, outer, {"name", "outfit", "pose", "time"}).Transform;
      const auto pose =
          NamedPose(Models, node.attribute("pose").as_string("Stand"), file.Number(node, "time", 0));
      Models.GetDriver(file.Required(node, "name"), variant("outfit"))
          .AddTo(Result.Scene, host::PlaceBones(pose, place));
    } else if (name == "effect") {
      AddEffect(file, node, ShapeReader::Enter(file, node, outer, {"file", "time"}).Transform);
    } else if (name == "sky") {
      Result.Scene.Sky = host::ReadAtmosphere(file, node, outer.Colors, Result.Scene.Sky);
    } else {
      // The camera is accepted here but left to Read, which aims it after all children are in the
      // scene. False tells the reader that the element is unknown.
      return name == "camera";
    }
    return true;
  }

  void AddEffect(const XmlFile& file, pugi::xml_node node, const glm::mat4& place) {
    constexpr float step = 1.0F / 60;
    host::Particles particles(Result.Scene.Sprites.size());
    // The columns of the matrix give the emitter: the fourth is its position and the second its
    // upward axis, whose length is the scale.
    particles.Emit(Models.GetEffect(file.Required(node, "file")),
                   {.Position = place[3], .Direction = place[1], .Scale = glm::length(place[1])});
    // Plays the effect forward in steps of 1/60 s and rounds up: 0.11 s is 6.6 steps, so 7 are
    // made. A time of 0 makes none.
    for (float left = host::ReadBetween(file, node, "time", 0.2F, 0, 10); left > 0; left -= step) {
      particles.Update(step);
    }
    particles.AddTo(Result.Scene);
  }

  void Aim(const XmlFile& file, pugi::xml_node node) {
    file.AllowOnly(node, {"at", "look", "from", "fill", "fov", "shift"});
    const float fieldOfView = host::ReadBetween(file, node, "fov", 30, 1, 120);
    if (node.attribute("at").empty()) {
      Result.Scene.Camera.FieldOfView = fieldOfView;
      Result.Frame(host::ReadPair(file, node, "from", {0, 12}),
                   host::ReadPositive(file, node, "fill", 0.88F));
    } else {
      LookAt(Result, host::ReadVector(file, node, "at"), host::ReadVector(file, node, "look"), fieldOfView);
    }
    // Set last, so it applies to both ways of aiming.
    Result.Scene.Camera.Shift = host::ReadPair(file, node, "shift");
  }

  const host::Assets& Data;
  host::ModelLibrary Models;
  ShapeReader Reader;
  Shot Result;
};

}  // namespace

Shot ReadComposition(const host::Assets& assets, const std::string& path) {
  return Composer(assets).Read(path);
}

}  // namespace pictures
