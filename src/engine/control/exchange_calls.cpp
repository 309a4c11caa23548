#include "engine/control/exchange_calls.h"

#include <optional>

#include "base/index.h"
#include "program/program.h"
#include "storage/records/box_record.h"
#include "storage/records/net_game_data_record.h"
#include "storage/records/net_records.h"

namespace ZQGAMECALLS {

using base::Ix;

namespace {

// The side a record's side number names: the messages are checked before they are applied, so the
// number is 1 or 2.
Side RecordSide(int number) { return SideFromNumber(number).value_or(Side::Visitor); }

}  // namespace

void SetGameOver(Program& p, bool over) { p.session.game.GameOver = over; }

void ForgetInternetSides(Program& p) {
  FlowState& f = p.session.flow;
  f.NetOpponentSide = std::nullopt;
  f.NetLocalSide = std::nullopt;
  f.NetHostTeam = std::nullopt;
  f.ScheduledGame = 0;
}

void SetUseRotationGrid(Program& p, Side side, int on) { p.session.lineups.UseRotationGrid[side] = on; }

void TakeImportedGameFigures(Program& p, const BoxScoreRecord& box) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  for (Side side : kSides) {
    const int s = SideNumber(side);
    g.Score[side] = box.FinalScore[s];
    f.HalftimeScore[side] = box.HalftimeScores[s];
    g.PeriodScores[side].fill(0);
    for (int period = 1; period <= 10; ++period)
      g.PeriodScores[side][Ix(period)] = box.PeriodScoreTable(period, s);
    for (int place = 1; place <= 30; ++place) g.PlayingTime[side][Ix(place)] = box.PlayingTime(place, s);
  }
  for (auto* table : {&f.BestQuarterStats, &f.BestHalfStats})
    for (auto& stat : *table) stat = {};
}

void ApplyPeerStrategy(Program& p, Side side, Side own, const ZQINTERNET::NetStrategyRecord& r) {
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  LineupState& l = p.session.lineups;
  g.DefenseHelp[side] = r.DefenseHelp;
  f.DefenseHelpCopy[side] = r.DefenseHelp;
  g.DefenseType[side] = r.DefenseType;
  p.session.offenseSet.InsideOffense[side] = r.InsideOffense;
  p.session.coach.CrashBoardsOffense[side] = r.CrashBoardsOffense;
  p.session.coach.CrashBoardsDefense[side] = r.CrashBoardsDefense;
  g.DefensePressure[side] = r.DefensePressure;
  g.Pace[side] = r.Pace;
  l.AutoSubFoulTrouble[side] = r.AutoSubFoulTrouble;
  l.AutoSubTired[side] = r.AutoSubTired;
  l.UseRotationGrid[side] = r.UseRotationGrid;
  ps.QuickFoul[side] = r.QuickFoul;
  ps.StealFoul[side] = r.StealFoul;
  ps.LastShot[side] = r.LastShot;
  ps.QuickShot[side] = r.QuickShot;
  ps.NoFouls[side] = r.NoFouls;
  f.TimeoutAfterOppPossession[side] = r.TimeoutAfterOppPossession;
  f.TimeoutAfterScore[side] = r.TimeoutAfterScore;
  for (int k = 1; k <= 5; ++k) g.DefenseMatchups[side][Ix(k)] = r.DefenseMatchups[k];
  const Side o = own;
  for (int player = 1; player <= 30; ++player) {
    const std::size_t i = Ix(player);
    f.OffenseUsage[side][i] = r.OffenseUsage[player];
    ps.ShooterSafe[side][i] = r.ShooterSafe[player];
    f.CoverageInsideCopy[o][i] = ps.CoverageInside[o][i] = r.CoverageInside[player];
    f.CoverageOutsideCopy[o][i] = ps.CoverageOutside[o][i] = r.CoverageOutside[player];
    f.CoverageThreeCopy[o][i] = ps.CoverageThree[o][i] = r.CoverageThree[player];
    f.DoubleTeamInsideCopy[o][i] = ps.DoubleTeamInside[o][i] = r.DoubleTeamInside[player];
    f.DoubleTeamOutsideCopy[o][i] = ps.DoubleTeamOutside[o][i] = r.DoubleTeamOutside[player];
    f.DoubleTeamThreeCopy[o][i] = ps.DoubleTeamThree[o][i] = r.DoubleTeamThree[player];
  }
}

