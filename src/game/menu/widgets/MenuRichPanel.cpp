#include "game/menu/widgets/MenuRichPanel.h"

namespace menu {

platform::Item MenuRichPanel::AddTextLine(std::string_view text, std::string_view templateFile,
                                          const Advance& advance, platform::Point offset) {
  platform::Item line = Panel->Add(templateFile);
  line->SetText(text);
  line->SetPosition({Pen.X + offset.X, Pen.Y + offset.Y});

  const platform::Size size = line->GetSize();
  Pen.X += size.Width * advance.Share.X + advance.Length.X;
  Pen.Y += size.Height * advance.Share.Y + advance.Length.Y;
  return line;
}

}  // namespace menu
