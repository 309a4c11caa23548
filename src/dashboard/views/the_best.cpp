#include "dashboard/views/the_best.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "postgame/game_records.h"
#include "program/program.h"
#include "reports/league/allstar_teams.h"
#include "storage/league_file_path.h"
#include "storage/records/schedule_record.h"
#include "storage/records/top40_record.h"
#include "storage/schedule_file.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

// The game total that stands for points: the final score, kept apart from the per-side totals.
constexpr int kBestPoints = 0;

struct PlayerHighBlock {
  const char* Title;
  int Category;
  int Limit;
};
constexpr std::array<PlayerHighBlock, 5> kPlayerHighBlocks{{{"High Scoring Games", 1, 10},
                                                            {"High Rebound Games", 2, 5},
                                                            {"High Assist Games", 3, 5},
                                                            {"High Steal Games", 4, 5},
                                                            {"High Block Games", 5, 5}}};

struct TeamHighBlock {
  const char* Title;
  int Stat;
  int Start;
  int Limit;
};
constexpr std::array<TeamHighBlock, 5> kTeamHighBlocks{
    {{"High Scoring Games - Team", kBestPoints, 299, 10},
     {"High Rebound Games - Team", GameStat::Rebounds, 199, 5},
     {"High Assist Games - Team", GameStat::Assists, 99, 5},
     {"High Steal Games - Team", GameStat::Steals, 199, 5},
     {"High Block Games - Team", GameStat::BlockedShots, 199, 5}}};

int SideTotal(const ScheduleGameRecord& r, Side side, int stat) {
  return stat == kBestPoints ? r.Scores[SideNumber(side)] : r.GameStats(SideNumber(side), stat);
}

// A block title: centred white bold on black.
void BestTitle(NewsLabel& l, const char* caption, double width, double left, double top) {
  l.Caption = caption;
  l.Alignment = 2;
  SetWidth(l, width);
  StyleHeading(l);
  MoveLabel(l, left, top);
}

// One row of three labels at the column's left edge: value, name, game.
void BestRow(Program& p, ViewCells& cells, double left, const std::string& value, double valueShare,
             const std::string& name, const std::string& game, double w) {
  NewsLabels& news = p.dashboard.News;
  NewsLabel& v = cells.Take();
  v.Caption = value;
  SetWidth(v, valueShare * w);
  v.Alignment = 1;
  news.LayoutY = LayoutTwips(LineBelow(cells.Previous()));
  news.LayoutX = LayoutTwips(left);
  MoveLabel(v, news.LayoutX, news.LayoutY);
  for (const auto& [caption, share] : {std::pair{&name, 0.14}, {&game, 0.16}}) {
    NewsLabel& l = cells.Take();
    l.Caption = *caption;
    SetWidth(l, share * w);
    news.LayoutY = LayoutTwips(LineBelow(cells.Previous()));
    PlaceAfter(l, cells.Previous());
  }
}

void LinkBestRow(Program& p, ViewCells& cells, const std::string& boxFile, int team) {
  for (int k = cells.Index() - 2; k <= cells.Index(); ++k) {
    cells.LinkBox(k, boxFile);
    ColorFavorite(p, cells.At(k), team);
  }
}

// The team whose abbreviation the game text begins with (its first three characters, blanks
// removed): the highest-numbered team in use of that abbreviation, 0 for none.
int TeamOfGameText(const Program& p, const std::string& game) {
  const std::string abbreviation = numtext::Trim(numtext::Left(game, 3));
  int team = 0;
  for (int n = 1; n <= kLeagueTeams; ++n) {
    const TeamRecord& t = p.league.Teams[Ix(n)];
    if (t.InUse == 1 && t.Abbreviation.trimmed() == abbreviation) team = n;
  }
  return team;
}

std::string TeamName(const Program& p, int team) {
  return team >= 0 && Ix(team) < p.league.Teams.size() ? p.league.Teams[Ix(team)].City.str()
                                                       : std::string(20, ' ');
}

std::string TeamAbbreviation(const Program& p, int team) {
  return team >= 0 && Ix(team) < p.league.Teams.size() ? p.league.Teams[Ix(team)].Abbreviation.trimmed() : "";
}

const PlayerRecord* BestPlayer(const Program& p, int id) {
  return id >= 1 && Ix(id) < p.league.AllPlayers.size() ? &p.league.AllPlayers[Ix(id)] : nullptr;
}

// The two-cell rows of the all-star and MVP panels: a right-aligned first cell and the name.
void PlayerPanelRow(Program& p, ViewCells& cells, double left, const std::string& first, double firstWidth,
                    const std::string& name, double nameWidth, int id) {
  NewsLabel& a = cells.Take();
  a.Caption = first;
  SetWidth(a, firstWidth);
  a.Alignment = 1;
  MoveLabel(a, left, LineBelow(cells.Previous()));
  NewsLabel& b = cells.Take();
  b.Caption = name;
  SetWidth(b, nameWidth);
  PlaceAfter(b, cells.Previous());
  const PlayerRecord* player = BestPlayer(p, id);
  for (int k : {cells.Index() - 1, cells.Index()}) {
    cells.Link(k, kLinkPlayer, id);
    if (player) ColorFavorite(p, cells.At(k), player->TeamNumber);
  }
}

}  // namespace

std::vector<TeamHigh> TeamHighs(const Program& p, int stat, int start, int limit) {
  std::vector<TeamHigh> rows;
  const int count = std::min<int>(p.league.ResultCount, static_cast<int>(p.league.Results.size()) - 1);
  for (int v = start; v >= 1; --v) {
    for (int j = 1; j <= count; ++j) {
      const ScheduleGameRecord& r = p.league.Results[Ix(j)];
      const bool visitor = SideTotal(r, Side::Visitor, stat) == v;
      if (!visitor && SideTotal(r, Side::Home, stat) != v) continue;
      rows.push_back({v, visitor ? Side::Visitor : Side::Home, j});
      if (static_cast<int>(rows.size()) == limit) return rows;
    }
  }
  return rows;
}

