#include "league/roster/roster_report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "folders/program_folders.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/draft_files.h"
#include "storage/records/draft_records.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "teams/team_left.h"

namespace ZQROSTER {

namespace {

using base::Ix;

std::size_t FieldWidth(const std::string& title) {
  const std::string t = numtext::UCase(numtext::Trim(title));
  for (const char* w : {"TENDEX", "EFFECTIVE%", "PTS/FGA", "TWO%", "FT RATE", "PTS/36"})
    if (t == w) return 11;
  for (const char* w : {"MAN-PG", "MAN-SG", "MAN-SF", "MAN-PF", "MAN-C"})
    if (t == w) return 7;
  if (t == "POS") return 9;
  if (t == "START" || t == "END" || t == "INJ RETURN") return 17;
  if (t == "SALARY") return 14;
  if (t == "AVG") return 6;
  if (t == "CLUTCH") return 7;
  if (t == "OVERALL") return 8;
  if (t == "REPLAY" || t == "REAL" || t == "PACE") return 8;
  if (t == "GAMES - REPLAY" || t == "MIN - REPLAY") return 15;
  if (t == "SCHOOL" || t == "NOTES") return 20;
  return 5;
}

// The line's printed text, a Tab that wrapped making two lines.
void AddLines(std::vector<std::string>& lines, const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  if (text.empty()) lines.emplace_back();
}

void ShowReport(Program& p, ReportKind type, const std::vector<std::string>& lines) {
  p.reports.ReportType = type;
  reports::WriteReportFile(p, lines);
  dashboard::HoldPaint(p);
  ZQMAINMENU::StatReportXXX(p);
  dashboard::ReleasePaint(p);
}

// Thousands in `pattern`, at least six characters wide, then ",000".
std::string Thousands(std::int64_t thousands, const char* pattern) {
  const std::string s = numtext::Format(static_cast<double>(thousands), pattern);
  const int pad = 6 - static_cast<int>(numtext::CharCount(s));
  return std::string(pad > 0 ? static_cast<std::size_t>(pad) : 0, ' ') + s + ",000";
}

}  // namespace

std::vector<std::string> RosterReportLines(const Program& p, TeamSlot slot, int team,
                                           const RosterGridModel& grid) {
  std::vector<std::string> lines;
  lines.push_back(team >= 0 && team < static_cast<int>(p.league.Teams.size())
                      ? p.league.Teams[Ix(team)].City.trimmed()
                      : "");
  lines.emplace_back();
  const auto title = [&](int c) {
    return c < static_cast<int>(grid.HeaderTitles.size()) ? grid.HeaderTitles[Ix(c)] : std::string();
  };
  std::vector<int> printed;
  for (int c = 3; c < grid.Cols(); ++c) {
    const int width = c < static_cast<int>(grid.HeaderWidths.size()) ? grid.HeaderWidths[Ix(c)] : 0;
    if (numtext::Trim(title(c)) == "SALARY SORT COLUMN") continue;
    if (width >= 200 || c == 3) printed.push_back(c);
  }
  numtext::PrintLine heading;
  heading << title(2);
  heading.tab(24);
  for (int c : printed) heading << numtext::RightField(numtext::Trim(title(c)), FieldWidth(title(c)));
  AddLines(lines, heading.str());
  for (int r = 0; r < grid.Rows(); ++r) {
    const int place = numtext::CInt(numtext::Val(grid.Text(r, 0)));
    std::string name;
    if (place >= 1 && place <= 30 && slot.InRange()) {
      const PlayerRecord& pl = p.teamSlots.Player(slot, place);
      name = numtext::Left(pl.LastName.trimmed() + "," + pl.FirstName.trimmed(), 22);
    }
    numtext::PrintLine line;
    line << name;
    line.tab(24);
    for (int c : printed) line << numtext::RightField(numtext::Trim(grid.Text(r, c)), FieldWidth(title(c)));
    AddLines(lines, line.str());
  }
  return lines;
}

void RosterReport_Click(Program& p, TeamSlot slot, int team, const RosterGridModel& grid) {
  ShowReport(p, ReportKind::Roster, RosterReportLines(p, slot, team, grid));
}

std::vector<std::string> SalaryReportLines(Program& p, TeamSlot slot, int team) {
  TeamSlots& ts = p.teamSlots;
  if (!slot.InRange()) return {};
  // During a game the report is of the slot's team, which it leaves current.
  if (p.session.flags.GameInProgress) {
    team = ts.SlotTeam[slot];
    ZQLOADTEAM::LeaveCurrentTeam(p, team);
  }
  struct Paid {
    int place;
    std::int64_t salary;
  };
  std::vector<Paid> list;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& pl = ts.Player(slot, place);
    if (pl.TeamNumber != team) continue;
    list.push_back({place, p.league.LeagueRules.SalaryValue == 1 ? pl.RealSalary : pl.Salary});
  }
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i; j < list.size(); ++j)
      if (list[j].salary > list[i].salary) std::swap(list[i], list[j]);
  std::vector<std::string> lines;
  const std::string name = team >= 0 && team < static_cast<int>(p.league.Teams.size())
                               ? p.league.Teams[Ix(team)].City.rtrimmed()
                               : "";
  lines.push_back(name + " Salary Report");
  lines.emplace_back();
  std::int64_t total = 0;
  for (const Paid& paid : list) {
    const PlayerRecord& pl = ts.Player(slot, paid.place);
    numtext::PrintLine line;
    line << " " + pl.FirstName.trimmed() + " " + pl.LastName.trimmed();
    line.tab(25);
    line << Thousands(paid.salary, "##,##0");
    AddLines(lines, line.str());
    total += paid.salary;
  }
  lines.emplace_back();
  numtext::PrintLine totalLine;
  totalLine << " Total Payroll:";
  totalLine.tab(25);
  totalLine << Thousands(total, "#,###,##0");
  AddLines(lines, totalLine.str());
  return lines;
}

