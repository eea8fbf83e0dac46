/*
 * Carries a screen's choices over to the garage's exhibits. The garage is looked up at each call,
 * and while there is none the changes go to `Unseen`, so no method needs a check for it. Loading
 * goes through `Try`, which turns a `DataError` into a complaint and a null pointer.
 */
#include "host/world/garage/Preview.h"

#include <numeric>
#include <utility>

#include "host/scene/ModelLibrary.h"
#include "host/system/Names.h"
#include "host/system/Xml.h"

namespace host {

Preview::Preview(std::string_view target, ModelLibrary& models, Locator locate, Complaint complain)
    : ShowsCar(Folded(target) == Folded(Workshop::CarTarget)),
      Models(models),
      Locate(std::move(locate)),
      Complain(std::move(complain)) {}

Workshop::Exhibits& Preview::OnShow() {
  Workshop* workshop = Locate();
  return workshop != nullptr ? workshop->OnShow : Unseen;
}

// `load` must return a reference, which is why the lambdas spell out `auto&`: the address taken is
// that of the library's object, not of a copy.
template <class Load>
auto Preview::Try(std::string_view name, Load load) const -> decltype(&load()) {
  try {
    return &load();
  } catch (const DataError& error) {
    Complain(name, error);
    return nullptr;
  }
}

void Preview::SetShowcaseCamera(bool enabled) {
  // Previews of other targets leave the showcase as it is.
  if (ShowsCar) {
    OnShow().Showcase = enabled;
  }
}

void Preview::SetCameraSettings(const platform::ShowcaseSettings& settings) { OnShow().Framing = settings; }

void Preview::LoadCar(std::string_view name, int paint) {
  // A failed load also takes the previous car off show, since null is assigned.
  OnShow().Car = Try(
      name, [&]() -> auto& { return Models.GetCar(name, paint); });
}

std::vector<int> Preview::CarPaints(std::string_view name) const {
  const CarModel* car = Try(
      name, [&]() -> auto& { return Models.GetCar(name, 0); });
  // Three paints give 0, 1 and 2; a car that cannot be loaded gives an empty list.
  std::vector<int> paints(car != nullptr ? static_cast<std::size_t>(car->PaintCount) : 0);
  std::iota(paints.begin(), paints.end(), 0);
  return paints;
}

void Preview::LoadCharacter(std::string_view name, int outfit) {
  OnShow().Driver = Try(
      name, [&]() -> auto& { return Models.GetDriver(name, outfit); });
}

void Preview::LoadAnimation(std::string_view path) {
  OnShow().Animation = Try(
      path, [&]() -> auto& { return Models.GetAnimation(path); });
}

}  // namespace host
