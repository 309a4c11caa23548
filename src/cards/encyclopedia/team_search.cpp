#include "cards/encyclopedia/team_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/grid_sort.h"
#include "base/numtext.h"
#include "cards/encyclopedia/encyclopedia_files.h"
#include "program/program.h"
#include "storage/records/team_record.h"

namespace ZQENCYCLOPEDIA {
namespace {

inline constexpr int kMaxTeamRows = 50000;

bool BlankBox(const std::string& box) { return numtext::Trim(box).empty(); }

bool TeamPasses(const TeamRecord& t, const SearchFilter& f) {
  if (t.Wins + t.Losses == 0) return false;
  if (std::any_of(f.abbrevs.begin(), f.abbrevs.end(), [](const std::string& b) { return !BlankBox(b); })) {
    const std::string abbrev = numtext::UCase(t.Abbreviation.trimmed());
    if (std::none_of(f.abbrevs.begin(), f.abbrevs.end(),
                     [&](const std::string& b) { return numtext::UCase(numtext::Trim(b)) == abbrev; }))
      return false;
  }
  const double start = numtext::Val(f.startYear), last = numtext::Val(f.lastYear);
  if (!BlankBox(f.startYear) && start > 0 && t.SeasonYear < start) return false;
  if (!BlankBox(f.lastYear) && last > 0 && t.SeasonYear > last) return false;
  const char type = t.TeamType.bytes[0];
  if (type == 'P' && !f.pro) return false;
  return !(type == 'C' && !f.college);
}

std::string TeamRatio(double made, double tried, const char* pattern) {
  return numtext::Format(tried > 0 ? made / tried : 0.0, pattern);
}

// The counts of one side's season line, with the side's team rebounds and team turnovers added in.
struct SideCounts {
  int fgm, fga, tpm, tpa, ftm, fta, reb, off, ast, to, st, bk, pf, dq;
  int points() const { return 2 * fgm + tpm + ftm; }
};

SideCounts Side(const TeamRecord& t, int side) {
  const TeamStatLine l = t.SeasonTotals[side];
  const int teamRebounds = side == 1 ? int{t.TeamRebounds[2]} : int{t.OpponentTeamRebounds};
  const int teamTurnovers = t.TeamTurnovers[side];
  return {l.FieldGoalsMade,
          l.FieldGoalsAttempted,
          l.ThreesMade,
          l.ThreesAttempted,
          l.FreeThrowsMade,
          l.FreeThrowsAttempted,
          l.Rebounds + teamRebounds,
          l.OffensiveRebounds,
          l.Assists,
          l.Turnovers + teamTurnovers,
          l.Steals,
          l.BlockedShots,
          l.PersonalFouls,
          l.Disqualifications};
}

// The name and coach cells hold all 20 characters of their fields, as text: a field never written
// (zero bytes) shows as blanks.
std::vector<std::string> GeneralRow(const TeamRecord& t) {
  const int g = t.Wins + t.Losses;
  const double own = Side(t, 1).points(), opp = Side(t, 2).points();
  return {std::to_string(t.SeasonYear),
          t.City.str(),
          t.Coach.str(),
          std::to_string(g),
          std::to_string(t.Wins),
          std::to_string(t.Losses),
          TeamRatio(t.Wins, g, "#.000"),
          numtext::Format(own / g, "##0.0"),
          numtext::Format(opp / g, "##0.0"),
          numtext::Format((own - opp) / g, "##0.0")};
}

std::vector<std::string> StatsRow(const TeamRecord& t, int side, bool totals) {
  const int g = t.Wins + t.Losses;
  const SideCounts s = Side(t, side);
  const auto count = [&](int v) {
    return totals ? std::to_string(v) : numtext::Format(static_cast<double>(v) / g, "##0.0");
  };
  return {std::to_string(t.SeasonYear),
          t.City.str(),
          std::to_string(g),
          std::to_string(t.Wins),
          std::to_string(t.Losses),
          TeamRatio(t.Wins, g, "#.000"),
          count(s.fgm),
          count(s.fga),
          TeamRatio(s.fgm, s.fga, "#.000"),
          count(s.tpm),
          count(s.tpa),
          TeamRatio(s.tpm, s.tpa, "#.000"),
          count(s.ftm),
          count(s.fta),
          TeamRatio(s.ftm, s.fta, "#.000"),
          count(s.reb),
          count(s.off),
          count(s.ast),
          count(s.to),
          count(s.st),
          count(s.bk),
          count(s.pf),
          count(s.dq),
          std::to_string(s.points()),
          numtext::Format(static_cast<double>(s.points()) / g, "##0.0")};
}

}  // namespace

std::vector<std::string> TeamTotals(const std::vector<std::vector<std::string>>& rows) {
  if (rows.size() < 2) return {};
  const auto sum = [&](std::size_t c, std::size_t weightColumn) {
    double total = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      if (c >= rows[r].size()) continue;
      const double weight = weightColumn < rows[r].size() ? numtext::Val(rows[r][weightColumn]) : 1.0;
      total += numtext::Val(rows[r][c]) * weight;
    }
    return total;
  };
  const std::size_t kNoWeight = SIZE_MAX;
  std::vector<std::string> totals;
  if (rows[0].size() == 10) {  // "General": Year, Team, Coach, G, W, L, Pct, Avg, Opp, Diff
    const double games = sum(3, kNoWeight);
    totals = {"Total",
              "",
              "",
              std::to_string(std::llround(games)),
              std::to_string(std::llround(sum(4, kNoWeight))),
              std::to_string(std::llround(sum(5, kNoWeight))),
              TeamRatio(sum(4, kNoWeight), games, "#.000")};
    for (std::size_t c = 7; c < 10; ++c)
      totals.push_back(numtext::Format(games > 0 ? sum(c, 3) / games : 0.0, "##0.0"));
    return totals;
  }
  totals = TotalsStrip(rows, 23, 2);
  totals[1].clear();
  return totals;
}

