// Any level is refused, or can be shown, driven on and thrown into.
#include "fuzz/Machine.h"
#include "host/world/World.h"

namespace {

// The drawing is built once, after the last tick, and thrown away: what matters is that a world
// driven at full gas can give one.
void Run(host::Host& host, int ticks) {
  for (int tick = 0; tick < ticks; ++tick) {
    host.World().Tick({.Gas = 1, .Boost = true, .DriverLeft = 1});
    host.World().Update(host::Host::SimulatedFrameTime, 1);
  }
  std::ignore = host.World().Drawing();
}

/// Sets the movers going, as the game does.
struct Starter : platform::RunEvents {
  void InitWorldObject(const platform::WorldObject& object) override { object->Start(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  fuzz::Machine& machine = fuzz::Machine::ForNextInput();
  host::World& world = machine.Host.World();
  const auto starter = std::make_shared<Starter>();
  machine.Host.Parts().Entries.Run = starter;
  machine.WriteLevel({data, size});

  world.StartSinglePlayer({.Track = std::string(fuzz::Machine::InputName),
                           .Car = "WreckonCar03",
                           .Character = "Characters\\Player10"});
  world.Load();
  Run(machine.Host, 2);
  // The handle is null when there is no car to drive, and the input then ends after the two ticks
  // above. With a car the level goes through 72 ticks: 2 before the start is finished, 10 of
  // driving and 60 after the driver is launched.
  if (const platform::Car car = world.GetCar(0)) {
    world.FinishStart();
    Run(machine.Host, 10);
    car->GetDriver(0)->Launch(20);
    Run(machine.Host, 60);
  }
  return 0;
}
