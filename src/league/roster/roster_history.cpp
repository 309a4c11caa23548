#include "league/roster/roster_history.h"

#include <cstdint>

#include "base/grid_sort.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace ZQROSTER {

namespace {

using base::Ix;

std::string Pct(int made, int attempted) {
  return numtext::Format(attempted >= 1 ? static_cast<double>(made) / attempted : 0.0, "#.000");
}

}  // namespace

HistoryGrid DisplayHistory(Program& p, int team, int report, int statsType) {
  HistoryGrid h;
  if (p.roster.FillingEncyclopediaList) return h;
  if (report < 0 || report > 2) report = 0;
  if (statsType < 0 || statsType > 1) statsType = 0;
  const bool general = report == 0;
  const int cols = general ? 10 : 25;
  h.Widths.assign(25, 520);
  h.Widths[0] = 450;
  h.Widths[1] = 1200;
  for (int c = 2; c <= 5; ++c) h.Widths[Ix(c)] = 420;
  h.Widths[5] = 470;
  std::vector<std::string> titles(25);
  const char* common[] = {"Year", "Team", "    G", "    W", "    L", "  Pct"};
  for (int c = 0; c < 6; ++c) titles[Ix(c)] = common[c];
  if (general) {
    const char* t[] = {"Team", "Coach", "    G", "    W", "    L", "  Pct", "  Avg", "  Opp", "  Diff"};
    for (int c = 1; c <= 9; ++c) titles[Ix(c)] = t[c - 1];
    h.Widths[2] = 1800;
    h.Widths[6] = 470;
  } else {
    titles[1] = report == 2 ? "Opponent" : "Team";
    const char* t[] = {"  FGM", "    FGA", " FG%",  "  F3M",  "  F3A",  "  F3%",  "  FTM",
                       "  FTA", "  FT%",   "  Reb", "  Off",  "   Ast", "    To", "    St",
                       "  Bk",  "  Pf",    " Dq",   "   Pts", "  Avg"};
    for (int c = 6; c <= 24; ++c) titles[Ix(c)] = t[c - 6];
    h.Widths[7] = numtext::CInt(h.Widths[7] * 1.2);
    h.Widths[20] = numtext::CInt(h.Widths[20] * 0.9);
    h.Widths[21] = numtext::CInt(h.Widths[21] * 0.9);
    h.Widths[22] = numtext::CInt(h.Widths[22] * 0.8);
    h.Widths[23] = numtext::CInt(h.Widths[22] * 1.2);
  }
  h.Widths.resize(Ix(cols));
  titles.resize(Ix(cols));
  h.Cells.push_back(titles);

  const SetupRecord& setup = p.settings.QXsetup;
  const int enc = setup.CurrentEncyclopedia;
  if (enc < 1 || enc > 10 || team < 0 || team >= static_cast<int>(p.league.Teams.size())) return h;
  const FixedText<20> encName = setup.EncName[enc];
  const std::string fileName = encName.trimmed() + "-Team";
  if (!base::IsBareFileName(fileName)) return h;
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.DataRoot, fileName));
  if (path.empty()) return h;
  const std::string abbrev = numtext::UCase(p.league.Teams[Ix(team)].Abbreviation.trimmed());
  base::RecordFile file(path, kTeamRecordLength);
  const std::int64_t records = numtext::CInt(static_cast<double>(file.length()) / kTeamRecordLength);
  for (std::int64_t n = 1; n <= records; ++n) {
    TeamRecord t{};
    file.read(n, &t, sizeof t);
    const int g = t.Wins + t.Losses;
    if (g == 0 || numtext::UCase(t.Abbreviation.trimmed()) != abbrev) continue;
    std::vector<std::string> row(Ix(cols));
    const auto put = [&](int c, const std::string& s) { row[Ix(c)] = s; };
    const auto perGame = [g](double v) { return numtext::Format(v / g, "##0.0"); };
    put(0, std::to_string(t.SeasonYear));
    put(1, t.City.str());
    put(2, std::to_string(g));
    put(3, std::to_string(t.Wins));
    put(4, std::to_string(t.Losses));
    put(5, numtext::Format(static_cast<double>(t.Wins) / g, "#.000"));
    const TeamStatLine own = t.SeasonTotals[1];
    const TeamStatLine opp = t.SeasonTotals[2];
    if (general) {
      put(2, t.Coach.str());
      put(3, std::to_string(g));
      put(4, std::to_string(t.Wins));
      put(5, std::to_string(t.Losses));
      put(6, numtext::Format(static_cast<double>(t.Wins) / g, "#.000"));
      put(7, perGame(own.Points()));
      put(8, perGame(opp.Points()));
      put(9, perGame(own.Points() - opp.Points()));
    } else {
      const TeamStatLine& s = report == 2 ? opp : own;
      const int teamRebounds = report == 2 ? t.OpponentTeamRebounds : t.TeamRebounds[2];
      const int teamTurnovers = report == 2 ? t.TeamTurnovers[2] : t.TeamTurnovers[1];
      const bool averages = statsType == 0;
      const auto value = [&](int v) { return averages ? perGame(v) : std::to_string(v); };
      put(6, value(s.FieldGoalsMade));
      put(7, value(s.FieldGoalsAttempted));
      put(8, Pct(s.FieldGoalsMade, s.FieldGoalsAttempted));
      put(9, value(s.ThreesMade));
      put(10, value(s.ThreesAttempted));
      put(11, Pct(s.ThreesMade, s.ThreesAttempted));
      put(12, value(s.FreeThrowsMade));
      put(13, value(s.FreeThrowsAttempted));
      put(14, Pct(s.FreeThrowsMade, s.FreeThrowsAttempted));
      put(15, averages ? perGame(s.Rebounds + teamRebounds) : std::to_string(s.Rebounds));
      put(16, value(s.OffensiveRebounds));
      put(17, value(s.Assists));
      put(18, averages ? perGame(s.Turnovers + teamTurnovers) : std::to_string(s.Turnovers));
      put(19, value(s.Steals));
      put(20, value(s.BlockedShots));
      put(21, value(s.PersonalFouls));
      put(22, value(s.Disqualifications));
      put(23, std::to_string(s.Points()));
      put(24, perGame(s.Points()));
      if (averages) h.Widths[23] = 0;
    }
    h.Cells.push_back(row);
  }
  base::SortGridRows(h.Cells, 1, 0, false);
  return h;
}

}  // namespace ZQROSTER
