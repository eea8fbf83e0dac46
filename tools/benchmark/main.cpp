// Prints what a physics tick and a 3D frame cost over one throw: stunt_benchmark [STUNT...]

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "host/render/SceneRenderer.h"
#include "host/render/gl/Canvas.h"
#include "host/scene/Scene.h"
#include "host/system/NativeFile.h"
#include "host/system/SystemParts.h"
#include "host/window/Window.h"
#include "host/world/level/Level.h"
#include "throw/Flight.h"
#include "throw/Rig.h"

namespace {

constexpr int Width = 1024;
constexpr int Height = 576;
constexpr int TicksBetweenFrames = 10;

/// A stunt that is ready to be played.
struct Venue {
  Venue(benchmark::State& state, const std::string& name) : Loaded(Rig.Load(name)) {
    if (Loaded) {
      Level = host::ReadLevel(System.Files, name);
    } else {
      state.SkipWithError(Rig.Complaint.c_str());
    }
  }

  host::TempFolder Home;
  host::SystemParts System{{.Home = Home.Path()}};
  stunt::Rig Rig{System};
  bool Loaded;
  host::Level Level;
};

void Tick(benchmark::State& state, const std::string& name) {
  Venue venue(state, name);
  double ticks = 0;
  for (auto _ : state) {
    stunt::Play(venue.Rig, venue.Level, {}, [&](const glm::vec3&, float) { ++ticks; });
    state.PauseTiming();
    venue.Rig.Load(name);
    state.ResumeTiming();
  }
  state.counters["per_tick"] = {ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}

void Frame(benchmark::State& state, const std::string& name, const host::SceneOptions& options) {
  Venue venue(state, name);
  if (!venue.Loaded) {
    return;
  }
  std::vector<host::Scene> scenes;
  int ticks = 0;
  stunt::Play(venue.Rig, venue.Level, {}, [&](const glm::vec3&, float) {
    if (ticks++ % TicksBetweenFrames == 0) {
      scenes.push_back(*venue.Rig.World.Drawing());
    }
  });

  const host::Window context(host::Window::Kind::Offscreen);
  const host::gl::Canvas canvas(Width, Height);
  host::SceneRenderer renderer(venue.System.Files);
  glViewport(0, 0, Width, Height);
  const auto drawAll = [&] {
    for (const auto& scene : scenes) {
      renderer.Draw(scene, options);
      glFinish();
    }
  };
  // The first frames compile shaders and upload meshes.
  drawAll();
  while (state.KeepRunningBatch(std::ssize(scenes))) {
    drawAll();
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> names(argv + 1, argv + argc);
  if (names.empty()) {
    names = {"Stunt11", "Stunt14"};
  }
  constexpr std::pair<const char*, host::SceneOptions> frames[] = {
      {"Frame/", {}}, {"FrameWithoutShadows/", {.DynamicShadows = false}}};
  for (const auto& name : names) {
    benchmark::RegisterBenchmark(("Throw/" + name).c_str(), Tick, name)->Unit(benchmark::kMillisecond);
    for (const auto& [title, options] : frames) {
      benchmark::RegisterBenchmark((title + name).c_str(), Frame, name, options)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->MeasureProcessCPUTime();
    }
  }
  return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
