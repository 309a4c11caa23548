// The update message: after each step, timeout, lineup change and period end the host sends the
// visible game state, and the client overwrites its copy with it.
#include <array>
#include <string>
#include <string_view>

#include "engine/control/exchange_calls.h"
#include "engine/control/setup_calls.h"
#include "exchange/internet/net_codec.h"
#include "exchange/internet/net_messages.h"
#include "program/program.h"
#include "program/side.h"

namespace {

using ZQINTERNET::kUpdateSlot;
using ZQINTERNET::NetIsGameSide;
using ZQINTERNET::NetIsPlace;
using ZQINTERNET::NetReadRecord;
using ZQINTERNET::NetSlotPayload;
using ZQINTERNET::NetUpdateRecord;
using ZQINTERNET::NetWireByte;
using ZQINTERNET::NetWireInteger;
using ZQINTERNET::NetWithin;

// The game's shot-kind counters of a player in the record's order of kinds 1..16.
template <class Player, class Visit>
void ForEachShotKind(Player& r, Visit visit) {
  visit(1, r.InsideAttempts);
  visit(2, r.OutsideAttempts);
  visit(3, r.PlayThreeAttempts);
  visit(4, r.DriveAttempts);
  visit(5, r.FastbreakAttempts);
  visit(6, r.PutbackAttempts);
  visit(7, r.FastbreakThreeAttempts);
  visit(8, r.PutbackThreeAttempts);
  visit(9, r.InsideMade);
  visit(10, r.OutsideMade);
  visit(11, r.PlayThreeMade);
  visit(12, r.DriveMade);
  visit(13, r.FastbreakMade);
  visit(14, r.PutbackMade);
  visit(15, r.FastbreakThreeMade);
  visit(16, r.PutbackThreeMade);
}

// The record's thirteen tables of the game line's counts, in the record's order.
std::array<NetUpdateRecord::PlayerBytes*, 13> LineTables(NetUpdateRecord& r) {
  return {
      &r.FieldGoalsAttempted, &r.FieldGoalsMade, &r.ThreesAttempted,   &r.ThreesMade, &r.FreeThrowsAttempted,
      &r.FreeThrowsMade,      &r.Rebounds,       &r.OffensiveRebounds, &r.Assists,    &r.Steals,
      &r.BlockedShots,        &r.Turnovers,      &r.PersonalFouls};
}
std::array<int, 13> GameLineCounts(const StatLine& l) {
  return {l.FieldGoalsAttempted, l.FieldGoalsMade, l.ThreesAttempted,   l.ThreesMade, l.FreeThrowsAttempted,
          l.FreeThrowsMade,      l.Rebounds,       l.OffensiveRebounds, l.Assists,    l.Steals,
          l.BlockedShots,        l.Turnovers,      l.PersonalFouls};
}
void SetGameLineCounts(StatLine& l, const std::array<int, 13>& c) {
  l.FieldGoalsAttempted = static_cast<std::int16_t>(c[0]);
  l.FieldGoalsMade = static_cast<std::int16_t>(c[1]);
  l.ThreesAttempted = static_cast<std::int16_t>(c[2]);
  l.ThreesMade = static_cast<std::int16_t>(c[3]);
  l.FreeThrowsAttempted = static_cast<std::int16_t>(c[4]);
  l.FreeThrowsMade = static_cast<std::int16_t>(c[5]);
  l.Rebounds = static_cast<std::int16_t>(c[6]);
  l.OffensiveRebounds = static_cast<std::int16_t>(c[7]);
  l.Assists = static_cast<std::int16_t>(c[8]);
  l.Steals = static_cast<std::int16_t>(c[9]);
  l.BlockedShots = static_cast<std::int16_t>(c[10]);
  l.Turnovers = static_cast<std::int16_t>(c[11]);
  l.PersonalFouls = static_cast<std::int16_t>(c[12]);
}

// A scoring play names a place of side 1 or 2, or nobody.
bool IsScoringPlay(const ScoringPlayEntry& e) {
  return NetIsPlace(e.Scorer) && NetWithin(e.ScoringSide, 0, 2);
}

}  // namespace

