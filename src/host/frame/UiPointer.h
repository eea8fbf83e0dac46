/*
 * Passes pointer and console calls from the input on to the layouts, which keep the pointer's
 * position between calls.
 */
#pragma once

#include "host/input/PointerTarget.h"
#include "host/ui/Ui.h"

namespace host {

/// Puts the layouts under the input's pointer.
class UiPointer final : public PointerTarget {
 public:
  explicit UiPointer(Ui& layouts) : Layouts(layouts) {}

  bool HasMenuOnTop() const override { return Layouts.HasMenuOnTop(); }
  void ShowConsole(bool shown) override { Layouts.ShowConsole(shown); }
  void PointerMoved(platform::Point position) override { Layouts.MovePointer(position); }
  // The press call takes no position, so the move has to be reported first.
  bool PointerPressed(platform::Point /*position*/) override { return Layouts.PressPointer(); }
  void PointerReleased(platform::Point /*position*/) override { Layouts.ReleasePointer(); }
  void PointerCancelled() override { Layouts.WithdrawPointer(); }
  // Scrolling takes no position either, hence the move before it.
  void PointerScrolled(platform::Point position, double notches) override {
    Layouts.MovePointer(position);
    Layouts.Scroll(notches);
  }

 private:
  Ui& Layouts;
};

}  // namespace host
