#include "cards/playercard/game_log.h"

#include <array>
#include <string>

#include "base/grid_sort.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "dashboard/clicked_box.h"
#include "engine/setup/game_choice.h"
#include "postgame/box_tools.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/box_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "storage/schedule_file.h"
#include "teams/team_left.h"

namespace ZQPLAYERCARD {

namespace {

using base::Ix;

constexpr std::array<const char*, 18> kLogHeadings = {"",     "Date",  "Opp",    " Min",  "FGM",    " FGA",
                                                      " F3M", "  F3A", " FTM",   "  FTA", " Reb",   "  Off",
                                                      " Ast", "   To", "    St", "   Bk", "    Pf", "  Pts"};
constexpr std::array<int, 18> kLogWidths = {0,   1200, 500, 470, 470, 470, 470, 470, 470,
                                            470, 470,  470, 470, 470, 470, 470, 470, 470};

int TeamOrNone(int team) { return team >= 0 && team <= kLeagueTeams ? team : 0; }

std::string Abbreviation(const Program& p, int team) {
  return team >= 0 && team < static_cast<int>(p.league.Teams.size())
             ? p.league.Teams[Ix(team)].Abbreviation.str()
             : std::string();
}

}  // namespace

std::string LogDate(const Program& p, int calendarMonth, int day, bool playoff) {
  std::string month;
  if (calendarMonth >= 1 && calendarMonth <= 12) {
    int order = calendarMonth + 4;
    if (order > 12) order -= 12;
    month = numtext::Left(p.phrases.MonthNames[Ix(order)], 3);
  }
  return std::string(playoff ? "P-" : "   ") + month + " " + std::to_string(day);
}

GridView DisplayLogGrid(Program& p, TeamSlot slot, RosterPlace place, bool regularSeason, bool playoffs) {
  GridView log(1, 18);
  for (int c = 0; c <= 17; ++c) {
    log.Set(0, c, kLogHeadings[Ix(c)]);
    log.Widths[Ix(c)] = kLogWidths[Ix(c)];
  }
  ZQLOAD::LoadScores(p);
  const LeagueState& league = p.league;
  const int count = std::min(league.ResultCount, kMaxGames);
  const int team = slot.InRange() ? p.teamSlots.SlotTeam[slot] : 0;
  const int id = p.teamSlots.Player(slot, place).PlayerId;
  const bool newestFirst = p.settings.QXsetup.GameLogSortOrder == 0;
  BoxScoreRecord box;
  for (int k = 1; k <= count; ++k) {
    const int g = newestFirst ? count - k + 1 : k;
    const ScheduleGameRecord& result = league.Results[Ix(g)];
    if (team > 0 && result.Teams[1] != team && result.Teams[2] != team) continue;
    if (id == 0) continue;
    if (!ZQBOXTOOLS::ReadBoxRecord(p, result.BoxFile.rtrimmed(), box)) continue;
    const bool playoff = box.PlayoffFlag.str() == "Y";
    if (playoff ? !playoffs : !regularSeason) continue;
    for (int s = 1; s <= 2; ++s) {
      if (team > 0 && TeamOrNone(result.Teams[s]) != team) continue;
      for (int pl = 1; pl <= 30; ++pl) {
        if (box.PlayerIds(pl, s) != id || box.PlayingTime(pl, s) == 0) continue;
        const StatLine line = box.GameLines(pl, s);
        const int boxTeam1 = box.TeamNumbers[1];
        const int opponent = boxTeam1 == team ? box.TeamNumbers[2] : box.TeamNumbers[1];
        std::vector<std::string> row = {std::to_string(g),
                                        LogDate(p, result.Month, result.Day, playoff),
                                        Abbreviation(p, opponent),
                                        std::to_string(line.Minutes),
                                        std::to_string(line.FieldGoalsMade),
                                        std::to_string(line.FieldGoalsAttempted),
                                        std::to_string(line.ThreesMade),
                                        std::to_string(line.ThreesAttempted),
                                        std::to_string(line.FreeThrowsMade),
                                        std::to_string(line.FreeThrowsAttempted),
                                        std::to_string(line.Rebounds),
                                        std::to_string(line.OffensiveRebounds),
                                        std::to_string(line.Assists),
                                        std::to_string(line.Turnovers),
                                        std::to_string(line.Steals),
                                        std::to_string(line.BlockedShots),
                                        std::to_string(line.PersonalFouls),
                                        std::to_string(line.Points())};
        log.Cells.push_back(std::move(row));
      }
    }
  }
  return log;
}

bool SortLogGrid(GridView& log, int column, bool leftButton) {
  if (column <= 1 || column >= log.Cols()) return false;
  base::SortGridRows(log.Cells, 1, Ix(column), leftButton);
  return true;
}

std::vector<std::string> GameLogReportLines(const Program& p, const GridView& log, TeamSlot slot, int place,
                                            const std::string& cityLabel) {
  const PlayerRecord& r = p.teamSlots.Player(slot, place);
  std::vector<std::string> lines;
  numtext::PrintLine first;
  first.tab(15) << r.FirstName.trimmed() + " " + r.LastName.trimmed() + " - " + cityLabel;
  lines.push_back(first.str());
  for (int row = 0; row < log.Rows(); ++row) {
    std::string line;
    for (int c = 1; c <= 17; ++c)
      line += numtext::RightField(numtext::Trim(log.At(row, c)), c == 1 ? 12 : 4) + " ";
    lines.push_back(line);
  }
  return lines;
}

bool ViewPrintGameLogs(Program& p, const GridView& log, TeamSlot slot, int place,
                       const std::string& cityLabel) {
  if (log.Rows() <= 1) {
    const std::string text = "No games played!";
    p.prompts->Message(text, text);
    return false;
  }
  p.reports.ReportType = ReportKind::GameLogs;
  try {
    reports::WriteReportFile(p, GameLogReportLines(p, log, slot, place, cityLabel));
  } catch (const base::FileError& e) {
    p.reports.ReportType = ReportKind::None;
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Game Logs");
    return false;
  }
  dashboard::HoldPaint(p);
  ZQMAINMENU::StatReportXXX(p);
  dashboard::ReleasePaint(p);
  return true;
}

bool ShowLogBox(Program& p, Card& card, const GridView& log, int row) {
  if (row < 1 || row >= log.Rows()) return false;
  const double value = numtext::Val(log.At(row, 0));
  const int game = static_cast<int>(value);
  if (game < 1 || game > std::min(p.league.ResultCount, kMaxGames)) return false;
  const std::string name = p.league.Results[Ix(game)].BoxFile.rtrimmed();
  // Kept (b): in a game CurrentGame is the schedule entry its booking marks played; it keeps it.
  if (!p.session.flags.GameInProgress) setup::ChooseScheduleGame(p, game);
  card.SkipNextDisplay = true;
  dashboard::HoldPaint(p);
  const bool shown =
      ZQMAINMENU::ShowClickedBox(p, name, !p.session.flags.GameInProgress, ZQMAINMENU::BoxRead::FiguresOnly,
                                 ZQSCHEDULE::BoxTeams::Trimmed);
  dashboard::ReleasePaint(p);
  // Outside a game the program's current team is then slot 1's.
  if (!p.session.flags.GameInProgress)
    ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, p.teamSlots.SlotTeam[TeamSlot{1}]);
  if (!shown) card.SkipNextDisplay = false;
  return shown;
}

}  // namespace ZQPLAYERCARD