std::string TeamFoundLabel(int count) {
  return "  " + std::to_string(count) + (count == 1 ? " Record Found  " : " Records Found  ");
}

SearchResult DisplayTeamData(Program& p, const SearchFilter& f) {
  SearchResult out;
  p.encyclopedia.FoundRecords.clear();
  p.encyclopedia.FoundInTeamFile = true;
  const int report = std::clamp(f.teamReport, 0, 2);
  if (report == 0) {
    out.rows.push_back(
        {"Year", "Team", "Coach", "    G", "    W", "    L", "  Pct", "  Avg", "  Opp", "   Diff"});
    out.widths = {450, 1900, 1800, 460, 460, 470, 470, 600, 600, 600};
  } else {
    out.rows.push_back({"Year",      report == 2 ? "Opponent" : "Team",
                        "    G",     "    W",
                        "    L",     "  Pct",
                        "   FGM",    "     FGA",
                        "   FG%",    "    F3M",
                        "    F3A",   "   F3%",
                        "    FTM",   "    FTA",
                        "   FT%",    "    Reb",
                        "      Off", "     Ast",
                        "      To",  "      St",
                        "     Bk",   "    Pf",
                        "    Dq",    "     Pts",
                        "    Avg"});
    out.widths = {450, 1900, 460, 460, 460, 470, 600, 720, 600, 600, 600, 600, 600,
                  600, 600,  600, 600, 600, 600, 600, 540, 540, 480, 720, 600};
  }
  const std::vector<TeamRecord> records = ReadTeamFile(TeamFilePath(p));
  // Kept (a): a count past the end of AllPlayers would send the all-star ranking past the table's end.
  p.league.AllPlayersCount = std::min(static_cast<int>(records.size()),
                                      std::max(0, static_cast<int>(p.league.AllPlayers.size()) - 1));
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TeamRecord& t = records[i];
    if (!TeamPasses(t, f)) continue;
    if (static_cast<int>(out.rows.size()) > kMaxTeamRows) break;
    p.encyclopedia.FoundRecords.push_back(static_cast<std::int32_t>(i + 1));
    out.rows.push_back(report == 0 ? GeneralRow(t) : StatsRow(t, report, f.teamTotals));
  }
  base::SortGridRows(out.rows, 1, 0, false);
  out.found = p.encyclopedia.FoundRecords;
  const int count = static_cast<int>(out.found.size());
  out.label = count == 0 ? "  No records found.  " : TeamFoundLabel(count);
  // A listed season in game averages hides the whole points' column: the strip's Avg is points over games.
  if (report != 0 && !f.teamTotals && count > 0) out.widths[23] = 0;
  if (report != 0 && count > 0) out.totals = TeamTotals(out.rows);
  return out;
}

}  // namespace ZQENCYCLOPEDIA
