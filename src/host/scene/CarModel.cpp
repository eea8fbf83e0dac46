/*
 * Builds a car from a model file and puts it into a scene. ShapeReader walks the file and offers
 * elements to ReadFitting, which takes the wheels, seat, exhausts and chassis; the remaining
 * shapes form the body. Results gather in the reader's own fields, so each car needs a new
 * CarReader. Wheels get meshes of their own, which lets AddTo steer them apart from the body.
 */
#include "host/scene/CarModel.h"

#include <glm/ext/matrix_transform.hpp>

#include <optional>

#include "host/scene/Attributes.h"
#include "host/scene/Placements.h"
#include "host/scene/Scene.h"
#include "host/scene/ShapeReader.h"
#include "host/system/Xml.h"

namespace host {
namespace {

constexpr std::size_t FewestWheels = 3;
constexpr std::size_t MostWheels = 12;

class CarReader {
 public:
  // The callback holds `this`, so a CarReader must not be copied or moved.
  explicit CarReader(const Assets& assets)
      : Reader(assets, [this](const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes&) {
          return ReadFitting(file, node, outer);
        }) {}

  CarModel Read(const std::string& path, int paint) {
    Shapes body;
    // Paints count from 0 here, but ReadModel is given one more: paint 0 is passed as 1.
    Car.PaintCount = Reader.ReadModel(path, paint + 1, body);
    // These limits appear again as plain text in the message below; change both together.
    if (Car.Wheels.size() < FewestWheels || Car.Wheels.size() > MostWheels || !Seat ||
        Car.Chassis.IsEmpty()) {
      const XmlFile& file = Reader.Open(path);
      file.Fail(file.Root(), "a car needs a <seat>, a <chassis> and from 3 to 12 of <wheel>");
    }
    Car.Body = BuildMesh(body);
    Car.Seat = *Seat;
    return Car;
  }

 private:
  bool ReadFitting(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer) {
    const std::string_view name = node.name();
    if (name == "wheel") {
      ReadWheel(file, node, ShapeReader::Enter(file, node, outer));
    } else if (name == "seat") {
      file.AllowOnly(node, {"at", "only", "except"});
      // Only the position is kept, without turn or scale. A later seat replaces an earlier one.
      Seat = glm::translate(glm::mat4(1), Origin(ShapeReader::Enter(file, node, outer)));
    } else if (name == "exhaust") {
      Car.Exhausts.push_back(Origin(ShapeReader::Enter(file, node, outer)));
    } else if (name == "chassis") {
      file.AllowOnly(node, {"at", "size"});
      const auto transform = ShapeReader::Enter(file, node, outer, {"size"}).Transform;
      // Two opposite corners around the element's origin: a size of (2, 1, 4) at (0, 1, 0) spans
      // (-1, 0.5, -2) to (1, 1.5, 2). Further chassis elements widen the same box.
      for (const float side : {-0.5F, 0.5F}) {
        Car.Chassis.Add(transform * glm::vec4(ReadSize(file, node, "size") * side, 1));
      }
    } else {
      return false;
    }
    return true;
  }

  void ReadWheel(const XmlFile& file, pugi::xml_node node, ShapeContext context) {
    const glm::vec3 center = Origin(context);
    if (center.y < 1) {
      file.Fail(node, "the height of a wheel's centre is its radius, and must be at least 1");
    }
    // Drops the position but keeps turn, scale and mirroring, so the mesh lies around the wheel's
    // centre. The centre must be taken before this.
    context.Transform[3] = {0, 0, 0, 1};
    Shapes shapes;
    Reader.ReadChildren(file, node, context, shapes);
    // The car stands on y = 0, so a centre at (40, 17, 60) means a radius of 17, and its z above 0
    // makes the wheel steer.
    Car.Wheels.push_back(
        {.Geometry = BuildMesh(shapes), .Center = center, .Radius = center.y, .Steers = center.z > 0});
  }

  static glm::vec3 Origin(const ShapeContext& context) { return context.Transform[3]; }

  ShapeReader Reader;
  CarModel Car;
  std::optional<glm::mat4> Seat;
};

}  // namespace

void CarModel::AddTo(Scene& scene, const glm::mat4& placement, float steerDegrees) const {
  scene.Instances.push_back({Body, placement});
  for (const CarWheel& wheel : Wheels) {
    const auto turned = RotationFromDegrees({0, wheel.Steers ? steerDegrees : 0, 0});
    // The wheel turns around its own centre first, then moves to its place on the car, then goes
    // with the car.
    scene.Instances.push_back({wheel.Geometry, glm::translate(placement, wheel.Center) * turned});
  }
}

CarModel ReadCarModel(const Assets& assets, const std::string& path, int paint) {
  return CarReader(assets).Read(path, paint);
}

}  // namespace host
