#include "dashboard/views/snapshot.h"

#include <array>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "dashboard/season_aggregates.h"
#include "dashboard/views/leader_photo.h"
#include "program/program.h"
#include "reports/league/allstar_teams.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

// One leader box: what it shows and where it stands.
struct LeaderBox {
  const char* Title;
  const char* TotalCaption;
  int Column;  // of PlayerGrid: sorted on and shown as the average
  int NameBlanks;
  LeaderCategory Category;
  int LimitReal;
  int LimitReplay;
};

constexpr std::array<LeaderBox, 5> kLeaderBoxes{{
    {"          Scoring Leaders", "  Pts ", 5, 3, LeaderCategory::Scoring, 33, 25},
    {"           Rebounds", "  Reb ", 6, 4, LeaderCategory::Rebounds, 7, 5},
    {"           Assists", "  Ast ", 7, 4, LeaderCategory::Assists, 7, 5},
    {"           Steals", "   St ", 8, 4, LeaderCategory::Steals, 7, 5},
    {"           Blocks", "   Bk ", 9, 4, LeaderCategory::Blocks, 7, 5},
}};

int LeaderTotal(const StatLine& line, LeaderCategory c) {
  switch (c) {
    case LeaderCategory::Scoring:
      return 2 * line.FieldGoalsMade + line.FreeThrowsMade + line.ThreesMade;
    case LeaderCategory::Rebounds:
      return line.Rebounds;
    case LeaderCategory::Assists:
      return line.Assists;
    case LeaderCategory::Steals:
      return line.Steals;
    case LeaderCategory::Blocks:
      return line.BlockedShots;
  }
  return 0;
}

const PlayerRecord* SnapshotPlayer(const Program& p, int id) {
  return id >= 1 && Ix(id) < p.league.AllPlayers.size() ? &p.league.AllPlayers[Ix(id)] : nullptr;
}

// A caption cell: one line label chained after the label before it.
NewsLabel& ChainSnapshotLabel(ViewCells& cells, const std::string& caption, double width, int alignment) {
  NewsLabel& l = cells.Take();
  l.Caption = caption;
  SetWidth(l, width);
  l.Alignment = static_cast<std::int16_t>(alignment);
  PlaceAfter(l, cells.Previous());
  return l;
}

// The heading row and the rows of one leader box, from the title at LabelIndex placed at the layout
// cursor; the statistics set is settled between the heading and the sort for the scoring box.
void LeaderBoxRows(Program& p, ViewCells& cells, const ViewArea& a, const LeaderBox& box, int& statSet) {
  NewsLabels& news = p.dashboard.News;
  DashboardTable& grid = p.dashboard.PlayerGrid;
  const double w = a.NewsWidth;
  const bool scoring = box.Category == LeaderCategory::Scoring;

  NewsLabel& title = cells.Current();
  title.Caption = box.Title;
  SetWidth(title, scoring ? w * 0.32 - 21 : w * 0.32);
  StyleHeading(title);
  MoveLabel(title, news.LayoutX, news.LayoutY);
  for (const auto& [caption, share] : {std::pair{"  G ", 0.04}, {box.TotalCaption, 0.06}, {"  Avg ", 0.06}})
    StyleHeading(ChainSnapshotLabel(cells, caption, w * share, 1));

  if (scoring) {
    statSet = ChooseStatSet(p);
    if (grid.Cols() > box.Column) SortDescending(grid, box.Column);
  }

  const int limit = statSet == 1 ? box.LimitReal : box.LimitReplay;
  const double rowLeft = scoring ? cells.At(1).Left : LayoutTwips(a.PictureWidth * 0.51);
  const int rows = grid.Cols() > box.Column ? grid.Rows() : 0;
  int shown = 0;
  for (int r = 1; r < rows && shown < limit; ++r) {
    const double teamGames = numtext::Val(grid.At(r, 3));
    const double games = numtext::Val(grid.At(r, 4));
    if (!QualifiesAsLeader(games, teamGames, p.dashboard.LeaderGamesFactor)) continue;
    ++shown;
    const int id = numtext::CInt(numtext::Val(grid.At(r, 0)));
    const PlayerRecord* player = SnapshotPlayer(p, id);
    const int team = player ? player->TeamNumber : 0;
    const bool club = team >= 1 && team <= kLeagueTeams;

    NewsLabel& rank = cells.Take();
    rank.Caption = " " + std::to_string(shown) + " ";
    SetWidth(rank, w * 0.03);
    rank.Alignment = 1;
    news.LayoutY = LayoutTwips(LineBelow(cells.Previous()));
    news.LayoutX = LayoutTwips(rowLeft);
    MoveLabel(rank, news.LayoutX, news.LayoutY);
    const std::string name = player ? std::string(static_cast<std::size_t>(box.NameBlanks), ' ') +
                                          player->FirstName.trimmed() + " " + player->LastName.trimmed()
                                    : std::string(static_cast<std::size_t>(box.NameBlanks), ' ');
    ChainSnapshotLabel(cells, name, w * 0.23, 0);
    ChainSnapshotLabel(cells, club ? " " + p.league.Teams[Ix(team)].Abbreviation.str() + " " : " FA ",
                       w * 0.06, 0);
    ChainSnapshotLabel(cells, numtext::CStr(games) + " ", w * 0.04, 1);
    const int total = player ? LeaderTotal(player->Stats[statSet], box.Category) : 0;
    ChainSnapshotLabel(cells, std::to_string(total) + " ", w * 0.06, 1);
    ChainSnapshotLabel(cells, numtext::Format(numtext::Val(grid.At(r, box.Column)), "#0.0") + " ", w * 0.06,
                       1);

    const int last = cells.Index();
    for (int k = 0; k <= 5; ++k) {
      cells.Link(last - k, kLinkPlayer, id);
      ColorFavorite(p, cells.At(last - k), team);
    }
    if (shown == 1) {
      NewsImage& image = news.LeaderImage[Ix(static_cast<int>(box.Category))];
      image.Visible = false;
      if (id > 0) LoadMainMenuLeaderPictures(p, static_cast<int>(box.Category), id, a.PictureWidth);
    }
  }
}