void ApplyPeerUpdate(Program& p, const ZQINTERNET::NetUpdateRecord& r) {
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  BookingState& b = p.session.booking;
  for (Side s : kSides) {
    const int n = SideNumber(s);  // the record's index
    for (int player = 1; player <= 30; ++player) {
      ps.InjuredInGame[s][Ix(player)] = r.InjuredInGame(player, n);
      g.Energy[s][Ix(player)] = r.Energy(player, n);
      g.PlayingTime[s][Ix(player)] = r.PlayingTime(player, n);
      ps.EjectedInGame[s][Ix(player)] = r.EjectedInGame(player, n);
    }
    b.FastbreakPoints[s] = r.FastbreakPoints[n];
    ps.LargestLead[s] = r.BiggestLead[n];
    g.TimeoutsLeft[s] = r.TimeoutsLeft[n];
    ps.PersonalFouls[s][0] = r.TeamFouls[n];
    g.Score[s] = r.Score[n];
    for (int period = 1; period <= 10; ++period) g.PeriodScores[s][Ix(period)] = r.PeriodScores(n, period);
    for (int k = 1; k <= 5; ++k) p.session.flow.StartingLineup[s][Ix(k)] = r.StartingLineup(k, n);
  }
  g.OffenseSide = RecordSide(r.OffenseSide);
  g.DefenseSide = RecordSide(r.DefenseSide);
  b.LeadChanges = r.LeadChanges;
  b.TimesTied = r.TimesTied;
  g.GameClock = r.GameClock;
  g.ShotClock = r.ShotClock;
  g.Period = r.Period;
}

void ApplyPeerPlayCall(Program& p, Side opponent, std::optional<OffenseCall> call,
                       const ZQINTERNET::NetPlayCallRecord& r, TimeoutFocusKind focus, bool lateInGame) {
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  const Side o = opponent;
  if (call) g.OffenseCall = *call;
  g.BallHandler = r.BallHandler;
  ps.UsePlayNow = r.PlayRoutineFlag;
  ps.QuickShot[o] = r.QuickShot;
  if (lateInGame) {
    if (g.Situation == Situation::DefenseCall) {
      ps.QuickFoul[o] = r.QuickFoul;
      ps.StealFoul[o] = r.StealFoul;
      p.session.flow.TimeoutAfterOppPossession[o] = r.TimeoutAfterOppPossession;
    }
    if (g.Situation == Situation::Offense) p.session.flow.TimeoutAfterScore[o] = r.TimeoutAfterScore;
  }
  if (g.OffenseSide == opponent) ps.ForceFreeThrowMiss = r.IntentionalMissFt == 1;
  ps.TimeoutFocus[o] = focus;
}

void ApplyPeerPlayBox(Program& p, const ZQINTERNET::NetPlayBoxRecord& r, Situation situation, StopPoint until,
                      bool jumpers, const std::array<int, 6>& places) {
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  g.OffenseSide = RecordSide(r.OffenseSide);
  g.DefenseSide = RecordSide(r.DefenseSide);
  g.ShotClock = r.ShotClock;
  g.GameClock = r.GameClock;
  g.DecidingSide = RecordSide(r.DecidingSide);
  g.Situation = situation;
  g.BallHandler = r.BallHandler;
  g.TimeoutCalled = r.TimeoutCalled;
  ps.ReboundState = r.ReboundState;
  g.NextPeriodDefenseSide = SideFromNumber(r.NextPeriodDefenseSide);
  if (jumpers) {
    for (Side s : kSides) f.JumpBallPlayer[s] = r.JumpBallPlayer[SideNumber(s)];
  }
  p.session.booking.BackcourtStart = r.BackcourtStart;
  ps.InboundSpot = r.InboundSpot;
  ps.InbounderSlot = r.InbounderSlot;
  ps.InboundReceiverSlot = r.InboundReceiverSlot;
  const Side o = g.OffenseSide;
  for (int k = 1; k <= 5; ++k) {
    g.CourtSpot[o][Ix(places[Ix(k)])] = r.CourtSpot[k];
    p.session.offenseSet.SlotColumn[Ix(k)] = r.SlotGridColumn[k];
    p.session.offenseSet.SlotRow[Ix(k)] = r.SlotGridRow[k];
  }
  for (int player = 1; player <= 30; ++player) {
    p.session.coach.FastbreakOffense[o][Ix(player)] = r.FastbreakOffense[player];
    p.session.coach.FastbreakDefense[g.DefenseSide][Ix(player)] = r.FastbreakDefense[player];
  }
  ps.FastbreakAttackers = r.FastbreakAttackers;
  for (int k = 1; k <= 5; ++k) {
    g.ShotOption[o][Ix(places[Ix(k)])] = r.ShotOption[k];
    p.session.coach.ActiveMatchups[o][Ix(k)] = r.ActiveMatchups[k];
    ps.SlotOpenStatus[Ix(k)] = r.SlotOpenStatus[k];
  }
  g.ComputerPlaysUntil = until;
}