namespace ZQINTSENDDATA {

std::string BuildUpdate(const Program& p) {
  NetUpdateRecord r{};
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const BookingState& b = p.session.booking;
  const auto tables = LineTables(r);
  for (Side side : kSides) {
    const int s = SideNumber(side);  // the record's index of the side
    for (int player = 1; player <= 30; ++player) {
      const PlayerRecord& pr = p.teamSlots.Player(side, player);
      const std::array<int, 13> counts = GameLineCounts(pr.Stats[kGameSet]);
      for (std::size_t i = 0; i < counts.size(); ++i) (*tables[i])(player, s) = NetWireByte(counts[i]);
      ForEachShotKind(pr, [&](int kind, const auto& counter) {
        r.ShotKinds(player, s, kind) = NetWireByte(counter[kGameSet]);
      });
      r.PlayingTime(player, s) = NetWireInteger(g.PlayingTime[side][player]);
      r.Energy(player, s) = NetWireByte(g.Energy[side][player]);
      r.EjectedInGame(player, s) = NetWireByte(ps.EjectedInGame[side][player]);
      r.PlayerInactive(player, s) = NetWireByte(p.teamSlots.PlayerInactive[side][base::Ix(player)]);
      r.InjuredInGame(player, s) = NetWireByte(ps.InjuredInGame[side][player]);
    }
    r.BiggestLead[s] = NetWireByte(ps.LargestLead[side]);
    r.FastbreakPoints[s] = NetWireByte(b.FastbreakPoints[side]);
    r.TeamFouls[s] = NetWireByte(ps.PersonalFouls[side][0]);
    r.TimeoutsLeft[s] = NetWireByte(g.TimeoutsLeft[side]);
    r.Score[s] = NetWireByte(g.Score[side]);
    for (int period = 1; period <= 10; ++period) {
      r.PeriodScores(s, period) = NetWireByte(g.PeriodScores[side][base::Ix(period)]);
    }
    for (int k = 1; k <= 5; ++k) r.StartingLineup(k, s) = NetWireByte(p.session.flow.StartingLineup[side][k]);
  }
  r.OffenseSide = NetWireByte(SideNumber(g.OffenseSide));
  r.DefenseSide = NetWireByte(SideNumber(g.DefenseSide));
  r.GameClock = NetWireInteger(g.GameClock);
  r.ShotClock = NetWireInteger(g.ShotClock);
  r.Period = NetWireByte(g.Period);
  r.LeadChanges = NetWireByte(b.LeadChanges);
  r.TimesTied = NetWireByte(b.TimesTied);
  // This program keeps no stopped-clock flag of its own: the byte travels as 0.
  r.ZoomFlag = g.ComputerPlaysUntil != StopPoint::None ? 1 : 0;
  const GameLog& log = p.session.log;
  r.EventLogCount = NetWireInteger(log.EventLogCount);
  r.Event = log.EventLog[base::Ix(log.EventLogCount)];
  r.ScoringPlayCount = NetWireByte(log.ScoringPlayCount);
  r.ScoringPlay = log.ScoringPlays[base::Ix(log.ScoringPlayCount)];
  return NetSlotPayload(r, kUpdateSlot);
}

}  // namespace ZQINTSENDDATA

namespace ZQINTGETDATA {

bool ReceiveUpdate(Program& p, std::string_view payload) {
  NetUpdateRecord r;
  if (!NetReadRecord(payload, kUpdateSlot, r)) return false;
  if (!NetIsGameSide(r.OffenseSide) || !NetIsGameSide(r.DefenseSide) || r.OffenseSide == r.DefenseSide ||
      !NetWithin(r.EventLogCount, 0, GameLog::kEventLogEntries) ||
      !NetWithin(r.ScoringPlayCount, 0, GameLog::kScoringPlays) || !IsScoringPlay(r.ScoringPlay)) {
    return false;
  }
  for (int s = 1; s <= 2; ++s) {
    for (int k = 1; k <= 5; ++k) {
      if (!NetIsPlace(r.StartingLineup(k, s))) return false;
    }
  }

  const auto tables = LineTables(r);
  for (Side side : kSides) {
    const int s = SideNumber(side);  // the record's index of the side
    for (int player = 1; player <= 30; ++player) {
      PlayerRecord& pr = p.teamSlots.Player(side, player);
      std::array<int, 13> counts{};
      for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = (*tables[i])(player, s);
      SetGameLineCounts(pr.Stats[kGameSet], counts);
      ForEachShotKind(pr, [&](int kind, auto& counter) { counter[kGameSet] = r.ShotKinds(player, s, kind); });
      p.teamSlots.PlayerInactive[side][base::Ix(player)] = r.PlayerInactive(player, s);
    }
  }
  ZQGAMECALLS::ApplyPeerUpdate(p, r);
  p.session.screen.ZOOMLabel.Visible = r.ZoomFlag == 1;
  GameLog& log = p.session.log;
  log.EventLogCount = r.EventLogCount;
  log.EventLog[base::Ix(log.EventLogCount)] = r.Event;
  log.ScoringPlayCount = r.ScoringPlayCount;
  log.ScoringPlays[base::Ix(log.ScoringPlayCount)] = r.ScoringPlay;
  ZQGAMECALLS::SetGameUnderway(p, true);
  return true;
}

}  // namespace ZQINTGETDATA
