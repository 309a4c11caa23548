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

// Values from the file index the game's tables: a side outside 1..2, a roster place outside 0..30 or a
// court slot outside 0..5 becomes 0 (nobody).
int BoxPlace(int v) { return v >= 0 && v <= 30 ? v : 0; }
int BoxSlot(int v) { return v >= 0 && v <= 5 ? v : 0; }
int BoxSide(int v) { return v == 1 || v == 2 ? v : 0; }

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
  g.NextPeriodDefenseSide = BoxSide(box.NextDefenseSide);
  g.CurrentMonth = box.GameMonth;
  g.CurrentMonthOrder = box.GameMonthOrder;
  b.TimesTied = box.TiesCount;
  g.CurrentDay = box.GameDay;
  g.CurrentYear = box.GameYear;
  if (g.CurrentMonthOrder > 4 && g.CurrentYear == p.league.Teams.at(1).SeasonYear) ++g.CurrentYear;
  b.RunSide = static_cast<std::int16_t>(BoxSide(box.RunSide));
  b.RunPoints = box.RunPoints;
  for (int side = 1; side <= 2; ++side) {
    const std::size_t s = Ix(side);
    f.JumpBallPlayer[s] = BoxPlace(box.JumpBallPlayers[side]);
    ps.PersonalFouls[s][0] = box.TeamFoulCounts[side];
    p.session.lineups.AutoSubFoulTrouble[s] = box.AutoSubFoulFlags[side];
    p.session.lineups.AutoSubTired[s] = box.AutoSubTiredFlags[side];
    p.session.lineups.UseRotationGrid[s] = box.RotationFlags[side];
  }
  f.TipWinnerSide = BoxSide(box.TipWinner);
  g.Period = std::min<std::int16_t>(box.Period, GameState::kPeriods - 1);  // periods 1..10
  g.GameClock = box.GameClock;
  g.ShotClock = box.ShotClock;
  // A text that names no situation (a damaged file) leaves the game in none: the loop then waits.
  g.Situation = SituationFromCode(box.Situation.rtrimmed()).value_or(Situation::None);
  p.session.flags.GameType = GameTypeFromCode(box.GameType.bytes[0]);
  g.OffenseSide = box.OffenseSide == 2 ? 2 : 1;
  g.DefenseSide = Opposite(g.OffenseSide);
  g.DecidingSide = box.DecidingSide == 2 ? 2 : 1;
  g.BallHandler = BoxPlace(box.BallHandler);
  // A code the program does not know is read as no result.
  g.PlayResult = PlayResultFromCode(box.PlayResult.rtrimmed()).value_or(PlayResult::None);
  ps.LastPlayResult = PlayResultFromCode(box.LastPlayResult.rtrimmed()).value_or(PlayResult::None);
  b.LeadChanges = box.LeadChangesCount;
  for (int side = 1; side <= 2; ++side) {
    const std::size_t s = Ix(side);
    g.TimeoutsLeft[s] = box.TimeoutsLeft[side];
    b.FastbreakPoints[s] = box.FastbreakPointsBySide[side];
    ps.LargestLead[s] = box.BiggestLeads[side];
    b.TeamTurnovers[s] = box.TurnoverMarker == kBoxMarker ? box.TeamTurnoverCounts[side] : 0;
    for (int player = 1; player <= 30; ++player)
      ps.InjuredInGame[s][Ix(player)] = box.InjuredFlags(player, side);
  }
  for (int slot = 1; slot <= 5; ++slot) {
    p.session.coach.ActiveMatchups[Ix(g.DefenseSide)][Ix(slot)] = BoxSlot(box.ActiveMatchupSlots[slot]);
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
  for (int side = 1; side <= 2; ++side) {
    const std::size_t s = Ix(side);
    f.HalftimeScore[s] = box.HalftimeScores[side];
    b.TeamRebounds[side] = box.TeamReboundCounts[side];
    g.Score[s] = box.FinalScore[side];
    for (int slot = 1; slot <= 5; ++slot) {
      const int player = BoxPlace(box.OnCourt(slot, side));
      g.OnCourt[s][Ix(slot)] = player;
      if (side == g.OffenseSide) {
        g.CourtSpot[s][Ix(player)] = 0;
        if (player > 0) g.CourtSpot[s][Ix(player)] = box.CourtSpots[slot];
      }
      f.StartingLineup[s][Ix(slot)] = BoxPlace(box.StartingLineup(slot, side));
    }
    for (int period = 1; period <= 10; ++period)
      g.PeriodScores[s][Ix(period)] = box.PeriodScoreTable(period, side);
    for (int player = 1; player <= 30; ++player) {
      const std::size_t pl = Ix(player);
      g.PlayingTime[s][pl] = box.PlayingTime(player, side);
      f.StintCourtTime[s][pl] = box.StintCourtTime(player, side);
      f.StintBenchTime[s][pl] = box.StintBenchTime(player, side);
      ps.EjectedInGame[s][pl] = box.EjectedFlags(player, side);
    }
  }
}

void SetOnCourtFigures(Program& p, const BoxScoreRecord& box, int side, int player) {
  const std::size_t s = Ix(side);
  const std::size_t pl = Ix(player);
  BookingState& b = p.session.booking;
  b.GamePlusMinus[s][pl] = box.PlusMinusValues(player, side);
  b.GameOnCourtAssisted[s][pl] = box.OnCourtAssistCounts(player, side);
  b.GameOnCourtOpponentFGA[s][pl] = box.OnCourtOppShotCounts(player, side);
  b.GameOnCourtFGA[s][pl] = box.OnCourtShotCounts(player, side);
  b.GameOnCourtOpponentMisses[s][pl] = box.OnCourtOppMissCounts(player, side);
  b.GameOnCourtMisses[s][pl] = box.OnCourtMissCounts(player, side);
}

}  // namespace setup
