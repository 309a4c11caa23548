// The roster screen's game-plan and scouting reports, the game-plan window's opening and the
// address-book check.
#include "engine/lineups/roster_reports.h"

#include <cstddef>

#include "base/numtext.h"
#include "base/record_file.h"
#include "engine/lineups/roster_grids.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "storage/address_book_file.h"
#include "storage/league_file_path.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "teams/team_left.h"

namespace ZQROSTER {
namespace {

const TeamRecord& TeamOf(const Program& p, int team) {
  return p.league.Teams.at(static_cast<std::size_t>(team));
}

// The short name as the reports print it: its first 12 characters, blank-padded.
std::string Name12(const PlayerRecord& rec) { return numtext::LeftField(rec.ShortName.str(), 12); }

bool BelongsToTeam(const Program& p, TeamSlot slot, int team, RosterPlace place) {
  return p.teamSlots.Player(slot, place).TeamNumber == team;
}

// Shows the report just written, holding the dashboard's repaint back while the router works.
void ShowReport(Program& p, ReportKind type, const std::vector<std::string>& lines) {
  p.reports.ReportType = type;
  reports::WriteReportFile(p, lines);
  dashboard::HoldPaint(p);
  ZQMAINMENU::StatReportXXX(p);
  dashboard::ReleasePaint(p);
}

// A share of the total (taken as 1 below 1) with one decimal, right-aligned in `width`. A share too
// wide for its field (100.0 in a four-wide field) is shown whole rather than cut to its last digits.
std::string ShareField(int entry, long total, std::size_t width, const char* pattern) {
  if (total < 1) total = 1;
  const std::string text =
      numtext::Format(static_cast<double>(entry) / static_cast<double>(total) * 100.0, pattern);
  return text.size() > width ? text : numtext::RightField(text, width);
}

template <class Counts>
long Total(const Counts& counts, int first, int last) {
  long total = 0;
  for (int i = first; i <= last; ++i) total += counts[i];
  return total;
}

// The game-plan window may leave another team current: the roster's team is left current again, for
// the roster's next events and the windows it opens that take the team from the team slots.
void LeaveRosterTeamAgain(Program& p, int team) { ZQLOADTEAM::LeaveCurrentTeam(p, team); }

}  // namespace

std::vector<std::string> GamePlanReportLines(const Program& p, TeamSlot slot, int team) {
  const TeamSlots& ts = p.teamSlots;
  const auto& abbrev = p.settings.PositionAbbrev;
  std::vector<std::string> lines;
  lines.push_back(numtext::Trim(TeamOf(p, team).City.str()) + " Game Plan");
  lines.emplace_back();
  lines.push_back("Depth Chart");
  for (int q = 1; q <= 5; ++q) {
    numtext::PrintLine line;
    line.text(abbrev[static_cast<std::size_t>(q)]).tab(4);
    for (int d = 6; d >= 1; --d) {
      for (int place = 1; place <= 30; ++place) {
        const PlayerRecord& rec = ts.Player(slot, place);
        if (BelongsToTeam(p, slot, team, RosterPlace{place}) && rec.DepthRank[q] == d)
          line.tab(6 + (6 - d) * 14).text(Name12(rec));
      }
    }
    lines.push_back(line.str());
  }
  lines.emplace_back();
  lines.push_back("Rotation");
  static constexpr const char* kPeriodNames[] = {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter",
                                                 "Overtime"};
  for (int k = 1; k <= 5; ++k) {
    lines.push_back(std::string("   ") + kPeriodNames[k - 1]);
    numtext::PrintLine heading;
    for (int q = 1; q <= 5; ++q) heading.tab(13 * (q - 1) + 4).text(abbrev[static_cast<std::size_t>(q)]);
    lines.push_back(heading.str());
    for (int r = 1; r <= 20; ++r) {
      numtext::PrintLine row;
      row.text(std::to_string(r)).tab(3);
      for (int q = 1; q <= 5; ++q) {
        for (int place = 1; place <= 30; ++place) {
          const PlayerRecord& rec = ts.Player(slot, place);
          if (BelongsToTeam(p, slot, team, RosterPlace{place}) && rec.Rotation(k, r) == q)
            row.tab(13 * (q - 1) + 4).text(Name12(rec));
        }
      }
      lines.push_back(row.str());
    }
    lines.emplace_back();
    lines.emplace_back();
  }
  return lines;
}

void GamePlanReport_Click(Program& p, TeamSlot slot, int team) {
  ShowReport(p, ReportKind::GamePlan, GamePlanReportLines(p, slot, team));
  // The report's loops over the places leave the highlighted player past the last place: none.
  LeaveNoPlayerHighlighted(p, 31);
}

void ScoutingReport(const Program& p, int teamNumber, std::vector<std::string>& lines) {
  const TeamRecord& team = TeamOf(p, teamNumber);
  const long offense = Total(team.OffensePlayCounts, 0, 5);
  lines.push_back("Offense");
  static constexpr const char* kOffense[] = {"Inside     ", "Outside    ", "Three      ", "Fastbreak  ",
                                             "Drive      "};
  for (int i = 1; i <= 5; ++i)
    lines.push_back(kOffense[i - 1] + ShareField(team.OffensePlayCounts[i], offense, 4, "#0.0"));

  lines.emplace_back();
  lines.push_back("Defense - Type");
  static constexpr const char* kType[] = {"Man         ", "2-1-2 Zone  ", "3-2 Zone    ", "2-3 Zone    "};
  const long type = Total(team.DefenseTypeCounts, 0, 3);
  for (int i = 0; i <= 3; ++i)
    lines.push_back(kType[i] + ShareField(team.DefenseTypeCounts[i], type, 6, "##0.0"));

  lines.emplace_back();
  lines.push_back("Defense - Help");
  static constexpr const char* kHelp[] = {"Normal          ", "Inside          ", "Outside         ",
                                          "Strong Inside   ", "Strong Outside  "};
  const long help = Total(team.DefenseHelpCounts, 0, 4);
  for (int i = 0; i <= 4; ++i)
    lines.push_back(kHelp[i] + ShareField(team.DefenseHelpCounts[i], help, 4, "##0.0"));

  lines.emplace_back();
  lines.push_back("Defense - Pressure");
  static constexpr const char* kPressure[] = {"Normal           ", "Halfcourt Trap   ", "Halfcourt Press  ",
                                              "Fullcourt Trap   ", "Fullcourt Press  "};
  const long pressure = Total(team.DefensePressureCounts, 0, 4);
  for (int i = 0; i <= 4; ++i)
    lines.push_back(kPressure[i] + ShareField(team.DefensePressureCounts[i], pressure, 4, "##0.0"));

  static constexpr const char* kCoverage[] = {"Defense - Coverage Of Inside Players",
                                              "Defense - Coverage Of Outside Players",
                                              "Defense - Coverage Of Players Beyond Three Point Line"};
  for (int kind = 1; kind <= 3; ++kind) {
    lines.emplace_back();
    lines.push_back(kCoverage[kind - 1]);
    lines.push_back("Rating    Off   Loose Normal  Tight  Deny   Foul");
    for (int r = 10; r >= 0; --r) {
      long total = 0;
      for (int level = 1; level <= 6; ++level) total += team.CoverageCounts(kind, r, level);
      std::string line = numtext::RightField(std::to_string(r), 6);
      for (int level = 1; level <= 6; ++level)
        line += ShareField(team.CoverageCounts(kind, r, level), total, 7, "##0.0");
      lines.push_back(line);
    }
  }
}

void ScoutingReportMenu_Click(Program& p, int team) {
  std::vector<std::string> lines;
  lines.push_back(numtext::RTrim(TeamOf(p, team).City.str()) + " Scouting Report");
  lines.emplace_back();
  ScoutingReport(p, team, lines);
  ShowReport(p, ReportKind::Scout, lines);
}

void GamePlanMenu2_Click(Program& p, int team, const std::function<void()>& showWindow) {
  const TeamSlots& ts = p.teamSlots;
  p.strategy.CurrentPlan = 0;
  if (showWindow) showWindow();
  LeaveRosterTeamAgain(p, team);
  // Team 0 has a plan in memory but no record in the file (records are numbered from 1).
  if (team < 1 || team >= static_cast<int>(ts.GamePlans.size())) return;
  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kGamePlanFileName),
                        kGamePlanRecordLength);
  file.writeRecord(team, ts.GamePlans.at(static_cast<std::size_t>(team)));
}

bool EMAILGAMEPLAN_Click(Program& p) {
  ZQLOAD::LoadAddressBook(p);
  const bool usable = !ZQLOAD::MailableMembers(p.sideFiles.AddressBook[1]).empty();
  // The check's loop over the 50 members leaves the highlighted player at 51: none.
  LeaveNoPlayerHighlighted(p, 51);
  if (!usable) p.prompts->Message("Your address book is empty!", "Your address book is empty!");
  return usable;
}

}  // namespace ZQROSTER
