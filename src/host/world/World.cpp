/*
 * Owns whichever stage is loaded, a stunt run or the garage, and passes ticks, frames, triggers
 * and queries on to it. Requests for a level are only noted in `Pending`; `Load` carries out the
 * latest one, falls back on the menu if it fails and then tells the program how it went. One
 * `Scene` is reused throughout: opening a level resets it, `Update` hands it to the stage, and
 * `Drawing` refills its lists. Matrices and points that cross the class's border are converted by
 * the level's `Origin`.
 */
#include "host/world/World.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <algorithm>
#include <utility>

#include "host/scene/ModelLibrary.h"
#include "host/scene/Placements.h"
#include "host/scene/Scene.h"
#include "host/system/Assets.h"
#include "host/system/Names.h"
#include "host/system/Xml.h"
#include "host/world/SoundBoard.h"
#include "host/world/garage/Preview.h"
#include "host/world/run/Run.h"
#include "platform/EntryPoints.h"
#include "platform/Log.h"

namespace host {
namespace {

constexpr std::string_view MenuScene = "Menu";
constexpr double MinTimeScale = 0.01;
constexpr double MaxTimeScale = 2;

/// What to load: a stunt if there is a setup, else a scene; no name is no scene.
struct Request {
  std::string Name;
  std::optional<platform::GameData> Setup;
  bool Multiplayer = false;
  /// The loaded level once more, which need not be read again.
  bool Again = false;
};

}  // namespace

// Members are initialised in the order of their declaration, so `Host` must stay first: the
// libraries and `ForStages` are built from it. The stages come after all of these and are
// therefore destroyed before them.
struct World::State {
  State(WorldServices services, World& world)
      : Host(std::move(services)),
        Models(Host.Assets),
        Sounds(Host.Sounds, Host.Assets),
        ForStages{Models, Sounds, Host.Variables, world, Host.EntryPoints} {}

  [[nodiscard]] Stage* Current() const { return Stunt ? static_cast<Stage*>(Stunt.get()) : Room.get(); }
  // Takes the level's coordinates to those the platform sees. Without a stage it is the identity,
  // so that callers need no case of their own.
  [[nodiscard]] glm::mat4 Origin() const {
    return Current() != nullptr ? Current()->Plan().Origin : glm::mat4(1);
  }

  /// Throws `DataError`, and then leaves no scene.
  void Open(const Request& request) {
    // Both stages are built on `Plan`, so they go before it is overwritten. Everything else that
    // belongs to a level is reset here too, which is why a throw further down leaves a consistent
    // empty world.
    Stunt.reset();
    Room.reset();
    Loaded = {};
    Scale = 1;
    Picture = {};
    if (request.Name.empty() && !request.Setup) {
      return;
    }
    // A reload keeps `Plan` as it is; it is sure to match, because `Loaded` is only filled once
    // its level has been read and opened.
    if (!request.Again) {
      // The old one goes first, so that there are never two in memory.
      Plan = {};
      Plan = ReadLevel(Host.Assets, request.Name);
    }
    Picture.Sky = Plan.Sky;
    if (!request.Setup) {
      // The same kind of level file serves both stages; the setup alone decides which is built.
      // Only a stunt needs stations on its track.
      Room = std::make_unique<Workshop>(Plan, ForStages);
    } else if (Plan.Track.Stations.empty()) {
      throw DataError(fmt::format("Levels/{}.xml:1: a stunt needs a <runway>", request.Name));
    } else {
      Stunt = std::make_unique<Run>(Plan, *request.Setup, ChosenView, ForStages);
      Stunt->SetGravity(Gravity);
    }
    // Comes last, so that a failed load is never remembered as one that `ReloadLevel` could
    // repeat.
    Loaded = request;
  }

  /// Tells the player what went wrong, if something does.
  bool TryOpen(const Request& request) {
    // Only `DataError` is turned into a message; any other exception passes through. After a
    // failure there is no stage, and it is up to the caller to open another.
    try {
      Open(request);
      return true;
    } catch (const DataError& error) {
      Host.Log.Print(fmt::format("^1Cannot load \"{}\": {}", request.Name, error.what()));
      Host.ShowMessageBox("The level cannot be loaded", error.what());
      return false;
    }
  }

