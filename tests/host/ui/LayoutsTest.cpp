/*
 * Builds small layouts from XML snippets, pushes them on the fixture's screen of 1000 by 600 and
 * checks where items land, what is drawn and what is reported. Push goes through the same file
 * reading as the game's own layouts, so the log and the list of missing files serve as results
 * too. Changes to items show in sizes and positions, while fades, tweens and screen variables
 * advance with Layouts.Update, whose argument is the seconds passed. The last test runs the game's
 * real layouts through the same path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/system/Utf8.h"
#include "host/ui/DrawList.h"
#include "host/ui/text/TextBlock.h"
#include "host/ui/tree/Node.h"
#include "support/UiFixture.h"

namespace {

using platform::Easing;
using platform::Item;
using platform::Rect;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr platform::Color White{1, 1, 1, 1};
constexpr platform::Color Invisible{1, 1, 1, 0};

// Draws together the fixture and two views of the result: Drawn gives the names in drawing order,
// later ones on top, and Placed the letters of a single text as they would be painted.
struct LayoutTrees : testing::Test, support::UiFixture {
  std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const auto& item : Layouts.DrawList()) {
      names.push_back(item.Item->Design().Name);
    }
    return names;
  }

  /// What is drawn of a text item with those attributes.
  host::ui::PlacedText Placed(const std::string& attributes, std::string_view text) {
    // The text is set after the push, so it needs no XML escaping. As the only item it is also the
    // last one drawn.
    Push("<text name='T' " + attributes + "/>")->Child("T")->SetText(text);
    const host::ui::Node& node = *Layouts.DrawList().back().Item;
    return node.Block().PlaceIn(node.InnerSize());
  }
};

TEST_F(LayoutTrees, PlacesAndSizesItems) {
  WriteData("Menu/Images/Wide.svg", R"(<svg viewBox="0 0 40 10"/>)");
  // Worked through: right bottom gives 1000 - 100 - 10 = 890 and 600 - 50 - 20 = 530. A fitting
  // group is its content plus padding on both sides, 30 + 10 + 5 + 5 = 50. A centred child moved
  // by 5 reaches 10 to one side, and the group keeps its middle, so it is 20 wide.
  const std::pair<std::string_view, Rect> cases[] = {
      {"<group name='X' size='100 50' align='right bottom' offset='-10 -20'/>", {890, 530, 100, 50}},
      {"<group name='X' size='50% 100%-32' anchor='center top' parent-anchor='0.5 0'/>", {250, 0, 500, 568}},
      {"<group name='X' padding='5 5' min-size='0 90'><group size='10 10' offset='30 0'/></group>",
       {0, 0, 50, 90}},
      {"<group padding='5 5'><group name='X' size='10 10'/></group>", {5, 5, 10, 10}},
      {"<group padding='5 5'><group name='X' size='100% 100%'/><group size='10 20'/></group>",
       {0, 0, 20, 30}},
      {"<group name='X'><group size='10 10' align='center center' offset='5 0'/></group>", {0, 0, 20, 10}},
      {"<image name='X' image='Wide.RVT' size='fit 10%'/>", {0, 0, 240, 60}},
      {"<image name='X' image='Wide.RVT' size='80 fit'/>", {0, 0, 80, 20}},
      {"<group><group name='X' size='1 1'/></group><group name='X' size='2 2'/>", {0, 0, 2, 2}},
      // A share of the most is of the parent's length, or of the most of a parent that fits.
      {"<group size='200 100'><group name='X' max-size='50% fit'><group size='150 30'/></group></group>",
       {0, 0, 100, 30}},
      {"<group max-size='200 fit'><group name='X' max-size='50%+5 fit'><group size='150 "
       "30'/></group></group>",
       {0, 0, 105, 30}},
      {"<group><group name='X' max-size='50% fit'><group size='150 30'/></group></group>", {0, 0, 150, 30}},
      {"<group name='X' max-size='40 40' min-size='60 0' padding='5 5'><group size='100 100'/></group>",
       {0, 0, 60, 40}},
  };
  // Exact comparison works because the sums stay in values a double holds exactly.
  for (const auto& [items, expected] : cases) {
    EXPECT_EQ(Push(items)->Child("X")->ScreenRect(), expected) << items;
  }
  EXPECT_THAT(Files.Missing(), IsEmpty());
}

TEST_F(LayoutTrees, SizesFollowChanges) {
  WriteData("Menu/Row.rvMenu", "<group size='100% 40'/>");
  // Half the width of the screen, and as high as the content: both rows start at the top, so two
  // rows of 40 still make 40 until the second one is moved to 60.
  const Item list = Push("<group name='List' size='50% fit'/>")->Child("List");
  list->Add("Row");
  const Item second = list->Add("row.rvMenu");
  EXPECT_EQ(list->GetSize(), (platform::Size{500, 40}));
  second->SetPosition({0, 60});
  EXPECT_EQ(list->GetSize().Height, 100);

  Variables.SetNumber("VirtualRTx", 1200);
  // The new screen width of 1200 takes effect here, and 50% of it is 600.
  Layouts.Update(0);
  EXPECT_EQ(second->GetSize().Width, 600);
  list->RemoveChild(1);
  // Removing the item empties the handles to it, so a handle can be asked whether its item still
  // exists.
  EXPECT_FALSE(second);
  EXPECT_EQ(list->GetSize().Height, 40);
}

TEST_F(LayoutTrees, ReportsMalformedFilesWithTheirLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\n\n<box/>", ":3: <box> is no item"},
      {"\n<group radius='2'/>", R"(:2: <group> has no attribute "radius")"},
      {"<panel size='10'/>", R"("size" needs)"},
      {"<panel color='#12345'/>", R"("color" needs)"},
      {"<panel align='top left'/>", R"("align" needs)"},
      {"<include file='Nowhere'/>", R"(no layout "Nowhere")"},
      {"<include file='Ping'/>", "includes itself"},
  };
  // Neither file includes itself directly; the loop closes only through the other one.
  WriteData("Menu/Ping.rvMenu", "<include file='Pong'/>");
  WriteData("Menu/Pong.rvMenu", "<group><include file='Ping'/></group>");
  for (const auto& [items, reason] : cases) {
    // Even a layout that cannot be read gives an item, so the caller needs no check of its own.
    EXPECT_TRUE(Push(items)) << items;
    EXPECT_THAT(Log.Lines(), Contains(HasSubstr(reason)));
  }
  // Each failed layout is entered once, which also shows that the good ones were all found.
  EXPECT_EQ(Files.Missing().size(), std::size(cases));
}

TEST_F(LayoutTrees, TheHudLayoutsAreReadAheadOnce) {
  WriteData("Menu/HUD/Broken.rvMenu", "<box/>");
  WriteData("Menu/HUD/Elements/Piece.rvMenu", "<group><panel name='First'/></group>");
  Layouts.ReadHudLayouts();
  EXPECT_THAT(Log.Lines(), Contains(HasSubstr("<box> is no item"))) << "reported before any run";

  WriteData("Menu/HUD/Elements/Piece.rvMenu", "<group><panel name='Second'/></group>");
  // The second call reads nothing again: the HUD still has "First", although the file now says
  // "Second".
  Layouts.ReadHudLayouts();
  EXPECT_TRUE(Layouts.CreateHud("HUD/Elements/Piece")->OptionalChild("First"));
}

TEST_F(LayoutTrees, ReloadsIncludesAndKeepsTheLastGoodForm) {
  WriteData("Menu/Piece.rvMenu", "<group name='Overridden' size='10 10'/>");
  // The name given at the include replaces the one inside the file, so X is found and "Overridden"
  // is not needed.
  const std::string screen = Layout("<include file='Piece' name='X'/>");
  // Pushes the screen anew each time, because items already built keep the form they were built
  // from.
  const auto width = [&] { return Layouts.Push(screen)->Child("X")->GetSize().Width; };
  EXPECT_EQ(width(), 10);

  WriteData("Menu/Piece.rvMenu", "<group size='20 10'/>");
  // A changed file has no effect until Reload, as layouts are kept once read.
  EXPECT_EQ(width(), 10);
  Layouts.Reload();
  EXPECT_EQ(width(), 20);

  // The tag is never closed. The reload logs this with file and line and goes on using the form
  // that was 20 wide.
  WriteData("Menu/Piece.rvMenu", "<group size='30 10'");
  Layouts.Reload();
  EXPECT_THAT(Log.Lines(), Contains(HasSubstr("Piece.rvMenu:1:")));
  EXPECT_EQ(width(), 20);
  EXPECT_THAT(Files.Missing(), IsEmpty());
}

TEST_F(LayoutTrees, ReportsWhatIsMissingAndCarriesOn) {
  const Item root = Layouts.Push("NoSuchLayout");
  // Asking for an optional child is not a complaint, so "Spare" must not turn up in the list
  // below.
  EXPECT_FALSE(root->OptionalChild("Spare"));
  // The missing child can be used like a real one; only the report tells that it was not there.
  root->Child("Needed")->SetText("nobody sees this");
  EXPECT_TRUE(Layouts.Textures().Load("NoSuchPicture.RVT"));
  EXPECT_THAT(Files.Missing(),
              ElementsAre(HasSubstr("NoSuchLayout"), HasSubstr("Needed"), HasSubstr("NoSuchPicture")));
}

TEST_F(LayoutTrees, FadesAtTheItemsRateUntilReplaced) {
  const Item item = Push("");
  item->SetFadeRate(4);
  item->FadeTo(Invisible);
  Layouts.Update(0.1);
  Layouts.Update(0.15);
  // The colour nears its goal by the factor exp(-rate * seconds). Steps of 0.1 and 0.15 seconds at
  // rate 4 multiply to exp(-1), about 0.37, so the frame rate does not matter.
  EXPECT_NEAR(item->GetColor().A, std::exp(-1.0), 1e-5);
  item->SetAlpha(0.5);
  Layouts.Update(1);
  // Setting the alpha ends the fade, or a whole second at rate 4 would have taken it close to 0.
  EXPECT_EQ(item->GetColor().A, 0.5);
}

TEST_F(LayoutTrees, TweensFollowTheirEasing) {
  // The first number is the rate per second, so 4 * 0.125 is half way. Linear stops at 1 unless it
  // repeats, when 2.25 counts as 0.25. Sine is (1 - cos(180° * t)) / 2, which at a third gives
  // 0.25; QuarterSine is sin(90° * t), which gives 0.5. FullSine goes there and back. A rate of 0
  // and an easing of None arrive at once.
  const struct {
    platform::Tween Tween;
    double Seconds;
    double Share;
  } cases[] = {
      {{4, Easing::Linear}, 0.125, 0.5},
      {{4, Easing::Linear}, 9, 1},
      {{1, Easing::Linear, true}, 2.25, 0.25},
      {{1, Easing::Sine}, 1.0 / 3, 0.25},
      {{1, Easing::QuarterSine}, 1.0 / 3, 0.5},
      {{1, Easing::FullSine}, 0.5, 1},
      {{1, Easing::FullSine}, 1, 0},
      {{0, Easing::Sine}, 0, 1},
      {{1, Easing::None}, 0, 1},
  };
  for (const auto& [tween, seconds, share] : cases) {
    const Item item = Push("<group name='X'/>")->Child("X");
    item->AnimateColor(Invisible, tween);
    // The goal is the parent's right edge less 100, that is 1000 - 100 = 900, approached from 0.
    item->MoveTo({.Offset = {-100, 0}, .ParentAnchor = {1, 0}}, tween);
    Layouts.Update(seconds);
    EXPECT_NEAR(item->GetColor().A, 1 - share, 1e-5) << seconds;
    EXPECT_NEAR(item->ScreenRect().Left, 900 * share, 1e-5) << seconds;
  }
}

TEST_F(LayoutTrees, OnlyGroupsPassTheirColourOn) {
  // A group's alpha of 0 hides its content, while a panel keeps its colour to itself unless
  // passes-color is set. The 9s are brought down to 1, so "Half" stays at 0.5 and does not become
  // 4.5.
  Push(R"(<group color="1 1 1 0"><panel name="InGroup"/></group>
          <panel color="1 1 1 0"><panel name="InPanel"/></panel>
          <panel color="1 1 1 0" passes-color="true"><panel name="InOverlay"/></panel>
          <group color="9 9 9 9"><panel name="Half" color="1 1 1 0.5"/></group>)");
  EXPECT_THAT(Drawn(), ElementsAre("InPanel", "Half"));
  EXPECT_EQ(Layouts.DrawList().back().Color.A, 0.5);
}

TEST_F(LayoutTrees, AReplacedLayoutShowsOnlyWhatFadesOutAndIsThenFreed) {
  const Item old = Push("<panel name='OldEdge'/><group name='Main'><panel name='OldContent'/></group>");
  Push("<panel name='New'/>");
  // The fade starts only after the new layout is pushed and still counts. "OldEdge" lies outside
  // the fading group and vanishes at once.
  old->Child("Main")->FadeTo(Invisible);
  Layouts.Update(0.1);
  EXPECT_THAT(Drawn(), ElementsAre("OldContent", "New"));
  // By now the fade is over, and with nothing left to show the old layout is freed, which empties
  // its handle.
  Layouts.Update(1);
  EXPECT_THAT(Drawn(), ElementsAre("New"));
  EXPECT_FALSE(old);
}

TEST_F(LayoutTrees, AMenuIsOnTopFromTheStartOfItsFadeInToTheStartOfItsFadeOut) {
  const Item main = Push("<group name='Main' color='1 1 1 0'><panel name='Plate'/></group>")->Child("Main");
  EXPECT_FALSE(Layouts.HasMenuOnTop());
  // Starting the fade is enough: no time has passed and the alpha is still 0, yet the menu counts
  // as on top, so input can reach it from the first frame.
  main->FadeTo(White);
  EXPECT_TRUE(Layouts.HasMenuOnTop());
  EXPECT_EQ(Layouts.VisibleItems().back().Name, "Plate");

  Layouts.Update(1);
  main->FadeTo(Invisible);
  // The reverse holds on the way out. The plate is still drawn while it fades, but it no longer
  // counts as visible to whoever asks for VisibleItems.
  EXPECT_FALSE(Layouts.HasMenuOnTop());
  EXPECT_THAT(Layouts.VisibleItems(), IsEmpty());
  EXPECT_THAT(Drawn(), ElementsAre("Plate"));
}

TEST_F(LayoutTrees, LayersKeepTheirOrder) {
  // Created in the order console, menu, HUD but drawn as HUD, menu, console, so the layer decides
  // and not the time of creation. The console stays out until it is shown.
  Layouts.CreateConsole(Layout("<panel name='Console'/>"));
  Push("<panel name='Menu'/>");
  const std::string hud = Layout("<panel name='Hud'/>");
  Layouts.CreateHud(hud);
  // A second HUD replaces the first, as only one "Hud" is drawn.
  Layouts.CreateHud(hud);
  EXPECT_THAT(Drawn(), ElementsAre("Hud", "Menu"));
  Layouts.ShowConsole(true);
  EXPECT_THAT(Drawn(), ElementsAre("Hud", "Menu", "Console"));

  Layouts.ShowLoading(Layouts.Textures().Load("Loading\\LoadingScreen1.RVT"), "A tip");
  EXPECT_THAT(Drawn(), testing::AllOf(Contains("Picture"), Contains("Tip"), testing::Not(Contains("Menu"))));
  Layouts.HideLoading();
  // Clearing takes the menu and the HUD; the console remains.
  Layouts.ClearStack();
  EXPECT_THAT(Drawn(), ElementsAre("Console"));
  EXPECT_THAT(Files.Missing(), IsEmpty());
}

TEST_F(LayoutTrees, TextsHaveTheirTrueSizeAndWrap) {
  const Item root = Push(
      "<text name='Line' font-size='20'/><text name='Block' font-size='20' size='100 fit' wrap='true'/>");
  // Setting the text changes the size at once, without an Update.
  const auto sizeOf = [&](std::string_view name, std::string_view text) {
    root->Child(name)->SetText(text);
    return root->Child(name)->GetSize();
  };
  EXPECT_GT(sizeOf("Line", "WWWW").Width, 3 * sizeOf("Line", "iiii").Width);
  // An empty text is still one line high and so gives the height to measure by.
  const double line = sizeOf("Line", "").Height;
  // An empty line counts, and a single word too wide for the 100 is broken, so the eight Ws take
  // two lines.
  for (const auto& [text, lines] :
       {std::pair{"crash", 1}, {"crash test dummy", 2}, {"a\n\nb", 3}, {"WWWWWWWW", 2}}) {
    EXPECT_NEAR(sizeOf("Block", text).Height, lines * line, 1e-6) << text;
  }
}

TEST_F(LayoutTrees, AFittingTextWithAMostWrapsThereAndTakesItsLongestLine) {
  // The card may be 120 wide with 10 of padding on each side. The text's most is 100% of that less
  // 20, so it wraps at 100.
  const Item root = Push(
      "<text name='Line' font-size='20'/><group name='Card' max-size='120 fit' padding='10 0'>"
      "<text name='T' font-size='20' max-size='100%-20 fit' wrap='true'/></group>");
  const Item card = root->Child("Card");
  const auto show = [&](std::string_view text) {
    root->Child("Line")->SetText(text);
    card->Child("T")->SetText(text);
    return card->Child("T")->GetSize();
  };
  const double line = show("").Height;
  const platform::Size word = show("crash");
  // A word that fits is not stretched to the most: it is as wide as the same word in the unlimited
  // "Line".
  EXPECT_EQ(word, root->Child("Line")->GetSize());
  EXPECT_EQ(card->GetSize().Width, word.Width + 20);

  const platform::Size wrapped = show("crash test dummy");
  EXPECT_LE(wrapped.Width, 100);
  EXPECT_LT(wrapped.Width, root->Child("Line")->GetSize().Width);
  EXPECT_NEAR(wrapped.Height, 2 * line, 1e-6);
  EXPECT_EQ(card->GetSize(), (platform::Size{wrapped.Width + 20, wrapped.Height}));
  // The box fitted to the text holds it whole, at its own size.
  const host::ui::Node& node = *Layouts.DrawList().back().Item;
  const host::ui::PlacedText& placed = node.Block().PlaceIn(node.InnerSize());
  EXPECT_EQ(placed.FontSize, 20);
  EXPECT_EQ(placed.Letters.back().Letter.Code, U'y');
}

TEST_F(LayoutTrees, ATextTooLargeShrinksAndIsThenCutOff) {
  EXPECT_EQ(Placed("font-size='20'", "Twelve stunts").FontSize, 20);
  // Too wide for 100 at size 20, but it fits whole before the size falls to 12.
  const auto shrunk = Placed("font-size='20' size='100 30'", "Twelve stunts");
  EXPECT_THAT(shrunk.FontSize, testing::AllOf(testing::Lt(20), testing::Gt(12)));
  EXPECT_EQ(shrunk.Letters.back().Letter.Code, U's');

  // At 12 the shrinking ends. What still does not fit is cut, and the last letter becomes an
  // ellipsis; in the wrapped case the height of 12 limits the lines.
  for (const std::string attributes : {"size='50 30'", "size='50 12' wrap='true'"}) {
    const auto cut = Placed("font-size='20' " + attributes, "Twelve stunts");
    const auto& last = cut.Letters.back();
    EXPECT_EQ(cut.FontSize, 12);
    EXPECT_EQ(last.Letter.Code, U'…');
    // Advances are in units of the font size, so the right edge is X plus advance times 12. It may
    // pass the width of 50 by no more than 0.2.
    EXPECT_LE(last.X + last.Letter.Advance * cut.FontSize, 50.2);
  }
}

TEST_F(LayoutTrees, ColourCodesCountOnlyWhereAsked) {
  EXPECT_EQ(Placed("", "a^1b^").Letters.size(), 5U);
  // The code ^1 disappears and colours what follows, while the last ^ has no digit after it and
  // stays a letter: a, b and ^ make 3.
  const auto coded = Placed("color-codes='true'", "a^1b^").Letters;
  ASSERT_EQ(coded.size(), 3U);
  EXPECT_EQ(coded[0].Letter.ColorCode, 0);
  EXPECT_EQ(coded[1].Letter.ColorCode, 1);
}

TEST(Utf8, ReplacesEachByteOfAMalformedCharacter) {
  // A character cut short, an overlong form of zero (C0 80) and a surrogate (ED A0 80) are all
  // refused, one U+FFFD for each byte. Reading goes on right behind them, so the z after a broken
  // start is kept.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"aé€😀", U"aé€😀"},
      {"\xC3", U"\uFFFD"},
      {"\xE2\x82z", U"\uFFFD\uFFFDz"},
      {"\xC0\x80", U"\uFFFD\uFFFD"},
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"\xFFz", U"\uFFFDz"},
  };
  for (const auto& [bytes, letters] : cases) {
    EXPECT_EQ(host::DecodeUtf8(bytes), letters);
  }
}

TEST_F(LayoutTrees, EveryLayoutOfTheGameLoads) {
  int count = 0;
  for (const std::string folder : {"Menu/", "Menu/Elements/", "Menu/Fragments/"}) {
    for (const std::string& path : Files.List(folder + "*.rvMenu")) {
      Layouts.Push(path);
      // Counts the pushes that draw something. Without this a wrong folder or pattern would list
      // no files and the test would pass with nothing tried.
      count += Layouts.DrawList().empty() ? 0 : 1;
    }
  }
  EXPECT_GT(count, 0);
  EXPECT_THAT(Files.Missing(), IsEmpty()) << testing::PrintToString(Log.Lines());
}

}  // namespace
