#include "league/autoplay/day_games.h"

#include <fstream>

#include "base/delimited_text.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "league/autoplay/standings.h"
#include "postgame/game_records.h"
#include "program/program.h"
#include "storage/league_file_path.h"

namespace ZQAUTOPLAY {

namespace {

using base::Ix;

std::string HighlightsPath(const Program& p) {
  return base::ResolveCase(
      ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, ZQGAMEDONEMODULE::kHighlightsFileName));
}

std::string TeamName(const Program& p, int team) {
  if (team < 0 || team >= kTeamNumbers) return "";
  return p.league.Teams.at(Ix(team)).City.rtrimmed();
}

}  // namespace

std::array<int, kDayGridColumns> DayGridColumnWidths(double gridWidth) {
  std::array<int, kDayGridColumns> w{};
  const int W = numtext::CLng(gridWidth);
  w[0] = numtext::CLng(W * 0.08);
  w[2] = w[4] = numtext::CLng(W * 0.02);
  w[1] = w[3] = numtext::CLng(W * 0.18);
  const int used = w[0] + w[1] + w[2] + w[3] + w[4];
  for (std::size_t c = 5; c < w.size(); ++c) w[c] = numtext::CLng((W - used) / 4.0);
  return w;
}

int ScrollMaximum(int rowCount) {
  int extra = 0;
  if (rowCount > 18) extra = static_cast<int>(numtext::Int((rowCount - 18) / 3.0 + 0.99));
  return extra + 1;
}

std::vector<std::string> ReadHighlights(const Program& p) {
  std::vector<std::string> entries;
  std::optional<std::string> bytes = base::ReadOrCreateFile(HighlightsPath(p));
  if (!bytes || bytes->empty()) return entries;
  base::DelimitedReader reader(std::move(*bytes));
  std::string field;
  while (static_cast<int>(entries.size()) < kHighlightCap && reader.next(field)) entries.push_back(field);
  return {entries.rbegin(), entries.rend()};
}

bool DisplaySked(Program& p, bool bulkTestShown, int highlightRows, DayView& view) {
  if (DayDisplayBlocked(p, bulkTestShown)) return false;
  // The day shown is the auto-play window's (the driver moves it to each game it plays); with no month
  // chosen yet the day is the first and the calendar's day follows it.
  AutoPlayState& a = p.autoplay;
  view = DayView{};
  if (a.ShownMonth == 0) {
    a.ShownDay = 1;
    view.CalendarDay = 1;
  }
  CountDayGames(p, a.ShownMonth, a.ShownDay);
  DayDisplayState& d = p.dayDisplay;
  const bool hidden = d.HideScores == 1;

  std::array<std::string, kDayGridColumns> headings{};
  for (std::size_t c = 0; c < headings.size(); ++c) headings[c] = kDayGridHeadings[c];
  view.Rows.push_back(headings);
  d.RowGame.assign(1, 0);
  d.GameOfPanel.clear();
  if (d.PanelOfGame.size() < Ix(p.league.ScheduleCount + 1))
    d.PanelOfGame.resize(Ix(p.league.ScheduleCount + 1), -1);

  for (int i = 1; i <= p.league.ScheduleCount; ++i) {
    ScheduleGameRecord& game = p.league.Schedule.at(Ix(i));
    if (game.Month != a.ShownMonth || game.Day != a.ShownDay) continue;
    std::array<std::string, kDayGridColumns> row{};
    const std::string status = game.Status.str();
    if (status == "D") {
      row[0] = "Deleted";
    } else if (status == "P") {
      row[0] = std::to_string(game.Scores[1]) + "-" + std::to_string(game.Scores[2]);
      if (game.Overtime == 1) row[0] += "(ot)";
      if (hidden) row[0] = std::string(16, '*');
    } else if (status == "N") {
      row[0] = "Play Now";
    } else if (status != "U") {
      row[0] = "Unplayed";
      game.Status = "U";
    } else {
      row[0] = "Unplayed";
    }
    for (Side side : kSides) {
      std::string name = TeamName(p, game.Teams[SideNumber(side)]);
      if (game.Scores[SideNumber(side)] > 0 && !hidden)
        name += " (" + game.Records[SideNumber(side)].trimmed() + ")";
      row[Ix(side == Side::Visitor ? 1 : 3)] = name;
      row[Ix(side == Side::Visitor ? 2 : 4)] = game.Coaches[SideNumber(side)].str();
    }
    if (status == "P") {
      const FixedText<20>* leaders[] = {&game.PointsLeader, &game.ReboundsLeader, &game.AssistsLeader,
                                        &game.StealsLeader, &game.BlocksLeader};
      for (std::size_t k = 0; k < 5; ++k) row[5 + k] = hidden ? std::string(30, '*') : leaders[k]->str();
    }
    view.Rows.push_back(row);
    const int r = static_cast<int>(view.Rows.size()) - 1;
    d.RowGame.push_back(i);
    view.Panels.push_back(DisplayGame2019Format(p, r - 1, i));
  }
  view.ScrollMax = ScrollMaximum(static_cast<int>(view.Rows.size()));
  view.Leaders = DisplayLeaders(p);
  view.Photos = DisplayLeaderPhotos(p, view.Leaders);

  if (highlightRows <= 1) {
    std::vector<std::string> highlights = ReadHighlights(p);
    if (!highlights.empty()) view.Highlights = std::move(highlights);
  } else if (const std::string path = HighlightsPath(p); !base::PathExists(path)) {
    // The list is filled: the file is only created when missing.
    std::ofstream(path, std::ios::app);
  }
  return true;
}

}  // namespace ZQAUTOPLAY
