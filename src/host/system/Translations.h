/*
 * Declares a key-to-text table that is emptied and filled again at each change of language.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "platform/Texts.h"

namespace platform {
class Log;
}

namespace host {

class Assets;

/// The texts of "Misc/<language>/*.txt".
class Translations : public platform::Texts {
 public:
  Translations(Assets& assets, platform::Log& log) : Files(assets), Log(log) {}

  void SetLanguage(std::string_view language) override;
  std::string Translate(std::string_view key) const override;

 private:
  void ReadFile(const std::string& path);

  // Held by reference, like the log, so both must outlive this object.
  Assets& Files;
  platform::Log& Log;
  /// By folded key.
  std::unordered_map<std::string, std::string> Table;
};

}  // namespace host
