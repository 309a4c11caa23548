// The strategy message: the side coached on this computer sends its settings and its coverage of the
// other side's players; the receiver stores them as the sender's side's, the coverage in the rows of
// its own players (the ones the sender covers).
#include <string>
#include <string_view>

#include "engine/control/exchange_calls.h"
#include "exchange/internet/net_codec.h"
#include "exchange/internet/net_messages.h"
#include "program/program.h"

namespace {

using ZQINTERNET::kStrategySlot;
using ZQINTERNET::NetIsNamedCourtSlot;
using ZQINTERNET::NetReadRecord;
using ZQINTERNET::NetSlotPayload;
using ZQINTERNET::NetStrategyRecord;
using ZQINTERNET::NetWireByte;
using ZQINTERNET::NetWithin;

// The team number of the game plan of the team a side plays; -1 when the number has no game plan.
int PlanTeamOf(const Program& p, Side side) {
  const int team = p.teamSlots.SlotTeam[side];
  return NetWithin(team, 0, kGamePlanTeams - 1) ? team : -1;
}

}  // namespace

namespace ZQINTSENDDATA {

std::string BuildStrategy(const Program& p) {
  NetStrategyRecord r{};
  if (!p.session.flow.NetHostTeam) return NetSlotPayload(r, kStrategySlot);
  const Side own = *p.session.flow.NetHostTeam;
  const Side other = Opposite(own);
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const FlowState& f = p.session.flow;
  const LineupState& l = p.session.lineups;
  for (int k = 1; k <= 5; ++k) r.DefenseMatchups[k] = NetWireByte(g.DefenseMatchups[own][k]);
  for (int player = 1; player <= 30; ++player) {
    r.CoverageInside[player] = NetWireByte(ps.CoverageInside[other][player]);
    r.CoverageOutside[player] = NetWireByte(ps.CoverageOutside[other][player]);
    r.CoverageThree[player] = NetWireByte(ps.CoverageThree[other][player]);
    r.DoubleTeamInside[player] = NetWireByte(ps.DoubleTeamInside[other][player]);
    r.DoubleTeamOutside[player] = NetWireByte(ps.DoubleTeamOutside[other][player]);
    r.DoubleTeamThree[player] = NetWireByte(ps.DoubleTeamThree[other][player]);
    r.OffenseUsage[player] = NetWireByte(f.OffenseUsage[own][player]);
    r.ShooterSafe[player] = NetWireByte(ps.ShooterSafe[own][player]);
  }
  r.CustomPlayType = NetWireByte(p.session.playCall.CustomPlayType);
  r.CustomPlayPlayer = NetWireByte(p.session.playCall.CustomPlayPlayer);
  r.AutoSubTired = NetWireByte(l.AutoSubTired[own]);
  r.AutoSubFoulTrouble = NetWireByte(l.AutoSubFoulTrouble[own]);
  r.UseRotationGrid = NetWireByte(l.UseRotationGrid[own]);
  r.LastShot = NetWireByte(ps.LastShot[own]);
  r.QuickFoul = NetWireByte(ps.QuickFoul[own]);
  r.StealFoul = NetWireByte(ps.StealFoul[own]);
  r.TimeoutAfterScore = NetWireByte(f.TimeoutAfterScore[own]);
  r.TimeoutAfterOppPossession = NetWireByte(f.TimeoutAfterOppPossession[own]);
  r.QuickShot = NetWireByte(ps.QuickShot[own]);
  r.DefensePressure = NetWireByte(g.DefensePressure[own]);
  r.DefenseType = NetWireByte(g.DefenseType[own]);
  r.DefenseHelp = NetWireByte(g.DefenseHelp[own]);
  r.Pace = NetWireByte(g.Pace[own]);
  r.NoFouls = NetWireByte(ps.NoFouls[own]);
  r.CrashBoardsOffense = NetWireByte(p.session.coach.CrashBoardsOffense[own]);
  r.CrashBoardsDefense = NetWireByte(p.session.coach.CrashBoardsDefense[own]);
  r.InsideOffense = NetWireByte(p.session.offenseSet.InsideOffense[own]);
  // This program keeps no manual-substitution switch: the byte travels as 0.
  const int team = PlanTeamOf(p, own);
  if (team >= 0) r.ComputerMatchups = p.teamSlots.GamePlans[base::Ix(team)].ComputerMatchups;
  return NetSlotPayload(r, kStrategySlot);
}

}  // namespace ZQINTSENDDATA

namespace ZQINTGETDATA {

bool ReceiveStrategy(Program& p, std::string_view payload) {
  NetStrategyRecord r;
  if (!NetReadRecord(payload, kStrategySlot, r) || !p.session.flow.NetHostTeam) return false;
  const Side own = *p.session.flow.NetHostTeam;
  const Side side = Opposite(own);  // the sender's side
  const int team = PlanTeamOf(p, side);
  if (team < 0) return false;
  for (int k = 1; k <= 5; ++k) {
    if (!NetIsNamedCourtSlot(r.DefenseMatchups[k])) return false;
  }
  for (int player = 1; player <= 30; ++player) {
    // Coverage 0..6 ("------" .. "Foul"), double teams and safe shooters on or off, usage 0..3.
    if (r.CoverageInside[player] > 6 || r.CoverageOutside[player] > 6 || r.CoverageThree[player] > 6 ||
        r.DoubleTeamInside[player] > 1 || r.DoubleTeamOutside[player] > 1 || r.DoubleTeamThree[player] > 1 ||
        r.OffenseUsage[player] > 3 || r.ShooterSafe[player] > 1) {
      return false;
    }
  }
  const bool flagsOk = r.AutoSubTired <= 1 && r.AutoSubFoulTrouble <= 1 && r.UseRotationGrid <= 1 &&
                       r.LastShot <= 1 && r.StealFoul <= 1 && r.TimeoutAfterScore <= 1 &&
                       r.TimeoutAfterOppPossession <= 1 && r.QuickShot <= 1 && r.NoFouls <= 1 &&
                       r.ComputerMatchups <= 1;
  if (!flagsOk || r.CustomPlayType > 7 || r.CustomPlayPlayer > 6 || r.QuickFoul > 3 ||
      r.DefensePressure > 4 || r.DefenseType > 3 || r.DefenseHelp > 4 || r.Pace > 6 ||
      r.CrashBoardsOffense > 2 || r.CrashBoardsDefense > 2) {
    return false;
  }

  ZQGAMECALLS::ApplyPeerStrategy(p, side, own, r);
  p.teamSlots.GamePlans[base::Ix(team)].ComputerMatchups = r.ComputerMatchups;
  p.session.playCall.CustomPlayType = r.CustomPlayType;
  p.session.playCall.CustomPlayPlayer = r.CustomPlayPlayer;
  return true;
}

}  // namespace ZQINTGETDATA
