#include "reports/team/team_stat_grid.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/booking/player_rates.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/team/shown_team_slot.h"
#include "teams/default_salary.h"

namespace ZQTEAMREPORTS {

namespace {

using base::Ix;

std::string Int(int n) { return std::to_string(n); }

// made / attempted, 0 when there was no attempt, as "#.000".
std::string Ratio(int made, int attempted) {
  return numtext::Format(attempted > 0 ? static_cast<double>(made) / attempted : 0.0, "#.000");
}

void Headers(GridModel& grid, int first, std::initializer_list<const char*> headers) {
  int c = first;
  for (const char* h : headers) grid.Set(0, c++, h);
}

// The eight shot kinds of the shooting tabs in the order of their column groups: the group header and
// the kind of the players' counters and of the team record's opponent counters.
struct ShotGroup {
  const char* header;
  int playerKind;
  int opponentKind;
};
constexpr std::array<ShotGroup, 8> kShotGroups = {{{"OR-2", 6, 6},
                                                   {"OR-3", 8, 8},
                                                   {"    In", 1, 1},
                                                   {"  Out", 2, 2},
                                                   {" 3-Ply", 3, 9},
                                                   {"  Drv", 4, 4},
                                                   {" FB-2", 5, 5},
                                                   {"FB-3", 7, 7}}};

// A player's season shots of kind 1..8 (inside, outside, called three, drive, fast-break two,
// offensive-rebound two, fast-break three, offensive-rebound three): made, attempted.
std::pair<int, int> PlayerShots(const PlayerRecord& pl, int kind) {
  switch (kind) {
    case 1:
      return {pl.InsideMade[kReplaySet], pl.InsideAttempts[kReplaySet]};
    case 2:
      return {pl.OutsideMade[kReplaySet], pl.OutsideAttempts[kReplaySet]};
    case 3:
      return {pl.PlayThreeMade[kReplaySet], pl.PlayThreeAttempts[kReplaySet]};
    case 4:
      return {pl.DriveMade[kReplaySet], pl.DriveAttempts[kReplaySet]};
    case 5:
      return {pl.FastbreakMade[kReplaySet], pl.FastbreakAttempts[kReplaySet]};
    case 6:
      return {pl.PutbackMade[kReplaySet], pl.PutbackAttempts[kReplaySet]};
    case 7:
      return {pl.FastbreakThreeMade[kReplaySet], pl.FastbreakThreeAttempts[kReplaySet]};
    default:
      return {pl.PutbackThreeMade[kReplaySet], pl.PutbackThreeAttempts[kReplaySet]};
  }
}

void ShotCells(GridModel& grid, int r, int first, int made, int attempted) {
  grid.Set(r, first, Int(made));
  grid.Set(r, first + 1, Int(attempted));
  grid.Set(r, first + 2, Ratio(made, attempted));
}

// The date of a month (1 = September .. 12 = August, 0 = none) and day as the status tab shows it:
// the month's name directly followed by the day with its sign's blank ("November 3", " 0").
std::string StatusDate(const Program& p, int month, int day) {
  const std::string name = month >= 0 && month <= 12 ? p.phrases.MonthNames[Ix(month)] : std::string();
  return name + numtext::Str(day);
}

const TeamRecord& TeamOf(const Program& p, int team) {
  return p.league.Teams.at(Ix(std::clamp(team, 0, kTeamNumbers - 1)));
}

}  // namespace

TabKind KindOfCaption(const std::string& caption) {
  const std::string k = numtext::UCase(caption);
  if (k == "ROSTER") return TabKind::Roster;
  if (k == "GAME AVG" || k == "GAME AVE") return TabKind::GameAvg;
  if (k == "PER 48") return TabKind::Per48;
  if (k == "SHOOTING") return TabKind::Shooting;
  if (k == "TEAM SHOOTING") return TabKind::TeamShooting;
  if (k == "STATS") return TabKind::Stats;
  if (k == "RATINGS") return TabKind::Ratings;
  if (k == "STATUS") return TabKind::Status;
  return TabKind::Other;
}

std::string PositionText(const Program& p, int position) {
  return position >= 1 && position <= 5 ? p.settings.PositionAbbrev[Ix(position)] : std::string();
}

std::string RosterPositionText(const Program& p, int primary, int secondary, int spot) {
  if (p.league.LeagueRules.TraditionalPositions == 1) {
    bool guard = false, forward = false, centre = false;
    for (const int pos : {primary, secondary, spot}) {
      if (pos == 1 || pos == 2) guard = true;
      if (pos == 3 || pos == 4) forward = true;
      if (pos == 5) centre = true;
    }
    std::string text = guard ? "G" : "";
    if (forward) text += " F";
    if (centre) text += " C";
    return numtext::Trim(text);
  }
  std::string text = PositionText(p, primary);
  if (secondary != 0) text += "-" + PositionText(p, secondary);
  if (spot != 0) text += "-" + PositionText(p, spot);
  return text;
}

void LayOutColumns(const Program& p, TabKind kind, GridModel& grid) {
  switch (kind) {
    case TabKind::Roster:
      grid.SetCols(7);
      Headers(grid, 2, {"  Pos", "   Ht", "   Wt", " Age", ""});
      grid.SetWidth(2, 1100);
      grid.SetWidth(3, 500);
      grid.SetWidth(4, 500);
      grid.SetWidth(5, 450);
      grid.SetWidth(6, 0);
      break;
    case TabKind::GameAvg:
      grid.SetCols(21);
      for (int c = 2; c <= 20; ++c) grid.SetWidth(c, 530);
      Headers(grid, 2,
              {"     G", "  Min", "FGM", " FGA", " FG%", "F3M", " F3A", " 3P%", " FTM", " FTA", " FT%",
               "  Off", "  Reb", "  Ast", "    To", "   St", "   Bk", "   Pf", " Avg"});
      break;
    case TabKind::Per48:
      grid.SetCols(19);
      for (int c = 2; c <= 18; ++c) grid.SetWidth(c, 575);
      Headers(grid, 2,
              {"  FGM", "  FGA", "  FG%", "   F3M", "   F3A", "  3P%", "   FTM", "   FTA", "  FT%", "   Off",
               "   Reb", "    Ast", "      To", "     St", "    Bk", "     Pf", "    Avg"});
      break;
    case TabKind::Shooting:
    case TabKind::TeamShooting:
      grid.SetCols(26);
      grid.SetWidth(1, grid.Width(1) - 200);
      for (int g = 2, k = 0; g <= 23; g += 3, ++k) {
        grid.Set(0, g, kShotGroups[Ix(k)].header);
        grid.SetWidth(g, 590);
        grid.Set(0, g + 1, "   Att");
        grid.SetWidth(g + 1, 490);
        grid.Set(0, g + 2, "   %");
        grid.SetWidth(g + 2, 480);
        if (g == 2 || g == 5 || g == 14 || g == 23) {
          grid.SetWidth(g, grid.Width(g) - 50);
          grid.SetWidth(g + 1, grid.Width(g + 1) - 75);
          if (g == 5) {
            grid.SetWidth(6, grid.Width(6) - 75);
            grid.Set(0, 6, " Att");
          }
        } else if (g == 8 || g == 11 || g == 17) {
          grid.SetWidth(g, grid.Width(g) - 100);
        }
      }
      break;
    case TabKind::Stats:
      grid.SetCols(23);
      for (int c = 2; c <= 22; ++c) grid.SetWidth(c, 520);
      Headers(grid, 2, {" G",    "      M", " FGM",   "  FGA",  " FG%",   " F3M",    "  F3A",
                        "3P%",   " FTM",    "   FTA", "FT%",    "   Off", "  Reb",   "    Ast",
                        "   To", "    St",  "   Bk",  "    Pf", "DQ",     "    Pts", "   Avg"});
      grid.SetWidth(2, 300);
      for (int c = 16; c <= 19; ++c) grid.SetWidth(c, 450);
      grid.SetWidth(20, 350);
      break;
    case TabKind::Ratings:
      grid.SetCols(21);
      for (int c = 2; c <= 20; ++c) grid.SetWidth(c, 520);
      Headers(grid, 2,
              {"Pos", "   Off", "    In", "   Out", "     3", "Drive", " Fast", "Pass", "Dunk", "Clutch",
               "  In%", "D-Out", " D-In", " D-To", "OReb", "DReb", "Durab", "Sport", "Overall"});
      grid.SetWidth(2, 750);
      for (const int c : {11, 13, 16, 17, 18, 19}) grid.SetWidth(c, 600);
      grid.SetWidth(20, 650);
      break;
    case TabKind::Status: {
      const bool inGame = p.session.flags.GameInProgress;
      grid.SetCols(inGame ? 9 : 6);
      for (int c = 2; c <= 5; ++c) grid.SetWidth(c, 1200);
      grid.Set(0, 2, "Pos");
      grid.SetWidth(2, 400);
      Headers(grid, 3, {"Start", "End", "Inj Return"});
      if (inGame) Headers(grid, 6, {"Play", "Rest", "Now"});
      break;
    }
    case TabKind::Other:
      break;
  }
}

void HideThreePointColumns(const Program& p, GridModel& grid) {
  if (p.league.LeagueRules.ThreePointShot != 0) return;
  for (int c = 1; c < grid.Cols(); ++c) {
    const std::string h = numtext::UCase(numtext::Trim(grid.At(0, c)));
    if (h == "F3M" || h == "F3A" || h == "3P%" || h == "3") grid.SetWidth(c, 0);
  }
}

void FillPlayerRow(Program& p, TabKind kind, int r, RosterPlace place, int line, int team, GridModel& grid) {
  PlayerRecord& pl = p.teamSlots.Player(kShownTeamSlot, place);
  const StatLine s = pl.Stats[line];
  const auto set = [&](int c, std::string text) { grid.Set(r, c, std::move(text)); };
  switch (kind) {
    case TabKind::Roster:
      set(2, RosterPositionText(p, pl.PrimaryPosition, pl.SecondaryPosition, pl.SpotPosition));
      set(3, Int(pl.HeightFeet) + "-" + Int(pl.HeightInches));
      set(4, Int(pl.Weight));
      set(5, Int(pl.Age));
      set(6, Int(pl.HeightFeet * 12 + pl.HeightInches));
      break;
    case TabKind::GameAvg: {
      const double d = std::max<int>(s.Games, 1);
      const auto avg = [d](int total, const char* pattern) { return numtext::Format(total / d, pattern); };
      set(2, Int(s.Games));
      set(3, avg(s.Minutes, "##.0"));
      set(4, avg(s.FieldGoalsMade, "##.0"));
      set(5, avg(s.FieldGoalsAttempted, "##0.0"));
      set(6, Ratio(s.FieldGoalsMade, s.FieldGoalsAttempted));
      set(7, avg(s.ThreesMade, "##.0"));
      set(8, avg(s.ThreesAttempted, "##.0"));
      set(9, Ratio(s.ThreesMade, s.ThreesAttempted));
      set(10, avg(s.FreeThrowsMade, "##.0"));
      set(11, avg(s.FreeThrowsAttempted, "##.0"));
      set(12, Ratio(s.FreeThrowsMade, s.FreeThrowsAttempted));
      set(13, avg(s.OffensiveRebounds, "##.0"));
      set(14, avg(s.Rebounds, "##.0"));
      set(15, avg(s.Assists, "##.0"));
      set(16, avg(s.Turnovers, "##.0"));
      set(17, avg(s.Steals, "##.0"));
      set(18, avg(s.BlockedShots, "##.0"));
      set(19, avg(s.PersonalFouls, "##.0"));
      set(20, avg(s.Points(), "#0.0"));
      break;
    }
    case TabKind::Per48: {
      const ZQFORMULAS::PlayerRates r48 =
          ZQFORMULAS::CalculatePlayerRates(p, kShownTeamSlot, place, line, team);
      const auto rate = [](double v) { return numtext::Format(v, "#0.0"); };
      set(2, rate(r48.FieldGoalsMadePer48));
      set(3, rate(r48.FieldGoalsAttPer48));
      set(4, Ratio(s.FieldGoalsMade, s.FieldGoalsAttempted));
      set(5, rate(r48.ThreesMadePer48));
      set(6, rate(r48.ThreesAttPer48));
      set(7, Ratio(s.ThreesMade, s.ThreesAttempted));
      set(8, rate(r48.FreeThrowsMadePer48));
      set(9, rate(r48.FreeThrowsAttPer48));
      set(10, Ratio(s.FreeThrowsMade, s.FreeThrowsAttempted));
      set(11, rate(r48.OffReboundsPer48));
      set(12, rate(r48.ReboundsPer48));
      set(13, rate(r48.AssistsPer48));
      set(14, rate(r48.TurnoversPer48));
      set(15, rate(r48.StealsPer48));
      set(16, rate(r48.BlocksPer48));
      set(17, rate(r48.FoulsPer48));
      set(18, rate(r48.PointsPer48));
      break;
    }
    case TabKind::Shooting:
      for (int k = 0; k < 8; ++k) {
        const auto [made, attempted] = PlayerShots(pl, kShotGroups[Ix(k)].playerKind);
        ShotCells(grid, r, 2 + 3 * k, made, attempted);
      }
      break;
    case TabKind::Stats: {
      const int points = s.Points();
      const std::array<int, 4> first{s.Games, s.Minutes, s.FieldGoalsMade, s.FieldGoalsAttempted};
      for (int c = 2; c <= 5; ++c) set(c, Int(first[Ix(c - 2)]));
      set(6, Ratio(s.FieldGoalsMade, s.FieldGoalsAttempted));
      set(7, Int(s.ThreesMade));
      set(8, Int(s.ThreesAttempted));
      set(9, Ratio(s.ThreesMade, s.ThreesAttempted));
      set(10, Int(s.FreeThrowsMade));
      set(11, Int(s.FreeThrowsAttempted));
      set(12, Ratio(s.FreeThrowsMade, s.FreeThrowsAttempted));
      const std::array<int, 8> counts{s.OffensiveRebounds, s.Rebounds,         s.Assists,
                                      s.Turnovers,         s.Steals,           s.BlockedShots,
                                      s.PersonalFouls,     s.Disqualifications};
      for (int c = 13; c <= 20; ++c) set(c, Int(counts[Ix(c - 13)]));
      set(21, Int(points));
      set(22, numtext::Format(s.Games >= 1 ? static_cast<double>(points) / s.Games : 0.0, "#0.0"));
      break;
    }
    case TabKind::Ratings: {
      set(2, PositionText(p, pl.PrimaryPosition));
      if (p.league.LeagueRules.HideRealStats == 1) break;
      const auto capped = [](int v) { return Int(std::min(v, 10)); };
      set(3, capped(static_cast<int>(numtext::Int(pl.OffenseRating / 10.0 + 0.5))));
      set(4, Int(pl.InsideRating));
      set(5, Int(pl.OutsideRating));
      set(6, Int(pl.ThreeRating));
      set(7, Int(pl.DriveRating));
      set(8, Int(pl.FastbreakRating));
      set(9, capped(pl.PassingRating));
      set(10, Int(pl.DunkRating));
      set(11, Int(pl.ClutchRating));
      set(12, Int(pl.RealInsidePct));
      set(13, Int(pl.ManDefense));
      set(14, Int(pl.InsideDefense));
      set(15, Int(pl.ForceTurnoverRating));
      set(16, capped(pl.OffReboundRating));
      set(17, capped(pl.DefReboundRating));
      set(18, Int(pl.DurabilityRating));
      set(19, Int(pl.SportsmanshipRating));
      set(20, numtext::Format(zqratings::DefaultSALARY(p, kShownTeamSlot, place, false), "##.0"));
      break;
    }
    case TabKind::Status:
      set(2, PositionText(p, pl.PrimaryPosition));
      set(3, StatusDate(p, pl.AvailableStartMonth, pl.AvailableStartDay));
      set(4, StatusDate(p, pl.AvailableEndMonth, pl.AvailableEndDay));
      if (pl.InjuryReturnMonth > 0) set(5, StatusDate(p, pl.InjuryReturnMonth, pl.InjuryReturnDay));
      if (p.session.flags.GameInProgress) {
        set(6, numtext::Format(p.teamSlots.MinutesTarget[kShownTeamSlot][place.Index()] / 60.0, "#0.0"));
        set(7, numtext::Format(p.teamSlots.RestTarget[kShownTeamSlot][place.Index()] / 60.0, "#0.0"));
        set(8, Int(numtext::CInt(p.session.game.Energy[Side::Visitor][place.Index()])));
      }
      break;
    case TabKind::TeamShooting:
    case TabKind::Other:
      break;
  }
}

void FillTeamShooting(const Program& p, int team, GridModel& grid) {
  grid.SetRows(3);
  const TeamRecord& t = TeamOf(p, team);
  grid.Set(0, 1, "Shooting");
  grid.Set(1, 1, t.City.str());
  grid.Set(2, 1, "Opponent");
  if (t.Wins + t.Losses == 0) return;
  for (int k = 0; k < 8; ++k) {
    const ShotGroup& g = kShotGroups[Ix(k)];
    long made = 0, attempted = 0;
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& pl = p.teamSlots.Player(kShownTeamSlot, place);
      if (pl.TeamNumber != team || pl.Stats[kReplaySet].Games <= 0) continue;
      const auto [m, a] = PlayerShots(pl, g.playerKind);
      made += m;
      attempted += a;
    }
    ShotCells(grid, 1, 2 + 3 * k, static_cast<int>(made), static_cast<int>(attempted));
    ShotCells(grid, 2, 2 + 3 * k, t.ShotsMade[g.opponentKind], t.ShotAttempts[g.opponentKind]);
  }
}

}  // namespace ZQTEAMREPORTS
