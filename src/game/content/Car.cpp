/*
 * Defines cars and the classes that list them. A class points to cars it does not own, and adding
 * a car sets the car's link back to that class. Saving writes each listed car's name before its
 * data, so that loading can find the car by name, restore the saved order and let the car read its
 * own fields.
 */
#include "game/content/Car.h"

#include <utility>

#include "game/content/Lookup.h"
#include "game/content/savegame/Fields.h"
#include "game/core/Lists.h"

namespace content {
namespace {

constexpr std::string_view NewCarMessage = "NEW_CAR_UNLOCKED";

}  // namespace

Car::Car(const Environment& environment, const std::string& name)
    : GarageItem(environment, name,
                 {.LogName = "car",
                  .LookupLogName = "Car",
                  .UnlockMessage = NewCarMessage,
                  .PictureFolder = "Menu\\Images\\Shop\\Cars",
                  .Price = DefaultPrice}) {
  Title = name + "_Name";
  Description = name + "_Description";
}

// The reference lasts only until the next AddTuning, which may move the whole vector.
const Tuning& Car::AddTuning(Tuning tuning) { return Tunings.emplace_back(std::move(tuning)); }

const Tuning* Car::GetTuning(int index) const {
  return index >= 0 && index < std::ssize(Tunings) ? &Tunings[index] : nullptr;
}

// The counter precedes the base fields, in the same order as in Write.
void Car::Read(platform::TypedReader& file) {
  DriveCount = ReadCounter(file);
  GarageItem::Read(file);
}

void Car::Write(platform::TypedWriter& file) const {
  file.WriteInt(DriveCount);
  GarageItem::Write(file);
}

CarClass::CarClass(const Environment& environment, const std::string& name)
    : Name(name), Title("Class_" + name), Env(environment) {}

Car* CarClass::AddCar(Car* car, int chapterNumber) {
  // Runs ahead of the duplicate test, so adding a listed car again can still change its chapter.
  if (car && chapterNumber != 0) {
    car->ChapterUnlockInt = chapterNumber;
  }
  if (!car || core::TableContains(Cars, car)) {
    return nullptr;
  }
  Env.AnnounceUnlock(NewCarMessage, car->Title);
  car->CarClass = this;
  return Cars.emplace_back(car);
}

// Unlike AddCar, this announces nothing, and Read and Write leave this list out.
Car* CarClass::AddUnrestrictedCar(Car* car) {
  if (!car || core::TableContains(UnrestrictedCars, car)) {
    return nullptr;
  }
  car->CarClass = this;
  return UnrestrictedCars.emplace_back(car);
}

Car* CarClass::GetCar(int index) const { return EntryAt(Cars, index); }

void CarClass::Read(platform::TypedReader& file) {
  const int count = ReadCount(file, Cars.size());
  for (auto place = Cars.begin(); place != Cars.begin() + count; ++place) {
    // Searching only the cars not yet read, and swapping, keeps each car in the list exactly once.
    const auto named = std::ranges::find(place, Cars.end(), file.ReadString(), &Car::Name);
    // A name that is unknown or was already read ends the load here; cars placed earlier keep what
    // they read.
    if (named == Cars.end()) {
      file.Fail();
      return;
    }
    // With A, B, C in the list and C, A in the file, the swaps give C, B, A and then C, A, B. Cars
    // missing from the file end up at the back.
    std::iter_swap(place, named);
    (*place)->Read(file);
  }
}

void CarClass::Write(platform::TypedWriter& file) const {
  WriteCount(file, Cars);
  for (const Car* car : Cars) {
    file.WriteString(car->Name);
    car->Write(file);
  }
}

}  // namespace content
