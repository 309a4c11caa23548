#include "tools/fiction_averages.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZqMakersToolForm {
namespace {

constexpr double kFictionGameMinutes = 48.5;
constexpr double kFictionOnCourt = 5;

// a / b, 0 when b is 0.
double FictionDiv(double a, double b) { return b == 0 ? 0.0 : a / b; }

// The era row of the league's season, zeros when the era table has no such season.
EraYearRecord FictionEra(const Program& p, int year) {
  return EraSeasons::Contains(year) ? p.era.EraPro(year) : EraYearRecord{};
}

// The league's amount of a per-game figure per player-minute.
double FictionEraRate(double perGame) { return perGame / kFictionGameMinutes / kFictionOnCourt; }

void AddFictionCounts(AverageTotals& t, const StatLine& s) {
  t.Players += 1;
  t.G += s.Games;
  t.Min += s.Minutes;
  t.FGA += s.FieldGoalsAttempted;
  t.FGM += s.FieldGoalsMade;
  t.ThreePA += s.ThreesAttempted;
  t.ThreePM += s.ThreesMade;
  t.FTA += s.FreeThrowsAttempted;
  t.FTM += s.FreeThrowsMade;
  t.Reb += s.Rebounds;
  t.Ast += s.Assists;
  t.St += s.Steals;
  t.Blk += s.BlockedShots;
  t.TO += s.Turnovers;
  t.PF += s.PersonalFouls;
}

// One player's rate in each ratio slot and the league's reference; a slot he takes no part in is
// false.
struct FictionSlotRatio {
  bool part = false;
  double rate = 0, reference = 0;
};
std::array<FictionSlotRatio, kRatioSlots> FictionPlayerRatios(const StatLine& s, const EraYearRecord& e) {
  const double min = s.Minutes;
  const double fga = s.FieldGoalsAttempted, tpa = s.ThreesAttempted;
  std::array<FictionSlotRatio, kRatioSlots> r{};
  auto set = [&](int slot, bool part, double rate, double reference) {
    r[base::Ix(slot)] = {part, rate, reference};
  };
  set(0, true, fga / min, FictionEraRate(e.FGA));
  set(1, true, tpa / (fga + 0.001), FictionDiv(e.ThreePA, e.FGA));
  set(2, true, (fga - tpa) / min, FictionEraRate(static_cast<double>(e.FGA) - e.ThreePA));
  set(3, true, tpa / min, FictionEraRate(e.ThreePA));
  set(4, true, s.FreeThrowsAttempted / min, FictionEraRate(e.FTA));
  set(5, s.FieldGoalsMade >= 200, (s.FieldGoalsMade - s.ThreesMade) / ((fga - tpa) + 0.01),
      FictionDiv(static_cast<double>(e.FGM) - e.ThreePM, static_cast<double>(e.FGA) - e.ThreePA));
  const double three = s.ThreesMade / (tpa + 0.01);
  set(6, s.ThreesMade >= 10 && s.ThreesAttempted >= 30 && three > 0.05, three,
      e.ThreePM / (e.ThreePA + 0.01));
  set(7, s.FreeThrowsMade >= 100, s.FreeThrowsMade / (s.FreeThrowsAttempted + 0.01), e.FTM / (e.FTA + 0.01));
  set(8, true, s.Assists / min, FictionEraRate(e.Ast));
  set(9, true, s.Rebounds / min, FictionEraRate(e.Reb));
  set(10, true, s.Steals / min, FictionEraRate(e.Stl));
  set(11, true, s.BlockedShots / min, FictionEraRate(e.Blk));
  set(12, true, s.Turnovers / min, FictionEraRate(e.TO));
  set(13, true, s.PersonalFouls / min, FictionEraRate(e.PF));
  return r;
}

std::string FictionR5(double x) { return numtext::Right("     " + numtext::Format(x, "#.00"), 5); }

// The rows of the table by position: the league figure and the position figure of each.
struct FictionPositionRow {
  const char* label;
  const char* leagueFormat;
  const char* positionFormat;
  int blankLinesAfter;
  std::function<double(const AverageTotals& a, const EraYearRecord& e)> league;
  std::function<double(const AverageTotals& pos, const AverageTotals& a, const EraYearRecord& e)> position;
};

double FictionPerMinute(double count, const AverageTotals& t, double eraPerGame) {
  return FictionDiv(FictionDiv(count, t.Min), FictionEraRate(eraPerGame));
}

const std::vector<FictionPositionRow>& FictionPositionRows() {
  using A = const AverageTotals&;
  using E = const EraYearRecord&;
  static const std::vector<FictionPositionRow> kRows = {
      {"Age  ", "##.00", "##.0", 0, [](A a, E) { return FictionDiv(a.AgeSum, a.Players); },
       [](A t, A, E) { return FictionDiv(t.AgeSum, t.Players); }},
      {"Height  ", "##.00", "##.00", 0,
       [](A a, E) { return FictionDiv(12.0 * a.FeetSum + a.InchesSum, a.Players); },
       [](A t, A, E) { return FictionDiv(12.0 * t.FeetSum + t.InchesSum, t.Players); }},
      {"Weight  ", "##.00", "##.00", 0, [](A a, E) { return FictionDiv(a.WeightSum, a.Players); },
       [](A t, A, E) { return FictionDiv(t.WeightSum, t.Players); }},
      {"Games  ", "##.00", "##.00", 0, [](A a, E) { return FictionDiv(a.G, a.Players); },
       [](A t, A a, E) { return FictionDiv(FictionDiv(t.G, t.Players), FictionDiv(a.G, a.Players)); }},
      {"Min  ", "##.00", "#.00", 1, [](A a, E) { return FictionDiv(a.Min, a.G); },
       [](A t, A a, E) { return FictionDiv(FictionDiv(t.Min, t.G), FictionDiv(a.Min, a.G)); }},
      {"FGA/M  ", "##.000", "#.00", 0, [](A, E e) { return FictionEraRate(e.FGA); },
       [](A t, A, E e) { return FictionPerMinute(t.FGA, t, e.FGA); }},
      {"3/FGA  ", "##.000", "#.00", 1, [](A, E e) { return FictionDiv(e.ThreePA, e.FGA); },
       [](A t, A, E e) { return FictionDiv(FictionDiv(t.ThreePA, t.FGA), FictionDiv(e.ThreePA, e.FGA)); }},
      {"F2A/M  ", "##.000", "#.00", 0,
       [](A, E e) { return FictionEraRate(static_cast<double>(e.FGA) - e.ThreePA); },
       [](A t, A, E e) {
         return FictionPerMinute(t.FGA - t.ThreePA, t, static_cast<double>(e.FGA) - e.ThreePA);
       }},
      {"F3A/M  ", "##.000", "#.00", 0, [](A, E e) { return FictionEraRate(e.ThreePA); },
       [](A t, A, E e) { return FictionPerMinute(t.ThreePA, t, e.ThreePA); }},
      {"FTA/M  ", "##.000", "#.00", 0, [](A, E e) { return FictionEraRate(e.FTA); },
       [](A t, A, E e) { return FictionPerMinute(t.FTA, t, e.FTA); }},
      {"2%   ", "##.000", "#.00", 0,
       [](A, E e) {
         return FictionDiv(static_cast<double>(e.FGM) - e.ThreePM, static_cast<double>(e.FGA) - e.ThreePA);
       },
       [](A t, A, E e) {
         return FictionDiv(
             FictionDiv(t.FGM - t.ThreePM, t.FGA - t.ThreePA),
             FictionDiv(static_cast<double>(e.FGM) - e.ThreePM, static_cast<double>(e.FGA) - e.ThreePA));
       }},
      {"3%   ", "##.000", "#.00", 0, [](A, E e) { return FictionDiv(e.ThreePM, e.ThreePA); },
       [](A t, A, E e) {
         return FictionDiv(FictionDiv(t.ThreePM, t.ThreePA), FictionDiv(e.ThreePM, e.ThreePA));
       }},
      {"FT%  ", "##.000", "#.00", 1, [](A, E e) { return FictionDiv(e.FTM, e.FTA); },
       [](A t, A, E e) { return FictionDiv(FictionDiv(t.FTM, t.FTA), FictionDiv(e.FTM, e.FTA)); }},
      {"Reb/M  ", "##.000", "#.00", 0, [](A, E e) { return FictionEraRate(e.Reb); },
       [](A t, A, E e) { return FictionPerMinute(t.Reb, t, e.Reb); }},
      {"Ast/M  ", "##.000", "#.00", 0, [](A, E e) { return FictionEraRate(e.Ast); },
       [](A t, A, E e) { return FictionPerMinute(t.Ast, t, e.Ast); }},
      {"TO/M   ", "##.000", "#.00", 0, [](A, E e) { return FictionEraRate(e.TO); },
       [](A t, A, E e) { return FictionPerMinute(t.TO, t, e.TO); }},
      {"ST/M   ", "##.000", "#.00", 0, [](A, E e) { return FictionEraRate(e.Stl); },
       [](A t, A, E e) { return FictionPerMinute(t.St, t, e.Stl); }},
      {"BK/M   ", "##.000", "#.00", 0, [](A, E e) { return FictionEraRate(e.Blk); },
       [](A t, A, E e) { return FictionPerMinute(t.Blk, t, e.Blk); }},
      {"PF/M   ", "##.000", "#.00", 2, [](A, E e) { return FictionEraRate(e.PF); },
       [](A t, A, E e) { return FictionPerMinute(t.PF, t, e.PF); }},
  };
  return kRows;
}

}  // namespace