  void ReportMissing(std::string_view what, std::string_view name, const DataError& error) {
    Host.Log.Print(fmt::format("^1{}", error.what()));
    Host.Assets.ReportMissing(what, name);
  }

  WorldServices Host;
  ModelLibrary Models;
  SoundBoard Sounds;
  StageServices ForStages;
  DrivingView ChosenView = DrivingView::Close;
  Level Plan;
  /// At most one of the two exists.
  std::unique_ptr<Run> Stunt;
  std::unique_ptr<Workshop> Room;
  Request Loaded;
  std::optional<Request> Pending;
  Scene Picture;
  platform::Size ViewSize{1024, 576};
  double Scale = 1;
  float Gravity = UsualGravity;
};

World::World(WorldServices services) : Self(std::make_unique<State>(std::move(services), *this)) {}

// Defined here because deleting `State` needs its full definition, which the header does not have.
World::~World() = default;

double World::Tick(const Controls& controls) {
  // The scale is read before the stage runs, so a change made during a tick counts from the next
  // one. At a scale of 0.5 each tick covers half its usual time. The time is returned even when no
  // stage is loaded.
  const double seconds = Self->Scale / TicksPerSecond;
  if (Stage* stage = Self->Current()) {
    stage->Tick(controls, static_cast<float>(seconds));
  }
  return seconds;
}

void World::Update(double elapsedTime, double blend) {
  if (Stage* stage = Self->Current()) {
    stage->Update(static_cast<float>(elapsedTime), static_cast<float>(blend), Self->Picture);
  }
}

const Scene* World::Drawing() {
  const Stage* stage = Self->Current();
  if (stage == nullptr) {
    return nullptr;
  }
  // Only the lists that `Draw` appends to are emptied; without this they would grow with each
  // frame. Sky, camera and shadow values stay as `Open` and `Update` left them.
  Self->Picture.Instances.clear();
  Self->Picture.Sprites.clear();
  stage->Draw(Self->Picture);
  return &Self->Picture;
}

void World::SetViewSize(platform::Size size) { Self->ViewSize = size; }

bool World::IsLoadPending() const { return Self->Pending.has_value(); }

bool World::IsReloadPending() const { return Self->Pending && Self->Pending->Again; }

void World::Load() {
  if (!Self->Pending) {
    return;
  }
  // `Pending` is emptied before anything is opened, so a request made while this one is carried
  // out survives and waits for the next `Load`.
  const Request request = *std::exchange(Self->Pending, std::nullopt);
  if (request.Multiplayer) {
    Self->Host.Log.Print("^1Multiplayer games are not supported");
  }
  const bool loaded = !request.Multiplayer && Self->TryOpen(request);
  // A multiplayer request has no name and so ends in the menu. If the menu itself was asked for
  // and failed, it is not tried a second time, and no scene is left.
  if (!loaded && Folded(request.Name) != Folded(MenuScene)) {
    Self->TryOpen({std::string(MenuScene)});
  }
  // Lets the new stage set up its view with no time passing, before the program is called and may
  // ask for the camera.
  Update(0, 1);

  const auto& program = Self->Host.EntryPoints.Program;
  // Concerns the level that was asked for: reaching the menu as a fallback still counts as a
  // failure, and `Prepare` is then not called.
  if (!loaded) {
    program->LoadFailed();
    return;
  }
  if (Self->Stunt) {
    Self->Stunt->Introduce();
  }
  program->Prepare();
}

bool World::IsInRun() const { return Self->Stunt && Self->Stunt->HasStarted(); }

bool World::IsDriverOut() const { return Self->Stunt && Self->Stunt->IsDriverOut(); }

void World::StartEmptyGame() {
  // Unlike the other requests this one acts at once. A waiting load is dropped, or it would soon
  // replace the empty game. `Open` needs no guard here, as it returns before it reads a level.
  Self->Pending.reset();
  Self->Open({});
}

void World::LoadScene(std::string_view name) { Self->Pending = {std::string(name)}; }

void World::StartSinglePlayer(const platform::GameData& setup) { Self->Pending = {setup.Track, setup}; }

void World::StartMultiplayer(const platform::MultiplayerGameData& /*setup*/) {
  Self->Pending = {.Multiplayer = true};
}

void World::ReloadLevel() {
  // The copy includes the setup, so a stunt restarts as it was begun. With nothing loaded, the
  // reload opens nothing.
  Self->Pending = Self->Loaded;
  Self->Pending->Again = true;
}

void World::FinishStart() {
  if (Self->Stunt) {
    Self->Stunt->FinishStart();
  }
}

platform::SessionMode World::Mode() const { return platform::SessionMode::SinglePlayer; }

std::string World::ScriptName() const { return Self->Loaded.Name; }

void World::TriggerTarget(std::string_view name) {
  if (Stage* stage = Self->Current()) {
    stage->Trigger(name);
  }
}

std::optional<platform::Matrix> World::ScriptMatrix(std::string_view name) const {
  if (const Stage* stage = Self->Current()) {
    const auto& matrices = stage->Plan().Matrices;
    // The key is folded before the lookup, so the level must hold its names folded as well.
    if (const auto found = matrices.find(Folded(name)); found != matrices.end()) {
      return platform::Matrix(Self->Origin() * found->second);
    }
  }
  return std::nullopt;
}

platform::Car World::GetCar(int index) const {
  // There is a single player, whose index is 0; any other index, or the garage, gives a default
  // `Car`.
  return Self->Stunt && index == 0 ? Self->Stunt->GetCar() : platform::Car();
}

void World::Spectate(const platform::Car& car) {
  if (Self->Stunt && car == Self->Stunt->GetCar()) {
    Self->Stunt->FollowPlayer();
  }
}

platform::Matrix World::GetMatrix() const {
  // A view looks along its -z, with its x to the right.
  glm::mat4 camera = Self->Origin() * glm::inverse(Self->Picture.Camera.View());
  // Turning two axes round is a half turn about the camera's y, so the matrix stays free of
  // mirroring. Its third column then points along the line of sight.
  camera[0] = -camera[0];
  camera[2] = -camera[2];
  return platform::Matrix(camera);
}

platform::Point World::Project(platform::Vector position) const {
  const SceneCamera& camera = Self->Picture.Camera;
  const auto [width, height] = Self->ViewSize;
  const glm::vec4 clip = camera.Projection(static_cast<float>(width / height)) * camera.View() *
                         glm::inverse(Self->Origin()) * glm::vec4(position, 1);
  // A point behind the camera has no place on the screen, and a w of 0 could not be divided by, so
  // the middle stands in.
  if (clip.w <= 0) {
    return {width / 2, height / 2};
  }
  // Clip coordinates run from -1 to 1 with y upwards, the UI's from the top left. On 1024 by 576
  // units, 0.5 and 0.5 become 768 and 144.
  return {(1 + clip.x / clip.w) * width / 2, (1 - clip.y / clip.w) * height / 2};
}

void World::SetGravity(double magnitude) {
  // Kept here as well, because `Open` hands it to the next run. The time scale, by contrast, goes
  // back to 1 with each level.
  Self->Gravity = static_cast<float>(magnitude);
  if (Self->Stunt) {
    Self->Stunt->SetGravity(Self->Gravity);
  }
}

double World::TimeScale() const { return Self->Scale; }

// The lower limit is above zero, so a scale of 0 becomes 0.01 and ticks still cover some time.
void World::SetTimeScale(double scale) { Self->Scale = std::clamp(scale, MinTimeScale, MaxTimeScale); }

std::unique_ptr<platform::GaragePreview> World::CreatePreview(std::string_view target) {
  // The preview asks for the garage at each use, since a load replaces it. Both callbacks hold
  // `this`, so a preview must not outlive the world.
  return std::make_unique<Preview>(
      target, Self->Models, [this] { return Self->Room.get(); },
      [this](std::string_view name, const DataError& error) { Self->ReportMissing("model", name, error); });
}

void World::PlayEffect(std::string_view effect, std::string_view target) {
  // A faulty effect is reported and the garage stays open, unlike a faulty level.
  try {
    if (Self->Room) {
      Self->Room->PlayEffect(effect, target);
    }
  } catch (const DataError& error) {
    Self->ReportMissing("effect", effect, error);
  }
}

}  // namespace host
