#pragma once

#include <string>
#include <string_view>

namespace platform {

class Texts {
 public:
  virtual ~Texts() = default;

  virtual void SetLanguage(std::string_view language) = 0;

  /// The text of a key, whose case is ignored; a key without a text comes back unchanged.
  [[nodiscard]] virtual std::string Translate(std::string_view key) const = 0;
};

}  // namespace platform