FictionAverages GatherFictionAverages(const Program& p) {
  FictionAverages out;
  for (int pos = 1; pos <= 5; ++pos) {
    out.PositionTotals[base::Ix(pos)].LowRatio.fill(99999);
    out.PositionTotals[base::Ix(pos)].HighRatio.fill(0);
  }
  out.LeagueYear = p.league.Teams.at(1).SeasonYear;
  const EraYearRecord era = FictionEra(p, out.LeagueYear);
  const auto& players = p.league.AllPlayers;
  const int count = std::min<int>(p.league.AllPlayersCount, static_cast<int>(players.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    const PlayerRecord& r = players[base::Ix(n)];
    const StatLine s = r.Stats[kRealSet];
    if (s.Minutes / (s.Games + 0.1) < 7 || r.TeamNumber < 1 || r.TeamNumber > kLeagueTeams || s.Games < 10)
      continue;
    const int pos = r.PrimaryPosition;
    const bool placed = pos >= 1 && pos <= 5;
    for (AverageTotals* t : {&out.PositionTotals[0], placed ? &out.PositionTotals[base::Ix(pos)] : nullptr}) {
      if (!t) continue;
      AddFictionCounts(*t, s);
      t->AgeSum += r.Age;
      t->WeightSum += r.Weight;
      t->FeetSum += r.HeightFeet;
      t->InchesSum += r.HeightInches;
    }
    AddFictionCounts(out.AgeTotals[base::Ix(std::clamp<int>(r.Age, 21, 36))], s);

    if (s.Minutes / (s.Games + 1.0) < 10 || !placed || s.Games < 50) continue;
    AverageTotals& t = out.PositionTotals[base::Ix(pos)];
    const auto ratios = FictionPlayerRatios(s, era);
    for (std::size_t k = 0; k < ratios.size(); ++k) {
      // A reference of 0 (an era row without the figure) gives no ratio.
      if (!ratios[k].part || ratios[k].reference == 0) continue;
      const double ratio = ratios[k].rate / ratios[k].reference;
      if (ratio < t.LowRatio[k]) t.LowRatio[k] = ratio;
      if (ratio > t.HighRatio[k]) t.HighRatio[k] = ratio;
    }
  }
  return out;
}

std::vector<std::string> WriteFictionAveragesReport(const Program& p, FictionAverages& totals) {
  std::vector<std::string> lines;
  const EraYearRecord e = FictionEra(p, totals.LeagueYear);
  const auto& abbrev = p.settings.PositionAbbrev;
  const AverageTotals& all = totals.PositionTotals[0];
  auto blank = [&](int n) { lines.insert(lines.end(), base::Ix(n), std::string()); };

  lines.push_back("Important: Formulas Based on " + std::to_string(totals.LeagueYear));

  numtext::PrintLine head;
  head << "     ";
  for (int j = 1; j <= 5; ++j) head.tab(10 * j + 7) << " " << abbrev[base::Ix(j)];
  lines.push_back(head.str());
  for (const FictionPositionRow& row : FictionPositionRows()) {
    numtext::PrintLine line;
    line << row.label << numtext::Format(row.league(all, e), row.leagueFormat);
    for (int j = 1; j <= 5; ++j)
      line.tab(10 * j + 7) << numtext::Format(row.position(totals.PositionTotals[base::Ix(j)], all, e),
                                              row.positionFormat);
    lines.push_back(line.str());
    blank(row.blankLinesAfter);
  }

  // The age rows: each age weighs twice, its neighbours once.
  auto& age = totals.AgeTotals;
  auto S = [&](int a, const std::function<double(const AverageTotals&)>& x) {
    return x(age[base::Ix(a - 1)]) + 2 * x(age[base::Ix(a)]) + x(age[base::Ix(a + 1)]);
  };
  lines.push_back("Age Adjustments");
  for (int a = 21; a <= 36; ++a) {
    numtext::PrintLine line;
    const double w = S(a, [](const AverageTotals& t) { return t.Min; });
    line << "Age" << numtext::Str(a);
    line.tab(8);
    if (w == 0) {
      lines.push_back(line.str());
      continue;
    }
    const AverageTotals& t = age[base::Ix(a)];
    line << "G=" << numtext::Format(t.G / (t.Players + 0.01), "#0.0")
         << " M=" << numtext::Format(t.Min / (t.G + 0.01), "#0.0");
    auto rate = [&](const char* label, const std::function<double(const AverageTotals&)>& x,
                    double eraPerGame, const char* after) {
      line << label << FictionR5(FictionDiv(S(a, x) / w, FictionEraRate(eraPerGame))) << after;
    };
    rate(
        "   FGA=", [](const AverageTotals& g) { return g.FGA; }, e.FGA, "  ");
    rate(
        "   F2A=", [](const AverageTotals& g) { return g.FGA - g.ThreePA; },
        static_cast<double>(e.FGA) - e.ThreePA, "  ");
    rate(
        " F3A=", [](const AverageTotals& g) { return g.ThreePA; }, e.ThreePA, "  ");
    rate(
        " FTA=", [](const AverageTotals& g) { return g.FTA; }, e.FTA, "  ");
    for (int n = a - 1; n <= a + 1; ++n)
      if (age[base::Ix(n)].FGA == 0) age[base::Ix(n)].FGA = 2;
    for (int n = a - 1; n <= a + 1; ++n)
      if (age[base::Ix(n)].ThreePA == 0) age[base::Ix(n)].ThreePA = 1;
    for (int n = a - 1; n <= a + 1; ++n)
      if (age[base::Ix(n)].FTA == 0) age[base::Ix(n)].FTA = 1;
    line << "   2%="
         << FictionR5(FictionDiv(
                FictionDiv(t.FGM - t.ThreePM, t.FGA - t.ThreePA),
                (static_cast<double>(e.FGM) - e.ThreePM) / (static_cast<double>(e.FGA) - e.ThreePA + 0.01)));
    line << " 3%=" << FictionR5(FictionDiv(FictionDiv(t.ThreePM, t.ThreePA), e.ThreePM / (e.ThreePA + 0.01)));
    line << " FT%=" << FictionR5(FictionDiv(FictionDiv(t.FTM, t.FTA), e.FTM / (e.FTA + 0.01)));
    rate(
        "    AST=", [](const AverageTotals& g) { return g.Ast; }, e.Ast, "");
    rate(
        " REB=", [](const AverageTotals& g) { return g.Reb; }, e.Reb, "");
    rate(
        " TO=", [](const AverageTotals& g) { return g.TO; }, e.TO, "");
    rate(
        " ST=", [](const AverageTotals& g) { return g.St; }, e.Stl, "");
    rate(
        " BK=", [](const AverageTotals& g) { return g.Blk; }, e.Blk, "");
    rate(
        " PF=", [](const AverageTotals& g) { return g.PF; }, e.PF, "");
    lines.push_back(line.str());
  }
  blank(1);

  // The ranges: each slot's lowest, average and highest figure by position.
  struct RangeRow {
    const char* label;
    int slot;
    std::size_t averageRow;  // of FictionPositionRows
    int blankLinesAfter;
  };
  static const RangeRow kRanges[] = {{"FGA/M  ", 0, 5, 0},  {"3/FGA  ", 1, 6, 1},  {"F2A/M  ", 2, 7, 0},
                                     {"F3A/M  ", 3, 8, 0},  {"FTA/M  ", 4, 9, 1},  {"2%  ", 5, 10, 0},
                                     {"3%  ", 6, 11, 0},    {"FT%  ", 7, 12, 1},   {"AST/M  ", 8, 14, 0},
                                     {"REB/M  ", 9, 13, 0}, {"TO/M  ", 12, 15, 0}, {"ST/M  ", 10, 16, 0},
                                     {"BK/M  ", 11, 17, 0}, {"PF/M  ", 13, 18, 1}};
  numtext::PrintLine rangeHead;
  rangeHead << "Stat Ranges   Min-Avg-Max Compared to League Averages";
  for (int j = 1; j <= 5; ++j) rangeHead.tab(18 * (j - 1) + 10) << " " << abbrev[base::Ix(j)];
  lines.push_back(rangeHead.str());
  for (const RangeRow& row : kRanges) {
    numtext::PrintLine line;
    line << row.label;
    for (int j = 1; j <= 5; ++j) {
      const AverageTotals& t = totals.PositionTotals[base::Ix(j)];
      const double average = FictionPositionRows()[row.averageRow].position(t, all, e);
      line.tab(18 * (j - 1) + 10) << numtext::Format(t.LowRatio[base::Ix(row.slot)], "#.00") << " "
                                  << numtext::Format(average, "#.00") << " "
                                  << numtext::Format(t.HighRatio[base::Ix(row.slot)], "#.00") << "  ";
    }
    lines.push_back(line.str());
    blank(row.blankLinesAfter);
  }
  lines.push_back(
      "Range should start with a smaller +/- than half the range(40%?). Then some + and a smaller % -");
  return lines;
}

void FictionLeagueAveragesCommand_Click(Program& p) {
  FictionAverages totals = GatherFictionAverages(p);
  const std::vector<std::string> lines = WriteFictionAveragesReport(p, totals);
  try {
    reports::WriteReportFile(p, lines);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return;
  }
  p.prompts->Message("Important: Formulas Based on " + std::to_string(p.league.Teams.at(1).SeasonYear));
  p.reports.ReportType = ReportKind::Data;
  ZQMAINMENU::StatReportXXX(p);
}

}  // namespace ZqMakersToolForm
