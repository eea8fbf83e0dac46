/*
 * Lays out a run's points as rows at fixed heights in a panel. ShowScoreSheet gives each row its
 * index, and the helpers load a row template, place it and fill in its texts, icons and colours.
 * Nothing is cleared beforehand, so a second call on the same panel adds a second set of rows.
 */
#include "game/run/results/ScoreSheet.h"

#include <algorithm>

#include "game/menu/Context.h"
#include "game/run/Effects.h"
#include "game/run/scoring/Breakdown.h"
#include "game/run/scoring/ScoreTypes.h"

namespace run {
namespace {

constexpr double RowHeight = 28;
constexpr double CoinSpacing = 12;
constexpr platform::Color NoCoins{0.5F, 0.5F, 0.5F, 0.75F};
constexpr platform::Color SubtotalBand{1, 0.7F, 0, 0.25F};
constexpr platform::Color TotalBand{1, 0.7F, 0, 0.5F};

enum class LineStyle { Plain, Subtotal, Total };

platform::Item AddRow(const platform::Item& panel, int index, std::string_view templateFile) {
  platform::Item row = panel->Add(templateFile);
  // The index alone decides the height: row 3 lies at 84.
  row->SetPosition({0, index * RowHeight});
  return row;
}

void AddScoreLine(const platform::Item& panel, int index, std::string_view name, double points,
                  LineStyle style) {
  const platform::Item row = AddRow(panel, index, "elements\\RaceResult_Score.rvMenu");
  row->Child("Name")->SetText(name);
  platform::Item value = row->Child("Score");
  if (style != LineStyle::Plain) {
    const bool total = style == LineStyle::Total;
    // The template holds a separate item for each size of number. A subtotal or total hides the
    // plain one and makes value refer to the larger, which then receives the text below.
    Hide(value);
    value = row->Child(total ? "Score_Total" : "Score_Big");
    Show(value);
    Show(row->Child("Score_Total_Text"), total);
    row->Child("Optelstreep")->SetColor(core::Black);
    row->Child("Background")->SetColor(total ? TotalBand : SubtotalBand);
  }
  value->SetText(PointsText(points));
}

void AddScoreCoinLine(const platform::Item& panel, int index, const Breakdown::Coins& coins,
                      std::string_view icon) {
  const platform::Item row = AddRow(panel, index, "elements\\RaceResult_ScoreCoins.rvMenu");
  row->Child("Score")->SetText(PointsText(coins.Points));
  const platform::Item strip = row->Child("Coins");
  if (coins.Count == 0) {
    strip->SetColor(NoCoins);
  }
  // Measuring the icon also adds it, and that icon stays as the first coin. This is why zero coins
  // must return earlier and why the loop starts at 1.
  const double room = strip->GetSize().Width - strip->Add(icon)->GetSize().Width;
  for (int coin = 1; coin < coins.Count; ++coin) {
    // Coins stand 12 apart until they no longer fit. With a room of 200, 11 coins keep 12, while
    // 41 coins get 200 / 40 = 5 and the last one ends at the strip's edge. The divisor is at least
    // 1, since the loop needs two coins to run.
    strip->Add(icon)->SetPosition({coin * std::min(CoinSpacing, room / (coins.Count - 1)), 0});
  }
}

}  // namespace

void ShowScoreSheet(const menu::Context& game, const platform::Item& panel, const Breakdown& sums) {
  using enum LineStyle;
  const auto line = [&](int index, std::string_view key, double points, LineStyle style) {
    AddScoreLine(panel, index, game.Translate(key), points, style);
  };
  line(0, "head_damage", sums.Head, Plain);
  line(1, "torso_damage", sums.Torso, Plain);
  line(2, "limbs_damage", sums.Limbs, Plain);
  line(3, "Total_body_Score", sums.Body(), Subtotal);
  // Index 4 is left out, as are 9 and 11 below, which leaves an empty row between the blocks.
  AddScoreCoinLine(panel, 5, sums.Yellow, "elements\\RaceResult_Coin250.rvMenu");
  AddScoreCoinLine(panel, 6, sums.Orange, "elements\\RaceResult_Coin500.rvMenu");
  AddScoreCoinLine(panel, 7, sums.Red, "elements\\RaceResult_Coin1000.rvMenu");
  line(8, "Total_Coin_Score", sums.CoinPoints(), Subtotal);
  line(10, "bonusitems_score", sums.Bonus, Subtotal);
  line(12, " ", sums.Total(), Total);
}

}  // namespace run