void SalaryReport2_Click(Program& p, TeamSlot slot, int team) {
  ShowReport(p, ReportKind::Salary, SalaryReportLines(p, slot, team));
}

namespace {

// The roster place of slot `slot` holding player `id` (the last when several do), 0 for none.
int PlaceOfPlayer(const Program& p, TeamSlot slot, int id) {
  int found = 0;
  for (int place = 1; place <= 30; ++place)
    if (p.teamSlots.Player(slot, place).PlayerId == id) found = place;
  return found;
}

std::string DraftedText(const Program& p, const PlayerRecord& pl) {
  const int pos = pl.PrimaryPosition;
  const std::string abbrev = pos >= 1 && pos <= 5 ? p.settings.PositionAbbrev[Ix(pos)] : "";
  return pl.FirstName.trimmed() + " " + pl.LastName.trimmed() + " - " + abbrev;
}

}  // namespace

std::vector<std::string> DraftReportLines(const Program& p, TeamSlot slot, int team) {
  const TeamSlots& ts = p.teamSlots;
  std::vector<std::string> lines;
  if (!slot.InRange()) return lines;
  lines.push_back((team >= 0 && team < static_cast<int>(p.league.Teams.size())
                       ? p.league.Teams[Ix(team)].City.trimmed()
                       : "") +
                  " Draft Report");
  const SideFilesState& files = p.sideFiles;
  const int rounds = std::min<int>(files.DraftSettings[1].Rounds, kDraftRegisterRounds);
  std::vector<bool> listed(31, false);
  for (int round = 1; round <= rounds; ++round) {
    const DraftRegisterRow& row = files.DraftRegister[Ix(round)];
    for (int pick = 1; pick <= 720; ++pick) {
      const int id = row.PickPlayers[pick];
      if (row.PickTeams[pick] != team || id == 0) continue;
      const int place = PlaceOfPlayer(p, slot, id);
      if (place == 0) continue;
      listed[Ix(place)] = true;
      numtext::PrintLine line;
      line << numtext::RightField(std::to_string(round), 2) + "-" + std::to_string(pick);
      line.tab(8);
      line << DraftedText(p, ts.Player(slot, place));
      AddLines(lines, line.str());
    }
  }
  const DraftLogRecord& log = files.DraftPicksLog[1];
  for (int k = 1; k <= 8000; ++k) {
    const int id = log.Players[k];
    if (log.Teams[k] != team || id <= 0) continue;
    const int place = PlaceOfPlayer(p, slot, id);
    if (place == 0 || listed[Ix(place)]) continue;
    numtext::PrintLine line;
    line << " FA";
    line.tab(8);
    line << DraftedText(p, ts.Player(slot, place));
    AddLines(lines, line.str());
  }
  return lines;
}

void DraftReport_Click(Program& p, TeamSlot slot, int team) {
  try {
    ZQLOAD::LoadDraftFiles(p);
  } catch (const std::exception& e) {
    p.prompts->Message(e.what(), "Roster");
    return;
  }
  ShowReport(p, ReportKind::DraftLog, DraftReportLines(p, slot, team));
}

