#pragma once

#include <glm/vec3.hpp>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/world/Stage.h"
#include "host/world/physics/Simulation.h"
#include "platform/Cars.h"

namespace host {

class Course;
class CoursePiece;
class RunCar;
class RunDriver;
class Show;
struct BodyHit;

/// Watches a run: sets off the pieces, reports scores and hits, and says when the stunt is over.
class Referee {
 public:
  Referee(const Level& level, Course& course, const std::shared_ptr<RunCar>& car, RunDriver& driver,
          Show& show, const StageServices& services);

  /// After each tick of the simulation, which covered `step`.
  void Judge(std::span<const Contact> contacts, std::span<const BodyHit> hits, float step);

 private:
  /// A piece that was set off in this tick.
  struct Event {
    std::size_t Piece;
    glm::vec3 Position;
    std::size_t Bone = 0;
  };

  struct Record {
    bool Spent = false;
    /// The ticks from which it can act, and clatter, again.
    int Ready = 0;
    int Quiet = 0;
  };

  [[nodiscard]] bool IsLive() const;
  /// Undoes what the car knocked over before it was put back on the start line.
  void TidyUp();
  void FindTouches(std::span<const Contact> contacts, std::vector<Event>& events);
  void NoteCollision(const BodyTag& body, const Contact& contact);
  [[nodiscard]] bool IsSetOff(const CoursePiece& piece) const;
  void Blow(float step);
  void Handle(std::vector<Event> events);
  void ActOnce(CoursePiece& piece, const Event& event);
  void ActAgain(CoursePiece& piece, const Event& event);
  void Score(CoursePiece& piece, const glm::vec3& position);
  void Explode(const CoursePiece& piece);
  void CheckEnd();
  void CallCamera(std::string_view camera, bool fail);

  const Level& Plan;
  Course& Ground;
  RunCar& Car;
  platform::Car CarHandle;
  RunDriver& Driver;
  Show& Effects;
  StageServices Services;

  std::vector<Record> Records;
  std::set<std::string> SpentGroups;
  int Ticks = 0;
  int Respawns = 0;
  int CoinStreak = 0;
  bool Over = false;
};

}  // namespace host
