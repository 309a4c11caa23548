// The computer general manager.
#include "engine/coach/general_manager.h"

#include <algorithm>
#include <array>

#include "program/coach_draws.h"

namespace ZqGeneralManager {

using coach::Fraction;
using coach::Ix;
using coach::Roll;

namespace {

bool OfTeam(Program& p, TeamSlot slot, int pl) {
  return p.teamSlots.Player(slot, pl).TeamNumber == p.teamSlots.SlotTeam[slot];
}
bool Injured(Program& p, TeamSlot slot, int pl) {
  return p.teamSlots.Player(slot, pl).InjuryReturnMonth != 0;
}

}  // namespace

void CountRosterAndPayroll(Program& p, TeamSlot slot) {
  TeamSlots& ts = p.teamSlots;
  LineupState& l = p.session.lineups;
  if (slot.Number() == 0) slot = TeamSlot{1};
  l.RosterPlayerCount[slot] = 0;
  l.ActivePlayerCount[slot] = 0;
  l.TeamPayroll = 0;
  for (int pl = 1; pl <= 30; ++pl) {
    if (!OfTeam(p, slot, pl)) continue;
    const PlayerRecord& r = ts.Player(slot, pl);
    ++l.RosterPlayerCount[slot];
    if (ts.PlayerInactive[slot][Ix(pl)] == 0 && r.InjuryReturnMonth == 0) ++l.ActivePlayerCount[slot];
    l.TeamPayroll += p.league.LeagueRules.SalaryValue == 1 ? r.RealSalary : r.Salary;
  }
}

void CountRosterAndPayroll(Program& p) {
  // The windows that count their slot go on with slot 1 when it was 0.
  TeamSlot& slot = p.teamSlots.SlotIndex;
  if (slot.Number() == 0) slot = TeamSlot{1};
  CountRosterAndPayroll(p, slot);
}

void ChooseInactivePlayersAndLeaveTeam(Program& p, TeamSlot slot) {
  if (p.gameStart.ResumedGame) return;
  // The game's set-up goes on with CurrentTeam at the team of the slot last chosen for.
  p.teamSlots.CurrentTeam = p.teamSlots.SlotTeam[slot];
  ChooseInactivePlayers(p, slot);
}

void ChooseInactivePlayers(Program& p, TeamSlot slot) {
  TeamSlots& ts = p.teamSlots;
  LineupState& l = p.session.lineups;
  if (p.gameStart.ResumedGame) return;  // a resumed game keeps the rosters it was saved with
  const int teamNumber = ts.SlotTeam[slot];
  const TeamRecord& team = p.league.Teams.at(Ix(teamNumber));
  const double gTeam = team.Wins + team.Losses;
  const int limit = p.league.LeagueRules.RosterLimit;
  if (limit == 0) return;
  int& active = l.ActivePlayerCount[slot];
  if (!l.ForceRosterToLimit) {
    if (active == limit || ts.GamePlans.at(Ix(teamNumber)).ActivateAdditionalPlayers != 1) return;
  }

  std::array<int, 31> best{}, regular{};
  for (int pl = 1; pl <= 30; ++pl) {
    if (!OfTeam(p, slot, pl)) continue;
    const PlayerRecord& r = ts.Player(slot, pl);
    for (int pos = 1; pos <= 5; ++pos) best[Ix(pl)] = std::max<int>(best[Ix(pl)], r.DepthRank[pos]);
  }
  for (int pl = 1; pl <= 30; ++pl) {
    if (!OfTeam(p, slot, pl)) continue;
    const StatLine real = ts.Player(slot, pl).Stats[kRealSet];
    const double mpg = real.Minutes / (real.Games + 0.1);
    const int d15 = Roll(p, 15);
    if (best[Ix(pl)] >= 6 || real.Games >= 60 + d15 || mpg >= 30) regular[Ix(pl)] = 1;
  }
  for (int pl = 1; pl <= 30; ++pl) {
    if (!OfTeam(p, slot, pl)) continue;
    PlayerRecord& r = ts.Player(slot, pl);
    if (r.Availability == 0 || ts.PlayerDateInactive[slot][Ix(pl)] == 1 || Injured(p, slot, pl)) continue;
    const StatLine real = r.Stats[kRealSet];
    const int d12 = Roll(p, 12);
    bool qualifies = real.Games >= 70 + d12;
    const float u = static_cast<float>(Fraction(p));
    const int d20 = Roll(p, 20);
    const float perGame = static_cast<float>(static_cast<double>(real.Minutes) / (real.Games + 1));
    if (real.Games >= 20 + d20 && perGame > static_cast<float>(25 + 5 * u)) qualifies = true;
    if (best[Ix(pl)] >= 6) qualifies = true;
    if (!qualifies) continue;
    int& inactive = ts.PlayerInactive[slot][Ix(pl)];
    if (inactive == 1) ++active;
    inactive = 0;
    r.Availability = 0;
  }

  const int excess = active - limit;
  if (excess == 0) return;
  for (int iteration = 1; active != limit; ++iteration) {
    int pick = 0;
    double bestScore = 0;
    for (int pl = 1; pl <= 30; ++pl) {
      if (!OfTeam(p, slot, pl)) continue;
      const PlayerRecord& r = ts.Player(slot, pl);
      const int inactive = ts.PlayerInactive[slot][Ix(pl)];
      if (ts.PlayerDateInactive[slot][Ix(pl)] == 1) continue;
      const StatLine real = r.Stats[kRealSet];
      const StatLine rep = r.Stats[kReplaySet];
      const double gReal = real.Games, gRep = rep.Games;
      const double mpg = real.Minutes / (gReal + 0.1);
      const int year = std::clamp<int>(r.BaseYear, EraSeasons::kFirstYear, EraSeasons::kLastYear);
      const double e = p.era.EraPro.at(year).GamesPerTeam;
      double s = 0;
      if (excess > 0) {
        if (inactive != 0 || r.Availability != 0) continue;
        s = 10000 - (gReal - gRep);
        s -= mpg / 2;
        if (mpg > 30 && gRep < gReal) s -= 100;
        if (gRep / (gReal + 1) > 1.1) s += 50;
        const int d3 = Roll(p, 3);
        if (best[Ix(pl)] <= d3) s *= 0.7;
        if (regular[Ix(pl)] != 1) s += 100;
        if (regular[Ix(pl)] != 1 && e >= 50 && gTeam > 0.95 * e) s += 100;
        const double u = Fraction(p);
        if (e >= 50 && gTeam >= 3 && gTeam < (0.6 + 0.2 * u) * e && (gRep / (gReal + 1)) / (gTeam / e) > 1.2)
          s += 50;
      } else {
        if (inactive != 1 || r.Availability != 99 || Injured(p, slot, pl)) continue;
        s = 10000 + (gReal - gRep) + mpg / 2;
        const float u1 = static_cast<float>(Fraction(p));
        if (static_cast<float>(mpg) > static_cast<float>(20 + 10 * u1) && gRep < gReal) s += 100;
        const float u2 = static_cast<float>(Fraction(p));
        if (static_cast<float>(mpg) > static_cast<float>(30 + 10 * u2) && gRep < gReal) s += 100;
        if (regular[Ix(pl)] == 1) {
          s += 200;
          if (e >= 50 && gTeam >= 0.95 * e) s += 100;
        }
        const double u3 = Fraction(p);
        const int j = Roll(p, 7), k = Roll(p, 7);
        if (regular[Ix(pl)] != 1 && gReal < 75 + j && gRep > gReal + k && gTeam < (0.6 + 0.2 * u3) * e) {
          s *= 0.9;
          for (double f : {1.1, 1.3, 1.5}) {
            const int d5 = Roll(p, 5);
            if (gRep > f * gReal + d5) s *= 0.7;
          }
        }
      }
      if (s > bestScore) {
        bestScore = s;
        pick = pl;
      }
    }
    if (excess > 0 && pick > 0) {
      ts.PlayerInactive[slot][Ix(pick)] = 1;
      ts.Player(slot, pick).Availability = 99;
      if (!Injured(p, slot, pick)) --active;
    } else if (excess < 0) {
      if (pick == 0) return;
      ts.PlayerInactive[slot][Ix(pick)] = 0;
      ts.Player(slot, pick).Availability = 1;
      ++active;
    }
    if (iteration > 10000) return;
  }
}

}  // namespace ZqGeneralManager
