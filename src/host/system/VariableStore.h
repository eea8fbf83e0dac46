#pragma once

#include <map>
#include <string>

#include "platform/Variables.h"

namespace platform {
class Log;
}

namespace host {

class PlayerFiles;

class VariableStore : public platform::Variables {
 public:
  VariableStore(PlayerFiles& player, platform::Log& log) : Player(player), Log(log) {}

  [[nodiscard]] bool Has(std::string_view name) const;

  std::string Get(std::string_view name) const override;
  double GetNumber(std::string_view name) const override;
  void Set(std::string_view name, std::string_view text) override;
  void SetNumber(std::string_view name, double number) override;
  void HoldForSaving(std::string_view name, std::string_view text) override;
  void ReleaseForSaving(std::string_view name) override;
  void Load() override;
  void Save() override;

 private:
  struct Variable {
    /// As it was first spelled.
    std::string Name;
    std::string Text;
  };

  PlayerFiles& Player;
  platform::Log& Log;
  /// Both by folded name.
  std::map<std::string, Variable> Values;
  std::map<std::string, std::string> Held;
  /// A settings file that could not be read may be fine, and is not overwritten.
  bool FileUnreadable = false;
};

}  // namespace host
