#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The mounted data as the rest of the host reads it. Paths ignore case, `\` and `/` are the same, and no
/// path leaves the mounted folders.
class Assets {
 public:
  /// Decides in which folders a name is searched and which endings it may stand for.
  enum class Kind { Layout, Texture, Sound, Shader };

  virtual ~Assets() = default;

  [[nodiscard]] virtual bool Exists(std::string_view path) const = 0;
  [[nodiscard]] virtual std::optional<std::string> Read(std::string_view path) const = 0;
  /// The paths, sorted, of the files that match a pattern with `*` in its last component.
  [[nodiscard]] virtual std::vector<std::string> List(std::string_view pattern) const = 0;

  /// The path of the file that a name stands for: a layout may leave out ".rvMenu", and a texture's ".RVT"
  /// finds the SVG or PNG of that stem.
  [[nodiscard]] virtual std::optional<std::string> Find(Kind kind, std::string_view name) const = 0;

  /// Logs once that `name`, a "layout", "child", "picture", "sound", "model" or the like, is missing.
  virtual void ReportMissing(std::string_view what, std::string_view name) = 0;
  /// Everything reported so far. Tests fail on it.
  [[nodiscard]] virtual const std::vector<std::string>& Missing() const = 0;
};

}  // namespace host
