#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/world/garage/Workshop.h"
#include "platform/Garage.h"

namespace host {

class DataError;

/// A screen's hold on what the garage shows. While another scene is loaded it changes nothing.
class Preview final : public platform::GaragePreview {
 public:
  /// Null while the garage is not loaded.
  using Locator = std::function<Workshop*()>;
  /// Gets the name of a model that could not be loaded; its place stays empty.
  using Complaint = std::function<void(std::string_view name, const DataError& error)>;

  Preview(std::string_view target, ModelLibrary& models, Locator locate, Complaint complain);

  void SetShowcaseCamera(bool enabled) override;
  void SetCameraSettings(const platform::ShowcaseSettings& settings) override;
  void LoadCar(std::string_view name, int paint) override;
  void UnloadCar() override { OnShow().Car = nullptr; }
  [[nodiscard]] std::vector<int> CarPaints(std::string_view name) const override;
  void LoadCharacter(std::string_view name, int outfit) override;
  void UnloadCharacter() override { OnShow().Driver = nullptr; }
  void LoadAnimation(std::string_view path) override;
  void UnloadAnimation() override { OnShow().Animation = nullptr; }

 private:
  Workshop::Exhibits& OnShow();
  template <class Load>
  auto Try(std::string_view name, Load load) const -> decltype(&load());

  bool ShowsCar;
  ModelLibrary& Models;
  Locator Locate;
  Complaint Complain;
  Workshop::Exhibits Unseen;
};

}  // namespace host