void ApplyPeerPlay(Program& p, const ZQINTERNET::NetPlayByPlayRecord& r, Situation situation, bool blocked,
                   bool lastShotBlocked, PlayResult result) {
  BookingState& b = p.session.booking;
  PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  GameState& g = p.session.game;
  ps.PlayEventTitle = r.PlayEventTitle.rtrimmed();
  ps.InboundSpot = r.InboundSpot;
  ps.InbounderSlot = r.InbounderSlot;
  ps.InboundReceiverSlot = r.InboundReceiverSlot;
  b.BackcourtStart = r.BackcourtStart;
  b.PlaySituation = situation;
  b.PlayBallHandlerSlot = r.PlayBallHandlerSlot;
  b.MilestonePlayer = r.MilestonePlayer;
  b.MilestoneSide = SideFromNumber(r.MilestoneSide);  // the message was checked to hold 0..2
  b.MilestoneLine = r.MilestoneLine.trimmed();
  ps.ShotBlocked = blocked;
  b.PlayOffenseSide = RecordSide(r.PlayOffenseSide);
  b.PlayDefenseSide = RecordSide(r.PlayDefenseSide);
  b.DunkShot = r.DunkFlag != 0;
  p.session.lineups.SubstitutionCallText = r.SubstitutionCallText.trimmed();
  g.PlayResult = result;
  f.TipWinnerSide = SideFromNumber(r.TipWinnerSide);
  f.TipDeflectSlot = r.TipOffFlag;
  f.TipDeflectSide = SideFromNumber(r.TipSide);
  f.TipReceiverSlot = r.TipDirection;
  for (Side s : kSides) f.JumpBallPlayer[s] = r.JumpBallPlayer[SideNumber(s)];
  p.session.coach.ReboundAnimationCode = r.ReboundKind;
  b.HelpDefenderSlot = r.HelpDefenderSlot;
  for (int k = 1; k <= 5; ++k)
    g.CourtSpot[g.OffenseSide][Ix(g.OnCourt[g.OffenseSide][Ix(k)])] = r.CourtSpot[k];
  f.TimeoutSide = SideFromNumber(r.TimeoutSide).value_or(Side::Visitor);
  b.LastShotBlocked = lastShotBlocked;
  ps.EjectedPlayer = r.IncidentPlayer;
  ps.EjectedSide = SideFromNumber(r.IncidentSide);
  p.session.coach.TeamRebound = r.ReboundFlag;
  p.session.coach.AssisterSlot = r.PassFromSlot;
  p.session.coach.ShotBlockerSlot = r.BlockKind;
  for (int k = 1; k <= 5; ++k) {
    p.session.offenseSet.SlotColumn[Ix(k)] = r.SlotGridColumn[k];
    p.session.offenseSet.SlotRow[Ix(k)] = r.SlotGridRow[k];
  }
  b.FreeThrowMarkerSlot = r.FullCourtMarkerIndex;
  for (int player = 1; player <= 30; ++player)
    ps.FastbreakSpot[b.PlayOffenseSide][Ix(player)] = r.FullCourtPlayerSpot[player];
}

void ApplyPeerGameStart(Program& p, const ZQINTSENDDATA::NetGameDataRecord& r, Situation situation) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  f.NetOpponentSide = SideFromNumber(r.OpponentSide);
  f.NetHostTeam = f.NetOpponentSide;
  f.NetLocalSide = SideFromNumber(r.LocalSide);
  g.CurrentMonthOrder = r.MonthOrder;
  g.CurrentMonth = r.Month;
  g.CurrentDay = r.Day;
  g.CurrentYear = r.Year;
  // Both sides are coached by a user: this computer's side here, the other side at the host.
  g.Controllers = {Controller::Human, Controller::Human};
  g.DecidingSide = RecordSide(r.DecidingSide);
  g.Situation = situation;
  g.Period = r.Period;
  g.GameClock = r.GameClock;
  g.ShotClock = r.ShotClock;
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) {
      // A byte per court slot and side, slot k of side s at k + 6 s.
      const int i = slot + 6 * SideNumber(side);
      g.DefenseMatchups[side][Ix(slot)] = r.DefenseMatchups[i];
      f.StartingLineup[side][Ix(slot)] = r.StartingLineup[i];
      g.OnCourt[side][Ix(slot)] = r.OnCourt[i];
    }
    g.TimeoutsLeft[side] = r.TimeoutsLeft[SideNumber(side)];
  }
}

void SetInternetSides(Program& p, Side opponent, Side local, Side host) {
  FlowState& f = p.session.flow;
  f.NetOpponentSide = opponent;
  f.NetLocalSide = local;
  f.NetHostTeam = host;
}

void ClearInternetSidesChosen(Program& p) {
  p.session.flow.NetLocalSide = std::nullopt;
  p.session.flow.NetOpponentSide = std::nullopt;
}

}  // namespace ZQGAMECALLS