namespace {

std::string Ratio(int made, int tries, const char* pattern) {
  return numtext::Format(tries < 1 ? 0.0 : static_cast<double>(made) / tries, pattern);
}

// The 22 fields of a season line, each right-aligned in its width.
std::string SeasonFields(const StatLine& s) {
  using numtext::RightField;
  const auto n = [](int v) { return std::to_string(v); };
  std::string out;
  out += RightField(n(s.Games), 3) + RightField(n(s.GamesStarted), 3) +
         RightField(Ratio(s.Minutes, s.Games, "#0.0"), 5);
  out += RightField(n(s.FieldGoalsMade), 5) + RightField(n(s.FieldGoalsAttempted), 5) +
         RightField(Ratio(s.FieldGoalsMade, s.FieldGoalsAttempted, "#.000"), 6);
  out += RightField(n(s.ThreesMade), 5) + RightField(n(s.ThreesAttempted), 5) +
         RightField(Ratio(s.ThreesMade, s.ThreesAttempted, "#.000"), 6);
  out += RightField(n(s.FreeThrowsMade), 5) + RightField(n(s.FreeThrowsAttempted), 5) +
         RightField(Ratio(s.FreeThrowsMade, s.FreeThrowsAttempted, "#.000"), 6);
  out += RightField(n(s.OffensiveRebounds), 5) + RightField(n(s.Rebounds), 5) + RightField(n(s.Assists), 5);
  out += RightField(n(s.Steals), 4) + RightField(n(s.BlockedShots), 4) + RightField(n(s.Turnovers), 4) +
         RightField(n(s.PersonalFouls), 4) + RightField(n(s.Disqualifications), 3);
  out += RightField(n(s.Points()), 5) + RightField(Ratio(s.Points(), s.Games, "#0.0"), 5);
  return out;
}

}  // namespace

std::vector<std::string> RealVsReplayLines(const Program& p, TeamSlot slot, int team, int rows) {
  const TeamSlots& ts = p.teamSlots;
  std::vector<std::string> lines;
  lines.push_back((team >= 0 && team < static_cast<int>(p.league.Teams.size())
                       ? p.league.Teams[Ix(team)].City.rtrimmed()
                       : "") +
                  " Real vs Replay");
  lines.emplace_back();
  if (!slot.InRange()) return lines;
  for (int r = 0; r < rows && r + 1 < static_cast<int>(p.roster.RosterOrder.size()); ++r) {
    const int place = p.roster.RosterOrder[Ix(r + 1)];
    if (place < 0 || place >= TeamSlots::kPlacesPerSlot) continue;
    const PlayerRecord& pl = ts.Player(slot, place);
    numtext::PrintLine head;
    head << pl.LastName.str();
    head.tab(17);
    head << "  G  GS Min  FGM  FGA   FG%  F3M  F3A   F3%  FTM  FTA   FT% OReb  Reb  Ast  St  Bk  To  Pf Dq  "
            "Pts  Avg";
    AddLines(lines, head.str());
    for (const auto& [label, set] : {std::pair{"Real", kRealSet}, std::pair{"Replay", kReplaySet}}) {
      numtext::PrintLine line;
      line << label;
      line.tab(17);
      line << SeasonFields(pl.Stats[set]);
      AddLines(lines, line.str());
    }
    lines.emplace_back();
  }
  return lines;
}

void RealVsReplayMenu_Click(Program& p, TeamSlot slot, int team, int rows) {
  ShowReport(p, ReportKind::RealVsReplay, RealVsReplayLines(p, slot, team, rows));
}

std::vector<std::string> AltLTestLines(const Program& p, TeamSlot slot, int rows) {
  const TeamSlots& ts = p.teamSlots;
  std::vector<std::string> lines;
  numtext::PrintLine head;
  head.tab(24);
  head << "OffReb";
  head.tab(33);
  head << "Inside";
  head.tab(43);
  head << "Outside";
  head.tab(54);
  head << "Drive";
  head.tab(63);
  head << "Fastbreak";
  AddLines(lines, head.str());
  if (!slot.InRange()) return lines;
  for (int r = 0; r < rows && r + 1 < static_cast<int>(p.roster.RosterOrder.size()); ++r) {
    const int place = p.roster.RosterOrder[Ix(r + 1)];
    if (place < 0 || place >= TeamSlots::kPlacesPerSlot) continue;
    const PlayerRecord& pl = ts.Player(slot, place);
    numtext::PrintLine line;
    line << numtext::Left(pl.LastName.trimmed() + ", " + pl.FirstName.trimmed(), 23);
    const auto at = Ix(place);
    int column = 25;
    for (double share : {ts.PutbackShare[slot][at], ts.InsideShare[slot][at], ts.OutsideShare[slot][at],
                         ts.DriveShare[slot][at], ts.FastbreakShare[slot][at]}) {
      line.tab(column);
      line << numtext::Format(share, "###.00");
      column += 10;
    }
    AddLines(lines, line.str());
  }
  return lines;
}

bool AltLCommand_Click(Program& p, TeamSlot slot, int rows) {
  if (!ZQMAINMENU::MakerFolderExists(p)) return false;
  p.reports.ReportType = ReportKind::AltL;
  reports::WriteReportFile(p, AltLTestLines(p, slot, rows));
  ZQMAINMENU::StatReportXXX(p);
  return true;
}

}  // namespace ZQROSTER
