#include "tools/calibration_report.h"

#include <algorithm>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "engine/booking/calibration_divisors.h"
#include "folders/program_folders.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "teams/team_left.h"
#include "tools/calibration_layout.h"

namespace ZQMAINMENU {

using namespace calibration_layout;

namespace {

// The slot each team in use is loaded into in turn.
constexpr TeamSlot kCalibrationTeamSlot{1};

// Adds v at (cell, line) of a table; a cell beyond the table takes nothing.
template <std::size_t N>
void AddCalibrationCell(CalibrationSums::ByLine<N>& table, int cell, int line, double v) {
  if (cell < 0 || cell >= static_cast<int>(N)) return;
  table[base::Ix(cell)][base::Ix(line)] += v;
}

void AddCalibrationPlayerLine(CalibrationSums& s, const PlayerRecord& r, int L) {
  const StatLine x = r.Stats[L];
  const StatLine real = r.Stats[1];
  const double twoA = x.FieldGoalsAttempted - x.ThreesAttempted, twoM = x.FieldGoalsMade - x.ThreesMade;
  const auto l = base::Ix(L);
  s.PointsByLine[l] += 2.0 * x.FieldGoalsMade + x.FreeThrowsMade + x.ThreesMade;
  s.FgaByLine[l] += x.FieldGoalsAttempted;
  s.FtaByLine[l] += x.FreeThrowsAttempted;
  s.FtmByLine[l] += x.FreeThrowsMade;
  s.TurnoversByLine[l] += x.Turnovers;
  s.FoulsByLine[l] += x.PersonalFouls;
  s.DisqualificationsByLine[l] += x.Disqualifications;
  s.StealsByLine[l] += x.Steals;
  s.BlocksByLine[l] += x.BlockedShots;
  s.ReboundsByLine[l] += x.Rebounds;
  s.OffensiveReboundsByLine[l] += x.OffensiveRebounds;
  s.AssistsByLine[l] += x.Assists;
  s.PctFgaByLine[l] += x.FieldGoalsAttempted;
  s.PctFgmByLine[l] += x.FieldGoalsMade;
  s.PctThreeAttemptsByLine[l] += x.ThreesAttempted;
  s.PctThreesMadeByLine[l] += x.ThreesMade;

  const int pos = r.PrimaryPosition;
  AddCalibrationCell(s.PositionMinutes, pos, L, x.Minutes);
  AddCalibrationCell(s.DefensePositionMinutes, pos, L, x.Minutes);
  AddCalibrationCell(s.PositionFga, pos, L, x.FieldGoalsAttempted);
  AddCalibrationCell(s.PositionFgaForThrees, pos, L, x.FieldGoalsAttempted);
  AddCalibrationCell(s.PositionThreeAttempts, pos, L, x.ThreesAttempted);
  AddCalibrationCell(s.PositionAssists, pos, L, x.Assists);
  AddCalibrationCell(s.PositionBlocks, pos, L, x.BlockedShots);
  AddCalibrationCell(s.PositionFta, pos, L, x.FreeThrowsAttempted);
  AddCalibrationCell(s.PositionTurnovers, pos, L, x.Turnovers);
  AddCalibrationCell(s.PositionRebounds, pos, L, x.Rebounds);
  AddCalibrationCell(s.PositionFouls, pos, L, x.PersonalFouls);
  AddCalibrationCell(s.PositionTwoPointAttempts, pos, L, twoA);
  AddCalibrationCell(s.PositionTwoPointMakes, pos, L, twoM);
  const bool position = pos >= 0 && pos <= 5;

  if (L == 2) {
    // Position shares of the real minutes: primary 0.7, secondary 0.25, spot 0.05, over the positions held.
    const int held[3] = {r.PrimaryPosition, r.SecondaryPosition, r.SpotPosition};
    const double shares[3] = {0.7, 0.25, 0.05};
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += held[k] != 0 ? shares[k] : 0;
    for (int k = 0; k < 3; ++k) {
      if (held[k] < 1 || held[k] > 5) continue;
      const double minutes = real.Minutes * shares[k] / sum;
      s.PositionWeightedMinutes[base::Ix(held[k])] += minutes;
      s.PositionWeightedRealInside[base::Ix(held[k])] += minutes * r.RealInsidePct;
    }
    s.FlagrantFoulsTotal += r.FlagrantPoints[2];
    s.TechnicalFoulsTotal += x.Technicals;
    if (position) {
      using K = CalibrationSums::Kind;
      const auto at = base::Ix(pos);
      auto add = [&](K kind, const auto& attempts, const auto& makes) {
        s.ShotAttempts[kind][at] += attempts[2];
        s.ShotMakes[kind][at] += makes[2];
      };
      add(K::Inside, r.InsideAttempts, r.InsideMade);
      add(K::Outside, r.OutsideAttempts, r.OutsideMade);
      add(K::ThreePlay, r.PlayThreeAttempts, r.PlayThreeMade);
      add(K::Drive, r.DriveAttempts, r.DriveMade);
      add(K::FastbreakTwo, r.FastbreakAttempts, r.FastbreakMade);
      add(K::OffRebTwo, r.PutbackAttempts, r.PutbackMade);
      add(K::FastbreakThree, r.FastbreakThreeAttempts, r.FastbreakThreeMade);
      add(K::OffRebThree, r.PutbackThreeAttempts, r.PutbackThreeMade);
    }
  }
  if (L == 1 && position) {
    const auto at = base::Ix(pos);
    s.PositionDefenseInsideSum[at] += real.Minutes * static_cast<double>(r.InsideDefense);
    s.PositionDefenseManSum[at] += real.Minutes * static_cast<double>(r.ManDefense);
    s.PositionDefenseForceSum[at] += static_cast<double>(r.ForceTurnoverRating) * real.Minutes;
    if (r.ForceTurnoverRating <= 10) ++s.DefenseForceCount[at][r.ForceTurnoverRating];
    if (r.ManDefense <= 15) ++s.DefenseManCount[at][r.ManDefense];
  }

  const int realInsideBand = numtext::CInt(r.RealInsidePct / 10.0);  // halves to the even band
  AddCalibrationCell(s.TwoPointAttemptsByRealInside, realInsideBand, L, twoA);
  AddCalibrationCell(s.TwoPointMakesByRealInside, realInsideBand, L, twoM);
  AddCalibrationCell(s.TwoPointAttemptsByDrive, r.DriveRating, L, twoA);
  AddCalibrationCell(s.TwoPointMakesByDrive, r.DriveRating, L, twoM);
  AddCalibrationCell(s.TwoPointAttemptsByInside, r.InsideRating, L, twoA);
  AddCalibrationCell(s.TwoPointMakesByInside, r.InsideRating, L, twoM);
  AddCalibrationCell(s.TwoPointAttemptsByOutside, r.OutsideRating, L, twoA);
  AddCalibrationCell(s.TwoPointMakesByOutside, r.OutsideRating, L, twoM);
  AddCalibrationCell(s.TwoPointAttemptsByFastbreak, r.FastbreakRating, L, twoA);
  AddCalibrationCell(s.TwoPointMakesByFastbreak, r.FastbreakRating, L, twoM);

  const int offenseBand = r.OffenseRating / 10, realInsideFloor = r.RealInsidePct / 10;
  AddCalibrationCell(s.FtaByOffense, offenseBand, L, x.FreeThrowsAttempted);
  AddCalibrationCell(s.MinutesByOffense, offenseBand, L, x.Minutes);
  AddCalibrationCell(s.FtaByRealInside, realInsideFloor, L, x.FreeThrowsAttempted);
  AddCalibrationCell(s.MinutesByRealInside, realInsideFloor, L, x.Minutes);
  AddCalibrationCell(s.FtaByDrive, r.DriveRating, L, x.FreeThrowsAttempted);
  AddCalibrationCell(s.MinutesByDrive, r.DriveRating, L, x.Minutes);
  AddCalibrationCell(s.FtaByInside, r.InsideRating, L, x.FreeThrowsAttempted);
  AddCalibrationCell(s.MinutesByInside, r.InsideRating, L, x.Minutes);
  AddCalibrationCell(s.FtaByOutside, r.OutsideRating, L, x.FreeThrowsAttempted);
  AddCalibrationCell(s.MinutesByOutside, r.OutsideRating, L, x.Minutes);
  AddCalibrationCell(s.FtaByFastbreak, r.FastbreakRating, L, x.FreeThrowsAttempted);
  AddCalibrationCell(s.MinutesByFastbreak, r.FastbreakRating, L, x.Minutes);

  auto capped = [](int rating) { return std::min(rating, 10); };
  const int offenseThreeBand = capped(static_cast<int>(numtext::Int(r.OffenseRating / 10.0 + 0.5)));
  auto threes = [&](CalibrationSums::ByLine<11>& a, CalibrationSums::ByLine<11>& f, int cell) {
    AddCalibrationCell(a, cell, L, x.ThreesAttempted);
    AddCalibrationCell(f, cell, L, x.FieldGoalsAttempted);
  };
  threes(s.ThreeAttemptsByThree, s.FgaByThree, capped(r.ThreeRating));
  threes(s.ThreeAttemptsByPass, s.FgaByPass, capped(r.PassingRating));
  threes(s.ThreeAttemptsByFastbreak, s.FgaByFastbreak, capped(r.FastbreakRating));
  threes(s.ThreeAttemptsByDrive, s.FgaByDrive, capped(r.DriveRating));
  threes(s.ThreeAttemptsByOffense, s.FgaByOffense, offenseThreeBand);
}

}  // namespace

CalibrationSums GatherCalibrationSums(Program& p) {
  CalibrationSums s;
  const TeamSlots& slots = p.teamSlots;
  ZQLOADTEAM::LoadEachTeamInUseInSlotOne(p, [&](int team) {
    ++s.ListCount;
    const TeamRecord& t = p.league.Teams.at(base::Ix(team));
    s.HomeWinsTotal += t.HomeWins;
    const int conference = p.league.TeamConference.at(base::Ix(team));
    if (conference == 1 || conference == 2) {
      s.InterConferenceWins[base::Ix(conference)] += t.Wins - t.ConferenceWins;
      s.InterConferenceLosses[base::Ix(conference)] += t.Losses - t.ConferenceLosses;
    }
    for (int L = 1; L <= 2; ++L) {
      for (int place = 1; place <= 30; ++place) {
        const PlayerRecord& r = slots.Player(kCalibrationTeamSlot, place);
        if (r.TeamNumber == team) AddCalibrationPlayerLine(s, r, L);
      }
    }
    s.ReplayTeamGames += t.Wins + t.Losses;
  });
  // The pass leaves CurrentTeam one past the last team.
  ZQLOADTEAM::LeaveCurrentTeam(p, kLeagueTeams + 1);
  if (s.ReplayTeamGames < 1) s.ReplayTeamGames = 1;
  const TeamRecord& first = p.league.Teams.at(1);
  const int year = first.SeasonYear;
  s.RealTeamGames = EraSeasons::Contains(year) ? p.era.EraPro(year).GamesPerTeam : 0;
  if (first.TeamType.str() == "C") s.RealTeamGames = 32;
  for (int pos = 1; pos <= 5; ++pos) {
    double sum = 0;
    for (int k = 0; k < CalibrationSums::kKinds; ++k) sum += s.ShotAttempts[base::Ix(k)][base::Ix(pos)];
    s.PositionShotAttempts[base::Ix(pos)] = sum;
    s.AllShotAttempts += sum;
  }
  if (s.AllShotAttempts == 0) s.AllShotAttempts = 1;
  return s;
}

CalibrationTallies CopyCalibrationTallies(const Program& p) {
  CalibrationTallies t;
  t.cal = p.calibration;
  t.OffReboundKinds = p.session.coach.ReboundStateTally;
  const PossessionState& s = p.session.possession;
  t.FormulaShotCount = s.CalibrationShotCount;
  t.FormulaShares = s.CalibrationShareSums;
  for (int slot = 1; slot <= 5; ++slot) {
    t.FastbreakShotsByPosition[base::Ix(slot)] = s.CalibrationFastbreakCount.at(base::Ix(slot));
    t.FastbreakShareSumByPosition[base::Ix(slot)] = s.CalibrationFastbreakShare.at(base::Ix(slot));
  }
  return t;
}

std::vector<std::string> CalibrationReportLines(Program& p) {
  CalibrationSums s = GatherCalibrationSums(p);
  CalibrationTallies t = CopyCalibrationTallies(p);
  std::vector<std::string> out;
  LeagueTotalsSections(p, s, t, out);
  // The divisors the sections raise in the copy are raised in the engine's counters too.
  booking::RaiseZeroReportDivisors(p);
  ShotLocationSections(p, s, t, out);
  RatingSections(p, s, t, out);
  Put(out, "");
  Put(out, Separator());
  return out;
}

bool Command1_Click(Program& p) {
  if (!MakerFolderExists(p)) return false;
  const std::vector<std::string> lines = CalibrationReportLines(p);
  try {
    reports::WriteReportFile(p, lines);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return false;
  }
  p.reports.ReportType = ReportKind::AltL;
  StatReportXXX(p);
  return true;
}

// The league lines, the per-48 table by position, the play-call adjustments, two-point shooting by
// position and shooting by court location.
void LeagueTotalsSections(const Program& p, CalibrationSums& s, CalibrationTallies& t,
                          std::vector<std::string>& out) {
  CalibrationState& c = t.cal;
  const auto& abbrev = p.settings.PositionAbbrev;
  auto realPerGame = [&](const CalibrationSums::Lines& x) {
    return Div(Div(x[1], s.RealTeamGames), s.ListCount);
  };
  auto replayPerGame = [&](const CalibrationSums::Lines& x) { return x[2] / s.ReplayTeamGames; };
  auto perGame = [&](const char* label, const CalibrationSums::Lines& x) {
    Put(out, label + Cut6(realPerGame(x)) + " " + Cut6(replayPerGame(x)));
  };
  auto raise = [](auto& v) {
    if (v == 0) v = 1;
  };

  Put(out, "Scoring: " + Cut6(realPerGame(s.PointsByLine)) + " " + Cut6(replayPerGame(s.PointsByLine)));
  Put(out, "");
  raise(c.FoulCallCount);
  Put(out, "Offensive Play Call Foul Adjustment Test: " +
               F(static_cast<double>(c.FoulCallAdjustmentSum) / c.FoulCallCount, "#0.0"));
  raise(c.CalibrationPlays);
  Put(out, "Average Lead: " + F(static_cast<double>(c.CalibrationMarginSum) / c.CalibrationPlays, "#0.0"));
  raise(c.CoverageFactorCount);
  Put(out, "Average Team FG Defense: " +
               F(static_cast<double>(c.CoverageFactorTotal) / c.CoverageFactorCount, "#0.0"));
  raise(c.TurnoverCallCount);
  Put(out, "Average Team TO Defense: " + F(c.TurnoverDForceSum / c.TurnoverCallCount, "#0.0"));
  Put(out, "Flagrant Fouls " + Plain(s.FlagrantFoulsTotal) + "  " +
               F(s.FlagrantFoulsTotal / s.ReplayTeamGames, "#0.00") + " Goal .05 about 120 total in 2012-13");
  Put(out, "Technical Fouls " + Plain(s.TechnicalFoulsTotal) + "  " +
               F(s.TechnicalFoulsTotal / s.ReplayTeamGames, "#0.00") +
               "  2012-13 = 1613 (Goal less than .65 because this is only players and not COACH techs)");
  Put(out, "Ejections " + numtext::Str(static_cast<int>(c.EjectionCount)));
  Put(out, "");
  Put(out, "Shot Breakdown (2013-14 86.6% Halfcourt, 13.2% Fastbreak, includes BOTH 2's and 3's): ");
  raise(c.FastbreakShots);
  Put(out, "Fastbreak Transition 3 Attempts(2013-14 was 28.8%): " +
               F(100.0 * c.FastbreakThrees / c.FastbreakShots, "##0.0") + "% Of All Fastbreaks");
  auto& kinds = t.OffReboundKinds;
  raise(kinds[1]);
  const double kindSum = static_cast<double>(kinds[1]) + kinds[2] + kinds[3];
  Put(out, "Offensive Rebounds    Inside:" + F(100 * kinds[1] / kindSum, "##0.0") + "  Outside:" +
               F(100 * kinds[2] / kindSum, "##0.0") + "  Three:" + F(100 * kinds[3] / kindSum, "##0.0"));
  raise(s.ReboundsByLine[1]);
  raise(s.ReboundsByLine[2]);
  Put(out, "Offensive Rebound% " + F(100 * s.OffensiveReboundsByLine[1] / s.ReboundsByLine[1], "##0.0") +
               " " + F(100 * s.OffensiveReboundsByLine[2] / s.ReboundsByLine[2], "##0.0"));
  perGame("Rebounds(Player only, no team, this should be equal)  ", s.ReboundsByLine);
  Put(out,
      "Home Winning %  2009-10 Real 59.4 " + F(100 * (s.HomeWinsTotal / s.ReplayTeamGames * 2), "##0.0"));
  const TeamRecord& first = p.league.Teams.at(1);
  if (first.TeamType.str() == "P" && first.SeasonYear <= 2050) {
    const double won = s.InterConferenceWins[1], lost = s.InterConferenceLosses[1];
    const double e = won + lost >= 1 ? won / (won + lost) : 0;
    const double real =
        first.SeasonYear >= 0 ? p.settings.ConferenceBalance.at(base::Ix(first.SeasonYear)) : 0;
    Put(out, "Eastern Conference Winning % Vs West " + F(real, "#.000") + "  " + F(e, "#.000") +
                 "   Wins:" + Plain(won) + " Losses:" + Plain(lost));
  }
  const double plays1 =
      Div(Div(s.FgaByLine[1] + s.FoulsByLine[1] + s.TurnoversByLine[1], s.RealTeamGames), s.ListCount);
  const double plays2 = (s.FgaByLine[2] + s.FoulsByLine[2] + s.TurnoversByLine[2]) / s.ReplayTeamGames;
  Put(out, "Total Plays " + F(plays1, "##0.0") + " " + F(plays2, "##0.0") + " *********");
  auto counts = [&](const char* label, const CalibrationSums::Lines& x) {
    return label + Plain(x[1]) + "-" + Plain(x[2]);
  };
  Put(out, counts("REB  ", s.ReboundsByLine));
  double putbacks = 0;
  for (int pos = 1; pos <= 5; ++pos) putbacks += s.ShotAttempts[CalibrationSums::OffRebTwo][base::Ix(pos)];
  Put(out, counts("REBo ", s.OffensiveReboundsByLine) + "  (" + numtext::CStr(putbacks) + " shot, " +
               F(100 * putbacks / (s.OffensiveReboundsByLine[2] + 1), "##0.0") + "%)");
  Put(out, counts("AST  ", s.AssistsByLine));
  Put(out, counts("3ATT ", s.PctThreeAttemptsByLine));
  perGame("REB/G ", s.ReboundsByLine);
  perGame("REB-Off/G ", s.OffensiveReboundsByLine);
  perGame("Ast/G ", s.AssistsByLine);
  perGame("3ATT/G ", s.PctThreeAttemptsByLine);
  perGame("PTS ", s.PointsByLine);
  perGame("FGA ", s.FgaByLine);
  Put(out, "FG%  " + F(s.PctFgmByLine[1] / s.PctFgaByLine[1], "#.000") + " " +
               F(s.PctFgmByLine[2] / s.PctFgaByLine[2], "#.000"));
  Put(out, " 3%  " + F(s.PctThreesMadeByLine[1] / s.PctThreeAttemptsByLine[1], "#.000") + "-" +
               F(s.PctThreesMadeByLine[2] / s.PctThreeAttemptsByLine[2], "#.000"));
  for (int L : {2, 1}) {
    if (s.PctThreeAttemptsByLine[base::Ix(L)] == 1) s.PctThreeAttemptsByLine[base::Ix(L)] = 2;
  }
  auto twoPct = [&](int L) {
    const auto l = base::Ix(L);
    return F(
        Div(s.PctFgmByLine[l] - s.PctThreesMadeByLine[l], s.PctFgaByLine[l] - s.PctThreeAttemptsByLine[l]),
        "#.000");
  };
  Put(out, " 2%  " + twoPct(1) + "-" + twoPct(2));
  if (s.FtaByLine[2] < 1) s.FtaByLine[2] = 1;
  Put(out, " FT% " + F(Div(s.FtmByLine[1], s.FtaByLine[1]), "#.000") + "-" +
               F(s.FtmByLine[2] / s.FtaByLine[2], "#.000"));
  perGame("TO  ", s.TurnoversByLine);
  perGame("FTA ", s.FtaByLine);
  perGame("PF  ", s.FoulsByLine);
  raise(s.FoulsByLine[2]);
  Put(out, "FT/PF  " + F(Div(s.FtaByLine[1], s.FoulsByLine[1]), "#0.00") + " " +
               F(s.FtaByLine[2] / s.FoulsByLine[2], "#0.00"));
  perGame("ST  ", s.StealsByLine);
  perGame("BK  ", s.BlocksByLine);
  Put(out, "Ast%     " + F(s.AssistsByLine[1] / s.PctFgmByLine[1], "#.00") + " " +
               F(s.AssistsByLine[2] / s.PctFgmByLine[2], "#.00"));
  Put(out, "DQ/G     " + F(realPerGame(s.DisqualificationsByLine), "#.00") + " " +
               F(replayPerGame(s.DisqualificationsByLine), "#.00"));
  Put(out, "");

  // Per 48 minutes by primary position.
  {
    Line head;
    head << "By Pos/48 ";
    head.at(12) << "FGA   ";
    head.at(25) << "AST";
    head.at(35) << "BK";
    head.at(45) << "  FTA";
    head.at(55) << "    TO";
    head.at(65) << "    Reb";
    head.at(75) << "    PF";
    Put(out, head);
    for (int pos = 1; pos <= 5; ++pos) {
      const auto at = base::Ix(pos);
      const auto& minutes = s.PositionMinutes[at];
      if (!(minutes[1] > 0 && minutes[2] > 0)) continue;
      auto pair = [&](const CalibrationSums::ByLine<6>& x, const char* pattern) {
        return F(48 * x[at][1] / minutes[1], pattern) + " " + F(48 * x[at][2] / minutes[2], pattern);
      };
      Line row;
      row << R(abbrev[at], 2);
      row.at(12) << pair(s.PositionFga, "#0.0");
      row.at(25) << pair(s.PositionAssists, "#0.0");
      row.at(35) << pair(s.PositionBlocks, "#0.00");
      row << "   " << pair(s.PositionFta, "#0.00") << "   " << pair(s.PositionTurnovers, "#0.00") << "  "
          << pair(s.PositionRebounds, "#0.00") << "  " << pair(s.PositionFouls, "#0.00");
      Put(out, row);
    }
    Put(out, "");
    Put(out, Separator());
  }

  // The defensive play call's average adjustment by play type.
  Put(out, "Defensive Play Call - TwoAdj and ThreeAdj Averages");
  static constexpr const char* kAdjLabels[6] = {"",          "   OffReb", "    Drive",
                                                "   Inside", "  Outside", "    Three"};
  for (int k = 1; k <= 5; ++k) {
    const auto at = base::Ix(k);
    raise(c.ShotTypeAttempts[at]);
    Line row;
    row << kAdjLabels[k];
    row.at(10) << R(F(static_cast<double>(c.ShotTypeAdjustmentSum[at]) / c.ShotTypeAttempts[at], "###0.0"),
                    7);
    Put(out, row);
  }
  Put(out, Separator());

  Put(out, "Two Point Shooting By Position");
  Put(out, "");
  for (int pos = 1; pos <= 5; ++pos) {
    const auto at = base::Ix(pos);
    auto& attempts = s.PositionTwoPointAttempts[at];
    const auto& makes = s.PositionTwoPointMakes[at];
    raise(attempts[2]);
    Put(out, R(abbrev[at], 2) + " " + F(Div(makes[1], attempts[1]), "#.000") + " " +
                 F(makes[2] / attempts[2], "#.000"));
  }
  Put(out, Separator());

  // Replay shooting of each primary position by shot kind; a kind without attempts counts 1.
  {
    Line title;
    title.at(21) << "Shooting By Position By Court Location";
    Put(out, title);
    Put(out, "");
    Line head;
    head.at(10);
    for (int pos = 1; pos <= 5; ++pos) head.at(7 * pos + 10) << R(abbrev[base::Ix(pos)], 7);
    head.at(55) << "  Total";
    Put(out, head);
    static constexpr const char* kLabels[CalibrationSums::kKinds] = {
        "    OffReb(2)  ", "    OffReb(3)  ", "    Drive   ",     "    Inside   ",
        "    Outside   ",  "    Three(Play)", "    Fastbreak(2)", "    Fastbreak(3)"};
    for (int k = 0; k < CalibrationSums::kKinds; ++k) {
      auto& attempts = s.ShotAttempts[base::Ix(k)];
      const auto& makes = s.ShotMakes[base::Ix(k)];
      Line row;
      row << kLabels[k];
      double a = 0, m = 0;
      for (int pos = 1; pos <= 5; ++pos) {
        const auto at = base::Ix(pos);
        raise(attempts[at]);
        row.at(7 * pos + 11) << R(F(makes[at] / attempts[at], "#.000"), 6);
        a += attempts[at];
        m += makes[at];
      }
      row << "      " << F(m / a, "#.000");
      Put(out, row);
    }
    Put(out, "Note: 2012 Inside% was about .150 higher than outside");
  }
}

}  // namespace ZQMAINMENU
