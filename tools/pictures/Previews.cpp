/*
 * Draws previews as sheets of cells: a method builds a `Shot` for each cell, the studio draws it
 * with a caption, and `Sheet` arranges the cells in columns. Order matters, because `Shot::Frame`
 * measures what the scene holds at that moment. What should set the size of the picture goes in
 * before it, and what should merely be visible goes in after it. Triangle counts are likewise
 * taken before anything is added for show.
 */
#include "pictures/Previews.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

#include "host/world/level/Level.h"
#include "pictures/Composition.h"
#include "pictures/Subjects.h"

namespace pictures {
namespace {

constexpr std::string_view SampleCar = "WreckonCar03";
constexpr std::string_view SampleDriver = "Player10";
constexpr glm::ivec2 CarCell{400, 240};
constexpr glm::ivec2 DriverCell{240, 280};
constexpr glm::ivec2 StuntCell{320, 180};
constexpr glm::ivec2 ViewCell{768, 432};
/// A driver would dwarf a thing of a smaller radius.
constexpr float SmallestBesideDriver = 5;

// In `Driver` the name is both the caption and the animation that `NamedPose` loads, so there it
// can't be reworded freely.
struct Side {
  std::string_view Name;
  glm::vec2 Angles;
};

std::size_t TriangleCount(const host::Scene& scene) {
  std::size_t indices = 0;
  for (const auto& instance : scene.Instances) {
    indices += instance.Geometry->Indices.size();
  }
  return indices / 3;
}

/// Frames a level's runway, pieces and target, without the scenery that reaches to the horizon.
void FrameCourse(Shot& shot, const host::Level& level, glm::vec2 angles, float fromZ) {
  // A shape counts only if all of it lies at `fromZ` or beyond: with -300, a slab from -400 to
  // -200 is left out whole.
  host::Shapes course;
  const auto add = [&](const host::Shapes& shapes) {
    std::ranges::copy_if(shapes, std::back_inserter(course),
                         [&](const host::Shape& shape) { return host::BoundsOf(shape).Min.z >= fromZ; });
  };
  const glm::vec3 reach(level.TargetRadius);
  // Three corners of the box around the target and, below, the origin of each piece go in as one
  // face. It is no real surface, but framing reads only its vertices.
  host::Polygon spots{level.Target - reach, level.Target + reach, level.Target + reach * glm::vec3(1, -1, 1)};
  add(level.Deck);
  for (const auto& piece : level.Pieces) {
    add(piece.Body);
    spots.emplace_back(piece.Frame[3]);
  }
  std::erase_if(spots, [&](const glm::vec3& spot) { return spot.z < fromZ; });
  course.push_back({.Faces = {spots}});

  // The real instances are set aside while a mesh of the course stands in for them. The new camera
  // comes before `Frame`, which reads its field of view. Afterwards the whole level is put back,
  // so only the camera and the shadows have changed.
  auto everything = std::exchange(shot.Scene.Instances, {{host::BuildMesh(course)}});
  shot.Scene.Camera = {.FieldOfView = 45, .Near = 40};
  shot.Frame(angles, 0.9F);
  shot.Scene.Instances = std::move(everything);
}

}  // namespace

Image Previews::Car(const std::string& name) {
  constexpr Side sides[] = {
      {"front", CarAngles}, {"side", {90, 2}}, {"back", {145, 22}}, {"chase", {180, 16}}};
  std::vector<Image> cells;
  for (int paint = 0; paint < Models.GetCar(name, 0).PaintCount; ++paint) {
    const auto& car = Models.GetCar(name, paint);
    // The count comes from a shot without the driver, so it covers the car alone.
    const auto title =
        fmt::format("paint {}: {} triangles", paint + 1, TriangleCount(CarShot(car, nullptr, CarCell).Scene));
    for (const Side& side : sides) {
      const Shot shot = CarShot(car, &Models.GetDriver(SampleDriver, 0), CarCell, side.Angles);
      cells.push_back(Camera.Draw(shot, &side == sides ? title : side.Name));
    }
  }
  return Sheet(cells, std::size(sides));
}

Image Previews::Driver(const std::string& name) {
  constexpr Side poses[] = {
      {"Wave", DriverAngles}, {"Stand", {-70, 5}}, {"Cheer", {160, 12}}, {"Fly", {40, 15}}};
  std::vector<Image> cells;
  for (int outfit = 0; outfit < Models.GetDriver(name, 0).OutfitCount; ++outfit) {
    const auto& driver = Models.GetDriver(name, outfit);
    for (const Side& pose : poses) {
      const Shot shot = DriverShot(driver, NamedPose(Models, pose.Name), DriverCell, pose.Angles);
      const auto title = fmt::format("{}: {} triangles", outfit + 1, TriangleCount(shot.Scene));
      cells.push_back(Camera.Draw(shot, &pose == poses ? title : pose.Name));
    }
    Shot seated = DriverShot(driver, host::SeatedPose(), DriverCell, {50, 15});
    const auto& car = Models.GetCar(SampleCar, 0);
    // The driver is already framed, so the car doesn't widen the picture. The driver sits at the
    // origin, so the car moves by the negative of its seat's position: a seat at (0, 3, -1) shifts
    // it by (0, -3, 1).
    car.AddTo(seated.Scene, glm::translate(glm::mat4(1), -glm::vec3(car.Seat[3])));
    cells.push_back(Camera.Draw(seated, "seated"));
  }
  return Sheet(cells, std::size(poses) + 1);
}

Image Previews::Model(const std::string& path) {
  return FromFourSides({.Scene = {.Instances = {{Models.GetMesh(path)}}}, .Transparent = true}, {});
}

Image Previews::Exhibit(const std::string& level) {
  host::Level plan = host::ReadLevel(Data, level);
  // The partition moves shapes of more than one face to the front and returns the others, which
  // are taken for the floor. Their mesh has to be built before the erase, since `floor` points
  // into the same vector.
  const auto floor = std::ranges::stable_partition(
      plan.Scenery, [](const host::Shape& shape) { return shape.Faces.size() > 1; });
  const host::MeshInstance backdrop{host::BuildMesh({floor.begin(), floor.end()})};
  plan.Scenery.erase(floor.begin(), floor.end());
  return FromFourSides(LevelShot(plan, Models, ViewCell), {&backdrop, 1});
}

Image Previews::FromFourSides(Shot shot, std::span<const host::MeshInstance> backdrop) {
  constexpr Side sides[] = {{"from the runway", {155, 16}},
                            {"from its left", {90, 6}},
                            {"from behind", {-30, 20}},
                            {"from above", {180, 80}}};
  host::Bounds bounds;
  for (const auto& instance : shot.Scene.Instances) {
    bounds.Add(instance.Geometry->Extent);
  }
  if (bounds.IsEmpty()) {
    bounds.Add(glm::vec3(0));
  }
  const glm::vec3 size = bounds.Size();
  const auto title = fmt::format("{:.0f} x {:.0f} x {:.0f}: {} triangles", size.x, size.y, size.z,
                                 TriangleCount(shot.Scene));
  if (bounds.Radius() >= SmallestBesideDriver) {
    const auto beside = glm::translate(glm::mat4(1), {bounds.Max.x + 8, 0, bounds.Min.z});
    Models.GetDriver(SampleDriver, 0).AddTo(shot.Scene, host::PlaceBones({}, beside));
  }
  // The near plane grows with the subject: a radius of 20 gives 5, while 0.2 would give 0.05 and
  // is held at 0.1.
  shot.Scene.Camera = {.FieldOfView = 35, .Near = std::max(bounds.Radius() / 4, 0.1F)};

  std::vector<Image> cells;
  for (const Side& side : sides) {
    // Each side starts from a fresh copy, so a backdrop added for one view can't enter the framing
    // of the next.
    Shot view = shot;
    view.Frame(side.Angles, 0.9F);
    view.Scene.Instances.insert(view.Scene.Instances.end(), backdrop.begin(), backdrop.end());
    cells.push_back(Camera.Draw(view, &side == sides ? title : side.Name));
  }
  return Sheet(cells, 2);
}

Image Previews::Level(const std::string& name) {
  constexpr float beforeLip = -300;
  const host::Level level = host::ReadLevel(Data, name);
  Shot shot = LevelShot(level, Models, ViewCell);
  std::vector cells{Camera.Draw(shot, fmt::format("{}: {} triangles", name, TriangleCount(shot.Scene)))};

  if (!level.Track.Stations.empty()) {
    for (const auto& [label, z] :
         {std::pair{"start line", level.Track.StartZ()}, {"before the lip", beforeLip / 2}}) {
      const glm::mat4 place = level.Track.Placement(z);
      // Cars stay in the scene, so the later views hold them too. Framing the course ignores them.
      AddCar(shot.Scene, Models.GetCar(SampleCar, 0), &Models.GetDriver(SampleDriver, 0), place);
      const glm::vec3 car = place[3];
      LookAt(shot, car + glm::vec3(0, 42, -90), car + glm::vec3(0, 5, 400), 58);
      cells.push_back(Camera.Draw(shot, label));
    }
  }
  // With a radius of 50, the eye is 30 to the side of the target, 50 above it and 120 before it.
  LookAt(shot, level.Target + glm::vec3(0.6F, 1, -2.4F) * level.TargetRadius, level.Target, 58);
  cells.push_back(Camera.Draw(shot, "arriving at the target"));
  FrameCourse(shot, level, {-90, 12}, beforeLip);
  cells.push_back(Camera.Draw(shot, "side: the flight goes to the right"));
  FrameCourse(shot, level, {-90, 88}, beforeLip);
  cells.push_back(Camera.Draw(shot, "above"));
  return Sheet(cells, 2);
}

Image Previews::Composition(const std::string& path) { return Camera.Draw(ReadComposition(Data, path)); }

Image Previews::Cars(std::vector<std::string> names) {
  std::vector<Image> cells;
  for (const auto& name : names.empty() ? CarNames(Data) : std::move(names)) {
    // Evaluated from the left in whole numbers: 400 * 4 / 5 is 320 and 240 becomes 192, while `4 /
    // 5` by itself would be 0.
    cells.push_back(Camera.Draw(CarShot(Models.GetCar(name, 0), nullptr, CarCell * 4 / 5), name));
  }
  return Sheet(cells, 5);
}

Image Previews::Drivers(std::vector<std::string> names) {
  std::vector<Image> cells;
  for (const auto& name : names.empty() ? DriverNames(Data) : std::move(names)) {
    cells.push_back(
        Camera.Draw(DriverShot(Models.GetDriver(name, 0), NamedPose(Models, "Wave"), DriverCell), name));
  }
  return Sheet(cells, 7);
}

Image Previews::Stunts(std::vector<std::string> names) {
  std::vector<Image> cells;
  for (const auto& name : names.empty() ? StuntNames(Data) : std::move(names)) {
    cells.push_back(Camera.Draw(LevelShot(host::ReadLevel(Data, name), Models, StuntCell), name));
  }
  return Sheet(cells, 6);
}

}  // namespace pictures
