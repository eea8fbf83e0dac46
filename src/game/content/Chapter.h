#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Mission.h"

namespace content {

class GameMode;

/// A themed run of stunts.
class Chapter final : public core::SavegameRecord {
 public:
  Chapter(const Environment& environment, const std::string& name);

  /// Appends a new stunt; the first becomes `ActiveRace`.
  Mission& AddRace(const std::string& name);
  /// Counts from 0; null outside the list.
  [[nodiscard]] Mission* GetRace(int index) const;
  /// The stunt of that name, else the first.
  [[nodiscard]] Mission* FindRace(std::string_view name) const;
  /// The stunt after `ActiveRace`, open or not; null after the last or without an active one.
  [[nodiscard]] Mission* FollowingRace() const;

  void LoadTextures();
  void UnloadTextures();
  /// The picture of the stunt at `index`, which wraps around.
  [[nodiscard]] platform::Texture GetTexture(int index) const;

  /// The share of its stunts that were won.
  [[nodiscard]] double GetProgress() const;
  /// Whether any of its stunts is open.
  [[nodiscard]] bool Available() const;
  /// Opens every stunt of that name, announcing each that was closed; false when there is none.
  bool UnlockRace(const GameMode& mode, std::string_view name);
  /// Whether every stunt was won.
  [[nodiscard]] bool Won() const;
  [[nodiscard]] int GetUniqueWinCount() const;
  [[nodiscard]] int GetWinCount() const;
  [[nodiscard]] int GetLoseCount() const;

  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  std::string Name;
  /// Translation keys.
  std::string Title;
  std::string Description;
  std::vector<Mission*> Races;
  /// The stunt in play. Null after the player went back from stunt select.
  Mission* ActiveRace = nullptr;
  bool Bought = false;
  /// Its last stunt was won and that was announced.
  bool Completed = false;
  /// Kept off the chapter screen.
  bool Hidden = false;

 private:
  const Environment& Env;
  std::vector<std::unique_ptr<Mission>> OwnedRaces;
};

}  // namespace content