void DisplayOpeningBest(Program& p, const ViewArea& a) {
  NewsLabels& news = p.dashboard.News;
  ViewCells cells(news);
  // Opening the top-40 file makes a missing one empty; its record is read before the results are tested.
  base::CreateIfMissing(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTop40FileName));
  const Top40Record top = ZQGAMEDONEMODULE::ReadTop40(p);
  if (ShowNoGamesPlayed(p, cells, a)) return;
  const double w = a.NewsWidth;
  cells.SetIndex(1);
  news.LayoutY = 298;
  news.LayoutX = LayoutTwips(news.Slab[1].Left);

  for (std::size_t b = 0; b < kPlayerHighBlocks.size(); ++b) {
    const PlayerHighBlock& block = kPlayerHighBlocks[b];
    const double top0 = b == 0 ? news.LayoutY : news.LayoutY + 0.4 * cells.Previous().Height;
    BestTitle(cells.Current(), block.Title, b == 4 ? 0.33 * w - 21 : 0.33 * w, news.LayoutX, top0);
    int shown = 0;
    for (int rank = 1; rank <= kTop40Ranks && shown < block.Limit; ++rank) {
      const float value = top.Values(block.Category, rank);
      if (!(value > 0)) continue;
      ++shown;
      const std::string game = top.GameTexts(block.Category, rank).str();
      BestRow(p, cells, cells.At(1).Left, numtext::Str(value) + " ", 0.03,
              " " + top.Players(block.Category, rank).trimmed() + " ", numtext::Trim(game) + " ", w);
      LinkBestRow(p, cells, top.BoxFiles(block.Category, rank).str(), TeamOfGameText(p, game));
    }
    if (b + 1 < kPlayerHighBlocks.size()) {
      news.LayoutX = LayoutTwips(news.Slab[1].Left);
      cells.Take();
    }
  }

  ZQLOAD::LoadScores(p);
  news.LayoutY = LayoutTwips(news.Slab[1].Top);
  news.LayoutX = LayoutTwips(0.36 * a.PictureWidth);
  cells.Take();
  for (std::size_t b = 0; b < kTeamHighBlocks.size(); ++b) {
    const TeamHighBlock& block = kTeamHighBlocks[b];
    const double top0 = b == 0 ? news.LayoutY : news.LayoutY + 0.4 * cells.Previous().Height;
    BestTitle(cells.Current(), block.Title, 0.34 * w, news.LayoutX, top0);
    for (const TeamHigh& h : TeamHighs(p, block.Stat, block.Start, block.Limit)) {
      const ScheduleGameRecord& r = p.league.Results[Ix(h.Result)];
      const int team = r.Teams[SideNumber(h.Side)];
      const std::string game = TeamAbbreviation(p, r.Teams[1]) + " vs " + TeamAbbreviation(p, r.Teams[2]) +
                               numtext::Str(static_cast<int>(r.Month)) + "/" + std::to_string(r.Day);
      BestRow(p, cells, 0.36 * a.PictureWidth, numtext::Str(h.Value) + " ", 0.04,
              " " + TeamName(p, team) + " ", game, w);
      LinkBestRow(p, cells, r.BoxFile.trimmed(), team);
    }
    news.LayoutX = LayoutTwips(0.36 * a.PictureWidth);
    if (b + 1 < kTeamHighBlocks.size()) cells.Take();
  }

  // The all-star teams: a caption for each of the first three, a row per position.
  const ZQLEAGUEREPORTS::AllStarTables stars = ZQLEAGUEREPORTS::AllStarTeams(p);
  news.LayoutX = LayoutTwips(0.715 * a.PictureWidth);
  news.LayoutY = LayoutTwips(cells.At(1).Top);
  const double column = 0.275 * w - 21;
  BestTitle(cells.Take(), "All-Stars", column, news.LayoutX, news.LayoutY);
  const char* teams[] = {"First Team", "Second Team", "Third Team"};
  for (int rank = 1; rank <= 3; ++rank) {
    NewsLabel& caption = cells.Take();
    BestTitle(caption, teams[rank - 1], column, news.LayoutX, LineBelow(cells.Previous()));
    for (int position = 1; position <= 5; ++position) {
      PlayerPanelRow(p, cells, news.LayoutX, p.settings.PositionAbbrev[Ix(position)] + " ", 0.04 * w - 7,
                     " " + stars.AllStarText[Ix(position)][Ix(rank)], 0.235 * w - 7,
                     stars.AllStarPlayer[Ix(position)][Ix(rank)]);
    }
  }

  // The MVP standings' first fifteen, below the all-stars.
  const ZQLEAGUEREPORTS::MvpTables mvp = ZQLEAGUEREPORTS::LeagueMVP(p);
  news.LayoutY = LayoutTwips(cells.Current().Top + 1.4 * cells.At(1).Height);
  BestTitle(cells.Take(), "League MVP", column, news.LayoutX, news.LayoutY);
  for (int place = 1; place <= 15; ++place) {
    const std::string& text = mvp.MvpLines[Ix(place)];
    if (numtext::CharCount(text) <= 5) continue;
    // The name from the line's third character on, after the position in two characters.
    const std::string name = numtext::Right(text, numtext::CharCount(text) - 2);
    PlayerPanelRow(p, cells, news.LayoutX, std::to_string(place) + " ", 0.03 * w - 7, " " + name,
                   0.245 * w - 7, mvp.MvpPlayer[Ix(place)]);
  }
}

}  // namespace ZQMAINMENU
