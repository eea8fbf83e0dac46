// Any layout is refused, or can be laid out, animated, pointed at and drawn.
#include "fuzz/Machine.h"
#include "host/render/UiRenderer.h"
#include "host/render/gl/Canvas.h"
#include "host/ui/Ui.h"
#include "host/window/Window.h"

namespace {

struct Display {
  host::Window Window{host::Window::Kind::Offscreen};
  host::gl::Canvas Canvas{fuzz::Machine::Width, fuzz::Machine::Height};
  fuzz::Machine Machine;
  host::UiRenderer Renderer{Machine.Host.Parts().Files};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // Never destroyed: the driver may be gone by then.
  static Display& display = *new Display;
  host::Ui& layouts = display.Machine.Host.Layouts();
  display.Machine.Host.Parts().Variables.SetNumber("VirtualRTx", 1140);
  display.Machine.Host.Parts().Variables.SetNumber("VirtualRTy", 640);
  display.Machine.WriteLayout({data, size});
  layouts.Reload();

  layouts.Push(fuzz::Machine::InputName);
  for (const platform::Point point : {platform::Point{1, 1}, {570, 320}}) {
    layouts.MovePointer(point);
    layouts.PressPointer();
    layouts.Update(0.3);
    layouts.Scroll(1);
    layouts.ReleasePointer();
  }
  std::ignore = layouts.VisibleItems();
  display.Renderer.Draw(layouts);
  layouts.ClearStack();
  layouts.Update(10);
  return 0;
}
