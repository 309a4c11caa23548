#include "dashboard/views/scoring.h"

#include <array>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "dashboard/season_aggregates.h"
#include "dashboard/views/leader_photo.h"
#include "dashboard/views/snapshot.h"
#include "program/program.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

constexpr int kScoringRows = 30;

struct ScoringColumn {
  const char* Caption;
  double Share;
  bool Threes;  // shown only in a league with the three-point shot
};

constexpr std::array<ScoringColumn, 11> kScoringHeader{{{"  G ", 0.04, false},
                                                        {"FGM ", 0.06, false},
                                                        {"FG% ", 0.06, false},
                                                        {"F3M ", 0.06, true},
                                                        {"3P% ", 0.06, true},
                                                        {"FTM ", 0.06, false},
                                                        {"FT% ", 0.06, false},
                                                        {"Reb ", 0.06, false},
                                                        {"Ast ", 0.05, false},
                                                        {"  Pts ", 0.06, false},
                                                        {"  Avg ", 0.06, false}}};

double ScoringShare(int made, int attempts) {
  return attempts < 1 ? 0.0 : static_cast<double>(made) / attempts;
}

void ScoringRow(Program& p, ViewCells& cells, const ViewArea& a, int rank, int gridRow, int id, int statSet,
                bool threes) {
  NewsLabels& news = p.dashboard.News;
  const DashboardTable& grid = p.dashboard.PlayerGrid;
  const bool known = id >= 1 && Ix(id) < p.league.AllPlayers.size();
  const PlayerRecord empty{};
  const PlayerRecord& player = known ? p.league.AllPlayers[Ix(id)] : empty;
  const StatLine s = player.Stats[statSet];
  const double divisor = s.Games == 0 ? 1.0 : s.Games;
  const int team = player.TeamNumber;
  const bool club = team >= 1 && team <= kLeagueTeams;
  const int first = cells.Index() + 1;
  auto cell = [&](const std::string& caption, double share, bool right) {
    NewsLabel& l = cells.Take();
    l.Caption = caption;
    SetWidth(l, share * a.NewsWidth);
    if (right) l.Alignment = 1;
    if (cells.Index() == first) {
      news.LayoutY = LayoutTwips(LineBelow(cells.Previous()));
      news.LayoutX = LayoutTwips(cells.At(1).Left);
      MoveLabel(l, news.LayoutX, news.LayoutY);
    } else {
      PlaceAfter(l, cells.Previous());
    }
  };
  auto perGame = [&](int count) { return numtext::Format(count / divisor, "#0.0") + " "; };
  auto share = [&](int made, int attempts) {
    return numtext::Format(ScoringShare(made, attempts), "#.000") + " ";
  };
  cell(numtext::Str(rank) + " ", 0.03, true);
  cell("    " + player.FirstName.trimmed() + " " + player.LastName.trimmed(), 0.24, false);
  cell(club ? " " + p.league.Teams[Ix(team)].Abbreviation.str() + " " : " FA ", 0.06, false);
  cell(numtext::CStr(numtext::Fix(numtext::Val(grid.At(gridRow, 4)))) + " ", 0.04, true);
  cell(perGame(s.FieldGoalsMade), 0.06, true);
  cell(share(s.FieldGoalsMade, s.FieldGoalsAttempted), 0.06, true);
  if (threes) {
    cell(perGame(s.ThreesMade), 0.06, true);
    cell(share(s.ThreesMade, s.ThreesAttempted), 0.06, true);
  }
  cell(perGame(s.FreeThrowsMade), 0.06, true);
  cell(share(s.FreeThrowsMade, s.FreeThrowsAttempted), 0.06, true);
  cell(perGame(s.Rebounds), 0.06, true);
  cell(perGame(s.Assists), 0.05, true);
  cell(std::to_string(2 * s.FieldGoalsMade + s.FreeThrowsMade + s.ThreesMade) + " ", 0.06, true);
  cell(numtext::Format(numtext::Val(grid.At(gridRow, 5)), "#0.0") + " ", 0.06, true);
  for (int k = first; k <= cells.Index(); ++k) {
    cells.Link(k, kLinkPlayer, id);
    ColorFavorite(p, cells.At(k), team);
  }
}

}  // namespace

void DisplayOpeningScoring(Program& p, const ViewArea& a) {
  NewsLabels& news = p.dashboard.News;
  ViewCells cells(news);
  const bool threes = p.league.LeagueRules.ThreePointShot == 1;
  cells.SetIndex(1);
  news.LayoutY = 298;
  news.LayoutX = LayoutTwips(news.Slab[1].Left);
  NewsLabel& title = cells.Current();
  title.Caption = "          Scoring Leaders";
  SetWidth(title, 0.33 * a.NewsWidth - 21);
  StyleHeading(title);
  MoveLabel(title, news.LayoutX, news.LayoutY);
  for (const ScoringColumn& c : kScoringHeader) {
    if (c.Threes && !threes) continue;
    NewsLabel& l = cells.Take();
    l.Caption = c.Caption;
    SetWidth(l, c.Share * a.NewsWidth);
    l.Alignment = 1;
    StyleHeading(l);
    PlaceAfter(l, cells.Previous());
  }

  const int statSet = ChooseStatSet(p);
  DashboardTable& grid = p.dashboard.PlayerGrid;
  if (grid.Cols() <= 5) return;
  SortDescending(grid, 5);
  int rank = 0;
  const int rows = grid.Rows();
  for (int r = 1; r < rows; ++r) {
    if (!QualifiesAsLeader(numtext::Val(grid.At(r, 4)), numtext::Val(grid.At(r, 3)),
                           p.dashboard.LeaderGamesFactor))
      continue;
    ++rank;
    const int id = numtext::CInt(numtext::Val(grid.At(r, 0)));
    ScoringRow(p, cells, a, rank, r, id, statSet, threes);
    if (rank == 1) {
      // The leader's photo, beside his row and reaching up by the title.
      NewsImage& image = news.LeaderImage[Ix(static_cast<int>(LeaderCategory::Scoring))];
      image.Visible = false;
      if (id > 0 && Ix(id) < p.league.AllPlayers.size()) {
        const PlayerRecord& leader = p.league.AllPlayers[Ix(id)];
        image.ToolTip = " " + leader.FirstName.trimmed() + " " + leader.LastName.trimmed() + " ";
        image.Width = numtext::CLng(0.041 * a.PictureWidth);
        image.Height = numtext::CLng(1.5 * image.Width);
        const std::int32_t top = numtext::CLng(static_cast<double>(cells.At(cells.Index() - 5).Top) +
                                               cells.At(1).Height - image.Height - 0.003 * a.PictureWidth);
        image.Top = top < 100 ? 100 : top;
        image.Left = numtext::CLng(cells.At(1).Left - 0.009 * a.PictureWidth);
        LoadLeaderPhoto(p, image, id);
      }
    }
    if (rank == kScoringRows) break;
  }
}

}  // namespace ZQMAINMENU
