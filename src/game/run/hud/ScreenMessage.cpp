/*
 * Runs a popup's life on one countdown, TimeDelay. Update takes the elapsed seconds, moves the
 * panel up, starts the fade-out in the last second and removes the panel once the time is below
 * zero. Visible is false from then on, and the owner has to drop the message.
 */
#include "game/run/hud/ScreenMessage.h"

#include <string>

#include "game/run/Effects.h"

namespace run {
namespace {

/// In layout units a second.
constexpr double RiseSpeed = 90;
constexpr double FadeOutSeconds = 1;

}  // namespace

ScreenMessage::ScreenMessage(const platform::Item& parent, const PopupStyle& style, std::string_view text,
                             int id)
    : ID(id),
      Yields(style.Yields),
      Panel(parent->Add(style.Template)),
      TextButton(Panel->Child("Text")),
      TimeDelay(style.Seconds) {
  UpdateText(text);
  Panel->SetId(std::to_string(ID));
  // Hidden first, so that the fade to white starts from nothing.
  Hide(Panel);
  Panel->FadeTo(core::White);
  if (style.TextColor) {
    TextButton->SetColor(*style.TextColor);
  }
}

void ScreenMessage::Update(double elapsedTime) {
  TimeDelay -= elapsedTime;
  if (!Visible()) {
    Panel->Remove();
    return;
  }
  // A popup of 2 seconds climbs about 180 units in all and begins to fade halfway.
  Place({Position().X, Position().Y - RiseSpeed * elapsedTime});
  if (TimeDelay < FadeOutSeconds) {
    Panel->FadeTo(core::Invisible);
  }
}

// Both sides scale alike: at 0.68, a box of 200 by 50 becomes 136 by 34.
void ScreenMessage::Shrink(double share) {
  const platform::Size size = TextSize();
  TextButton->SetSize({size.Width * share, size.Height * share});
}

}  // namespace run
