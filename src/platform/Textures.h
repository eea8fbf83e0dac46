#pragma once

#include <memory>
#include <string_view>

namespace platform {

/// A picture of the host's. It stays loaded while anything holds it.
class Picture {
 public:
  virtual ~Picture() = default;
};

/// Null stands for no picture.
using Texture = std::shared_ptr<Picture>;

class Textures {
 public:
  virtual ~Textures() = default;

  /// Cheap: the picture is decoded when it is first drawn. A missing one is reported and gets a stand-in.
  virtual Texture Load(std::string_view path) = 0;
  virtual void LoadFonts(std::string_view fontSet) = 0;
};

}  // namespace platform
