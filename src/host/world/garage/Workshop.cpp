/*
 * Shows the garage: its scenery, moving pieces, effects, and the car and driver that previews put
 * into `OnShow`. `Trigger` chooses a camera by name, `Update` advances the clocks and eases the
 * view towards it, and `Draw` places everything by those clocks without changing them.
 */
#include "host/world/garage/Workshop.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <utility>

#include "host/scene/ModelLibrary.h"
#include "host/scene/Placements.h"
#include "host/scene/Scene.h"
#include "host/system/Names.h"
#include "host/world/Measures.h"
#include "platform/Variables.h"

namespace host {
namespace {

constexpr float CameraRate = 4.5F;
/// In radians, and radians a second.
constexpr float SwayAngle = 0.16F;
constexpr float TableSpeed = 0.35F;
constexpr float ShadowRadius = 260;
/// Menus leave a band free a little below the middle of the screen; a car fills this share of its height.
constexpr glm::vec2 BandShift{0, -0.05F};
constexpr float BandShare = 0.37F;

}  // namespace

Workshop::Workshop(const Level& level, const StageServices& services)
    : Blueprint(level),
      Services(services),
      Scenery(BuildMesh(Blueprint.Scenery)),
      CameraName(Folded(RoomTarget)) {
  // Built once and in the order of the pieces, because `Draw` pairs the two lists by index.
  for (const Piece& piece : Blueprint.Pieces) {
    PieceMeshes.push_back(BuildMesh(piece.Body));
  }
}

glm::mat4 Workshop::Spot(std::string_view target) const {
  const auto spot = Blueprint.Matrices.find(Folded(target));
  // An unknown target stands at the level's origin, unturned.
  return spot != Blueprint.Matrices.end() ? spot->second : glm::mat4(1);
}

void Workshop::Trigger(std::string_view target) {
  // A name without a camera is ignored and the present view stays.
  if (Blueprint.Cameras.contains(Folded(target))) {
    CameraName = Folded(target);
  }
}

void Workshop::PlayEffect(std::string_view effect, std::string_view target) {
  // Column 3 of a placement is its position. `GetEffect` comes first, so an effect that fails to
  // load emits nothing.
  Cloud.Emit(Services.Models.GetEffect(effect), {Spot(target)[3]});
}

View Workshop::WantedView() const {
  const auto found = Blueprint.Cameras.find(CameraName);
  // The fallback serves levels that lack the chosen camera; without a `Look` the view is aimed at
  // the origin.
  const LevelCamera camera = found != Blueprint.Cameras.end() ? found->second : LevelCamera{{0, 40, -150}};
  View view{camera.Position, camera.Look.value_or(glm::vec3(0)), camera.FieldOfView};

  if (CameraName == Folded(CarTarget) && OnShow.Showcase && OnShow.Car != nullptr) {
    const platform::ShowcaseSettings& framing = OnShow.Framing;
    const glm::vec3 size = OnShow.Car->Body->Extent.Size();
    const float top = OnShow.Car->Body->Extent.Max.y;
    const auto pitch = static_cast<float>(framing.Pitch);
    // Estimates how tall the car appears: seen level it is just its top, and with more pitch its
    // longer side counts too.
    const float height = top * std::cos(pitch) + std::max(size.x, size.z) * std::abs(std::sin(pitch)) * 0.6F;
    // The distance at which that height fills its share of the screen: for a height of 37 and a
    // field of view of 90 degrees, 37 / 0.37 / 2 / 1 = 50.
    const float fit = height / BandShare / 2 / std::tan(glm::radians(view.FieldOfView) / 2);
    const glm::mat4 table = Spot(CarTarget);
    view.Look = Moved(table, Up * top * (0.45F + static_cast<float>(framing.Lift)));
    // The yaw counts from the way the car's stand faces. The requested distance can only move the
    // camera further off than the fit, never closer.
    view.Position = view.Look - glm::mat3(table) * Direction(static_cast<float>(framing.Yaw), pitch) *
                                    std::max(fit, static_cast<float>(std::abs(framing.Distance)));
  } else if (CameraName == Folded(RoomTarget)) {
    // Swings about the point looked at, by at most 0.16 radians to either side.
    view.Position = view.Look + Moved(glm::rotate(glm::mat4(1), std::sin(Sway) * SwayAngle, Up),
                                      view.Position - view.Look);
  }
  return view;
}

void Workshop::Update(float seconds, float /*blend*/, Scene& scene) {
  Clock += seconds;
  Sway += glm::radians(static_cast<float>(Services.Variables.GetNumber("GarageCamRotateSpeed"))) * seconds;
  // Goes back to 0 while there is no car, so that the next one starts unturned.
  TableTurn = OnShow.Car != nullptr ? TableTurn + TableSpeed * seconds : 0;
  Cloud.Update(seconds);

  // On the first frame nothing has been shown yet, so the view starts at its goal instead of
  // gliding in.
  Shown = Mix(Shown.value_or(WantedView()), WantedView(), Ease(CameraRate, seconds));
  scene.Camera = {.Position = Shown->Position,
                  .Target = Shown->Look,
                  .FieldOfView = Shown->FieldOfView,
                  .Shift = BandShift};
  scene.ShadowFocus = Spot(CarTarget)[3];
  scene.ShadowRadius = ShadowRadius;
}

void Workshop::Draw(Scene& scene) const {
  if (OnShow.Car != nullptr) {
    OnShow.Car->AddTo(scene, Spot("Turntable") * glm::rotate(glm::mat4(1), TableTurn, Up), 18);
  }
  if (OnShow.Driver != nullptr) {
    // Without an animation the driver takes the default pose.
    const Pose pose = OnShow.Animation != nullptr ? OnShow.Animation->At(Clock) : Pose{};
    OnShow.Driver->AddTo(scene, PlaceBones(pose, Spot(DriverTarget)));
  }
  for (std::size_t index = 0; index < PieceMeshes.size(); ++index) {
    const Piece& piece = Blueprint.Pieces[index];
    scene.Instances.push_back({PieceMeshes[index], piece.Moves.After(Clock, piece.Frame)});
  }
  scene.Instances.push_back({Scenery});
  Cloud.AddTo(scene);
}

}  // namespace host