// One team ranking box: its heading at (left, the band) and up to `limit` teams whose key is above 0,
// looking at rows 1..`examined`.
void TeamRankingBox(Program& p, ViewCells& cells, const ViewArea& a, const char* heading, int column,
                    bool ascending, double left, int examined, int limit) {
  NewsLabels& news = p.dashboard.News;
  DashboardTable& grid = p.dashboard.TeamGrid;
  const double w = a.NewsWidth;
  const bool sortable = grid.Cols() > column;
  if (sortable) {
    if (ascending)
      SortAscending(grid, column);
    else
      SortDescending(grid, column);
  }
  NewsLabel& head = cells.Take();
  news.LayoutX = LayoutTwips(left);
  news.LayoutY = LayoutTwips(a.PictureHeight * 0.77);
  head.Caption = heading;
  SetWidth(head, w * 0.23 - 7);
  head.Alignment = 2;
  StyleHeading(head);
  MoveLabel(head, news.LayoutX, news.LayoutY);
  if (!sortable) return;
  int drawn = 0;
  for (int r = 1; r <= examined && r < grid.Rows() && drawn < limit; ++r) {
    const std::string& key = grid.At(r, column);
    if (numtext::Val(key) <= 0) continue;
    NewsLabel& name = cells.Take();
    name.Caption = " " + grid.At(r, 1);
    SetWidth(name, w * 0.17);
    MoveLabel(name, news.LayoutX, LineBelow(cells.Previous()));
    NewsLabel& value = cells.Take();
    value.Caption = numtext::Format(numtext::Val(key), "##0.0") + " ";
    value.Alignment = 1;
    SetWidth(value, w * 0.06);
    PlaceAfter(value, cells.Previous());
    const int team = numtext::CInt(numtext::Val(grid.At(r, 0)));
    // A team number outside the league opens nothing and takes no colours.
    if (team >= 1 && team <= kLeagueTeams) {
      for (int k : {cells.Index(), cells.Index() - 1}) {
        cells.Link(k, kLinkTeam, team);
        ColorFavorite(p, cells.At(k), team);
      }
    }
    ++drawn;
  }
}

}  // namespace

bool QualifiesAsLeader(double games, double teamGames, double factor) {
  return games >= 1 && games >= 0.7 * teamGames * factor;
}

void DisplayOpeningSnapshot(Program& p, const ViewArea& a) {
  NewsLabels& news = p.dashboard.News;
  ViewCells cells(news);
  DashboardTable& players = p.dashboard.PlayerGrid;
  const NewsLabel& firstSlab = news.Slab[1];

  cells.SetIndex(1);
  news.LayoutY = 298;
  news.LayoutX = LayoutTwips(firstSlab.Left);
  int statSet = 1;
  for (std::size_t b = 0; b < kLeaderBoxes.size(); ++b) {
    const LeaderBox& box = kLeaderBoxes[b];
    if (b > 0) {
      if (players.Cols() > box.Column) SortDescending(players, box.Column);
      news.LayoutY = b == 1 ? LayoutTwips(firstSlab.Top)
                            : LayoutTwips(cells.Current().Top + 1.66 * cells.Current().Height);
      cells.Take();
      news.LayoutX = LayoutTwips(a.PictureWidth * 0.51);
    }
    LeaderBoxRows(p, cells, a, box, statSet);
  }
  if (statSet == 1) return;

  const int teams = p.dashboard.TeamGrid.Rows() - 1;
  const int n = teams < 7 ? (teams < 0 ? 0 : teams) : 7;
  TeamRankingBox(p, cells, a, "Offense", 3, false, cells.At(1).Left, n, 7);
  TeamRankingBox(p, cells, a, "Defense", 4, true, a.PictureWidth * 0.262, teams, 7);
  TeamRankingBox(p, cells, a, "Power Rankings", 5, false, a.PictureWidth * 0.51, n, 7);
  if (p.dashboard.ListCount > 100) return;

  const ZQLEAGUEREPORTS::AllStarTables stars = ZQLEAGUEREPORTS::AllStarTeams(p);
  NewsLabel& head = cells.Take();
  news.LayoutX = LayoutTwips(a.PictureWidth * 0.76);
  news.LayoutY = LayoutTwips(a.PictureHeight * 0.77);
  head.Caption = "All-Stars";
  SetWidth(head, a.NewsWidth * 0.23 - 7);
  head.Alignment = 2;
  StyleHeading(head);
  MoveLabel(head, news.LayoutX, news.LayoutY);
  for (int position = 1; position <= 5; ++position) {
    NewsLabel& row = cells.Take();
    SetWidth(row, a.NewsWidth * 0.23 - 7);
    row.Caption = " " + stars.AllStarText[Ix(position)][1];
    MoveLabel(row, news.LayoutX, LineBelow(cells.Previous()));
    const int id = stars.AllStarPlayer[Ix(position)][1];
    cells.Link(cells.Index(), kLinkPlayer, id);
    if (const PlayerRecord* player = SnapshotPlayer(p, id)) ColorFavorite(p, row, player->TeamNumber);
  }
}

}  // namespace ZQMAINMENU
