#include "dashboard/news_playoffs.h"

#include <cmath>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "storage/playoff_file.h"

namespace ZQMAINMENU {

namespace {

constexpr std::int32_t kHeaderPlace = 298;  // twips: the header's left and top
constexpr int kBrackets = 5;
constexpr int kSeries = 15;

using base::Ix;

std::int32_t Twips(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

int RoundOf(int series) { return series <= 8 ? 1 : series <= 12 ? 2 : series <= 14 ? 3 : 4; }

// A number as a line shows it: a blank, then its digits.
std::string Figure(int v) { return " " + std::to_string(v); }

// A label's first line of a series column begins a new column.
bool StartsColumn(int label) { return label == 25 || label == 48 || label == 71; }

}  // namespace

std::string PlayoffSeriesLine(const Program& p, const PlayoffRecord& playoffs, int bracket, int series) {
  const int road = playoffs.AwayTeams(bracket, series);
  const int home = playoffs.HomeTeams(bracket, series);
  const int teams = static_cast<int>(p.league.Teams.size());
  if (road <= 0 || home <= 0 || road >= teams || home >= teams) return "";
  const std::string roadName = p.league.Teams[Ix(road)].City.trimmed();
  const std::string homeName = p.league.Teams[Ix(home)].City.trimmed();
  const int roadWins = playoffs.AwayWins(bracket, series);
  const int homeWins = playoffs.HomeWins(bracket, series);
  if (roadWins + homeWins == 0) return "   " + roadName + " @ " + homeName;

  const bool singleGame = playoffs.SeriesLength[RoundOf(series)] == 1;
  const int roadFigure = singleGame ? playoffs.LastScores(bracket, series, 1) : roadWins;
  const int homeFigure = singleGame ? playoffs.LastScores(bracket, series, 2) : homeWins;
  if (homeWins > roadWins) return "   " + homeName + Figure(homeFigure) + " " + roadName + Figure(roadFigure);
  return "   " + roadName + Figure(roadFigure) + " " + homeName + Figure(homeFigure);
}

void PaintPlayoffs(Program& p, const NewsArea& area) {
  NewsLabels& n = p.dashboard.News;
  const std::int32_t width = Twips(0.32 * area.Width);

  NewsLabel& header = n.Slab[Ix(++n.SlabCount)];
  header.Caption = p.league.LeagueRules.PeriodsPerGame == 2 ? "   Tournament " : "   Playoffs ";
  header.Alignment = 0;
  header.BackColor = 0;
  header.ForeColor = numtext::RGB(255, 255, 255);
  header.FontBold = true;
  header.Width = width;
  header.Height = area.LabelHeight;
  header.Left = kHeaderPlace;
  header.Top = kHeaderPlace;

  ZQLOAD::LoadPlayoffs(p);
  const PlayoffRecord& playoffs = p.sideFiles.Playoffs[1];
  for (int s = 1; s <= kSeries; ++s) {
    for (int b = 1; b <= kBrackets; ++b) {
      const std::string line = PlayoffSeriesLine(p, playoffs, b, s);
      if (line.empty()) continue;
      const int c = ++n.SlabCount;
      const NewsLabel& before = n.Slab[Ix(c - 1)];
      NewsLabel& label = n.Slab[Ix(c)];
      label.Alignment = 0;
      label.FontBold = false;
      label.Width = width;
      label.Height = area.LabelHeight;
      n.LayoutY = before.Top + before.Height - 8;
      if (StartsColumn(c)) {
        n.LayoutY = n.Slab[2].Top;
        n.LayoutX = before.Left + before.Width + 35;
      }
      label.Left = n.LayoutX;
      label.Top = n.LayoutY;
      label.Caption = line;
    }
  }

  n.LowestSlabTop = 0;
  for (int i = 1; i <= n.SlabCount; ++i) {
    NewsLabel& label = n.Slab[Ix(i)];
    label.Visible = true;
    if (label.Top > n.LowestSlabTop) n.LowestSlabTop = label.Top;
  }
}

}  // namespace ZQMAINMENU
