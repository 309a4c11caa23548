// The sides' game totals, and the booking of a finished game into the clubs' season lines.
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/program.h"

namespace ZQBOXTOOLS {

using postgame::Ix;

namespace {

// Adds the fourteen counted items of a game line (field-goal attempts through disqualifications) to a
// club line. The technical fouls are added by the caller.
void AddCounts(TeamStatLine& to, const StatLine& from) {
  to.FieldGoalsAttempted = numtext::ToInt16(to.FieldGoalsAttempted + from.FieldGoalsAttempted);
  to.FieldGoalsMade = numtext::ToInt16(to.FieldGoalsMade + from.FieldGoalsMade);
  to.ThreesAttempted = numtext::ToInt16(to.ThreesAttempted + from.ThreesAttempted);
  to.ThreesMade = numtext::ToInt16(to.ThreesMade + from.ThreesMade);
  to.FreeThrowsAttempted = numtext::ToInt16(to.FreeThrowsAttempted + from.FreeThrowsAttempted);
  to.FreeThrowsMade = numtext::ToInt16(to.FreeThrowsMade + from.FreeThrowsMade);
  to.Rebounds = numtext::ToInt16(to.Rebounds + from.Rebounds);
  to.OffensiveRebounds = numtext::ToInt16(to.OffensiveRebounds + from.OffensiveRebounds);
  to.Assists = numtext::ToInt16(to.Assists + from.Assists);
  to.Steals = numtext::ToInt16(to.Steals + from.Steals);
  to.BlockedShots = numtext::ToInt16(to.BlockedShots + from.BlockedShots);
  to.Turnovers = numtext::ToInt16(to.Turnovers + from.Turnovers);
  to.PersonalFouls = numtext::ToInt16(to.PersonalFouls + from.PersonalFouls);
  to.Disqualifications = numtext::ToInt16(to.Disqualifications + from.Disqualifications);
}

// A season line's technical fouls: held at most at 240 before the game's are added.
void AddTechnicals(TeamStatLine& to, const StatLine& from, bool capFirst) {
  int held = to.Technicals;
  if (capFirst && held > 240) held = 240;
  to.Technicals = numtext::ToByte(held + from.Technicals);
}

}  // namespace

void TallyTeamGameTotals(Program& p) {
  const bool over = p.session.game.GameOver;
  if (over) p.session.box.SeasonTotalsAdded = true;
  const int foulOut = p.league.LeagueRules.DisqualificationLevel;
  for (Side side : kSides) {
    StatLine& t = p.session.box.TeamGameTotals[side];
    int sums[14] = {};
    int technicals = 0;
    std::int64_t tenths = 0;
    for (int player = 1; player <= 30; ++player) {
      const PlayerRecord& r = p.teamSlots.Player(side, player);
      if (r.TeamNumber == 0) continue;
      const StatLine line = r.Stats[kGameSet];
      const int items[13] = {line.FieldGoalsAttempted,
                             line.FieldGoalsMade,
                             line.ThreesAttempted,
                             line.ThreesMade,
                             line.FreeThrowsAttempted,
                             line.FreeThrowsMade,
                             line.Rebounds,
                             line.OffensiveRebounds,
                             line.Assists,
                             line.Steals,
                             line.BlockedShots,
                             line.Turnovers,
                             line.PersonalFouls};
      for (int k = 0; k < 13; ++k) sums[k] += items[k];
      technicals += line.Technicals;
      tenths += p.session.game.PlayingTime[side][Ix(player)];
      if (foulOut != 0 && line.PersonalFouls == foulOut) ++sums[13];
    }
    t.FieldGoalsAttempted = numtext::ToInt16(sums[0]);
    t.FieldGoalsMade = numtext::ToInt16(sums[1]);
    t.ThreesAttempted = numtext::ToInt16(sums[2]);
    t.ThreesMade = numtext::ToInt16(sums[3]);
    t.FreeThrowsAttempted = numtext::ToInt16(sums[4]);
    t.FreeThrowsMade = numtext::ToInt16(sums[5]);
    t.Rebounds = numtext::ToInt16(sums[6]);
    t.OffensiveRebounds = numtext::ToInt16(sums[7]);
    t.Assists = numtext::ToInt16(sums[8]);
    t.Steals = numtext::ToInt16(sums[9]);
    t.BlockedShots = numtext::ToInt16(sums[10]);
    t.Turnovers = numtext::ToInt16(sums[11]);
    t.PersonalFouls = numtext::ToInt16(sums[12]);
    t.Disqualifications = numtext::ToInt16(sums[13]);
    t.Technicals = numtext::ToByte(technicals);
    // The side's minutes are its players' minutes together: 240 for a game of 48 minutes.
    t.Minutes = numtext::ToInt16(numtext::Int(static_cast<double>(tenths) / 600 + 0.5));
  }
  if (!over) return;
  for (Side side : kSides) {
    const Side other = Opposite(side);
    const StatLine& own = p.session.box.TeamGameTotals[side];
    const StatLine& opp = p.session.box.TeamGameTotals[other];
    TeamRecord& club = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side]));
    TeamStatLine season = club.SeasonTotals[1];
    AddCounts(season, own);
    AddTechnicals(season, own, true);
    club.SeasonTotals[1] = season;
    TeamStatLine opponents = club.SeasonTotals[2];
    AddCounts(opponents, opp);
    AddTechnicals(opponents, opp, true);
    club.SeasonTotals[2] = opponents;
    if (side == Side::Home) {
      TeamStatLine home = club.HomeTotals[1];
      AddCounts(home, own);
      AddTechnicals(home, own, false);
      club.HomeTotals[1] = home;
    }
  }
}

}  // namespace ZQBOXTOOLS
