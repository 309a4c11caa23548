#include "engine/setup/box_game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/index.h"
#include "program/program.h"
#include "storage/records/box_record.h"

namespace setup {

using base::Ix;

namespace {

// Values from the file index the game's tables: a roster place outside 0..30 or a court slot outside
// 0..5 becomes 0 (nobody).
int BoxPlace(int v) { return v >= 0 && v <= 30 ? v : 0; }
int BoxSlot(int v) { return v >= 0 && v <= 5 ? v : 0; }

}  // namespace

void RestoreGameFromBox(Program& p, const BoxScoreRecord& box) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  BookingState& b = p.session.booking;
  PossessionState& ps = p.session.possession;

  ps.NeutralCourt = box.StateMarker == kBoxMarker && box.NeutralFlag == 1;
  ps.InboundSpot = box.InboundSpot <= 4 ? box.InboundSpot : 0;
  b.BackcourtStart = box.BackcourtStart;
  ps.TechnicalNotes = box.TechnicalText.rtrimmed();
  g.NextPeriodDefenseSide = SideFromNumber(box.NextDefenseSide);
  g.CurrentMonth = box.GameMonth;
  g.CurrentMonthOrder = box.GameMonthOrder;
  b.TimesTied = box.TiesCount;
  g.CurrentDay = box.GameDay;
  g.CurrentYear = box.GameYear;
  if (g.CurrentMonthOrder > 4 && g.CurrentYear == p.league.Teams.at(1).SeasonYear) ++g.CurrentYear;
  b.RunSide = SideFromNumber(box.RunSide);
  b.RunPoints = box.RunPoints;
  for (Side side : kSides) {
    const int n = SideNumber(side);  // the record's index
    f.JumpBallPlayer[side] = BoxPlace(box.JumpBallPlayers[n]);
    ps.PersonalFouls[side][0] = box.TeamFoulCounts[n];
    p.session.lineups.AutoSubFoulTrouble[side] = box.AutoSubFoulFlags[n];
    p.session.lineups.AutoSubTired[side] = box.AutoSubTiredFlags[n];
    p.session.lineups.UseRotationGrid[side] = box.RotationFlags[n];
  }
  f.TipWinnerSide = SideFromNumber(box.TipWinner);
  g.Period = std::min<std::int16_t>(box.Period, GameState::kStoredPeriods - 1);  // periods 1..10
  g.GameClock = box.GameClock;
  g.ShotClock = box.ShotClock;
  // A text that names no situation (a damaged file) leaves the game in none: the loop then waits.
  g.Situation = SituationFromCode(box.Situation.rtrimmed()).value_or(Situation::None);
  p.session.flags.GameType = GameTypeFromCode(box.GameType.bytes[0]);
  g.OffenseSide = box.OffenseSide == 2 ? Side::Home : Side::Visitor;
  g.DefenseSide = Opposite(g.OffenseSide);
  g.DecidingSide = box.DecidingSide == 2 ? Side::Home : Side::Visitor;
  g.BallHandler = BoxPlace(box.BallHandler);
  // A code the program does not know is read as no result.
  g.PlayResult = PlayResultFromCode(box.PlayResult.rtrimmed()).value_or(PlayResult::None);
  ps.LastPlayResult = PlayResultFromCode(box.LastPlayResult.rtrimmed()).value_or(PlayResult::None);
  b.LeadChanges = box.LeadChangesCount;
  for (Side side : kSides) {
    const int n = SideNumber(side);
    g.TimeoutsLeft[side] = box.TimeoutsLeft[n];
    b.FastbreakPoints[side] = box.FastbreakPointsBySide[n];
    ps.LargestLead[side] = box.BiggestLeads[n];
    b.TeamTurnovers[side] = box.TurnoverMarker == kBoxMarker ? box.TeamTurnoverCounts[n] : 0;
    for (int player = 1; player <= 30; ++player)
      ps.InjuredInGame[side][Ix(player)] = box.InjuredFlags(player, n);
  }
  for (int slot = 1; slot <= 5; ++slot) {
    p.session.coach.ActiveMatchups[g.DefenseSide][Ix(slot)] = BoxSlot(box.ActiveMatchupSlots[slot]);
    ps.SlotCoverDefender[slot] = box.CoverDefenders[slot];
    ps.SlotCoverStatus[slot] = box.CoverStatusCodes[slot];
  }
  // The schedule entry and the playoff series (the bracket is not restored).
  g.CurrentGame = 0;
  if (box.ScheduledFlag.trimmed() == "Y") {
    f.ScheduledGame = 1;
    g.CurrentGame = box.GameNumber;
  }
  p.session.flags.PlayoffMode = box.PlayoffFlag.trimmed() == "Y";
  g.PlayoffSeries = p.session.flags.PlayoffMode ? box.SeriesIndex : 0;
  g.PlayoffRound = p.session.flags.PlayoffMode ? box.PlayoffRoundNumber : 0;
  g.SeriesGameNumber = p.session.flags.PlayoffMode ? box.SeriesGame : 0;
  for (Side side : kSides) {
    const int n = SideNumber(side);
    f.HalftimeScore[side] = box.HalftimeScores[n];
    b.TeamRebounds[side] = box.TeamReboundCounts[n];
    g.Score[side] = box.FinalScore[n];
    for (int slot = 1; slot <= 5; ++slot) {
      const int player = BoxPlace(box.OnCourt(slot, n));
      g.OnCourt[side][Ix(slot)] = player;
      if (side == g.OffenseSide) {
        g.CourtSpot[side][Ix(player)] = 0;
        if (player > 0) g.CourtSpot[side][Ix(player)] = box.CourtSpots[slot];
      }
      f.StartingLineup[side][Ix(slot)] = BoxPlace(box.StartingLineup(slot, n));
    }
    for (int period = 1; period <= 10; ++period)
      g.PeriodScores[side][Ix(period)] = box.PeriodScoreTable(period, n);
    ps.TeamTechnicals[side] = box.TeamTechnicalCounts[n];
    for (int player = 1; player <= 30; ++player) {
      const std::size_t pl = Ix(player);
      g.PlayingTime[side][pl] = box.PlayingTime(player, n);
      f.StintCourtTime[side][pl] = box.StintCourtTime(player, n);
      f.StintBenchTime[side][pl] = box.StintBenchTime(player, n);
      ps.EjectedInGame[side][pl] = box.EjectedFlags(player, n);
    }
  }
}

void SetOnCourtFigures(Program& p, const BoxScoreRecord& box, Side side, int player) {
  const int n = SideNumber(side);  // the record's index
  const std::size_t pl = Ix(player);
  BookingState& b = p.session.booking;
  b.GamePlusMinus[side][pl] = box.PlusMinusValues(player, n);
  b.GameOnCourtAssisted[side][pl] = box.OnCourtAssistCounts(player, n);
  b.GameOnCourtOpponentFGA[side][pl] = box.OnCourtOppShotCounts(player, n);
  b.GameOnCourtFGA[side][pl] = box.OnCourtShotCounts(player, n);
  b.GameOnCourtOpponentMisses[side][pl] = box.OnCourtOppMissCounts(player, n);
  b.GameOnCourtMisses[side][pl] = box.OnCourtMissCounts(player, n);
}

}  // namespace setup
