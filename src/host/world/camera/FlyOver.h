#pragma once

#include <vector>

#include "host/world/camera/View.h"

namespace host {

struct Level;

/// The camera's round over a course before the run: through the level's cameras "Intro1", "Intro2" and so
/// on, or else around the target and back to the car.
class FlyOver {
 public:
  explicit FlyOver(const Level& level);

  [[nodiscard]] View At(float seconds) const;

 private:
  std::vector<View> Stops;
};

/// The view for a stunt's picture: its camera "Picture", or else one of the target.
[[nodiscard]] View PictureView(const Level& level);

}  // namespace host
