// The box load: a box file read back into the box record and, by mode, into the game state.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/paths.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/program.h"

namespace ZQBOXTOOLS {

using postgame::Ix;

namespace {

// Values from the file index the game's tables: a side outside 1..2, a roster place outside 0..30, a
// court slot outside 0..5 or a team number outside the team table becomes 0 (nobody, no team).
int Place(int v) { return v >= 0 && v <= 30 ? v : 0; }
int Slot(int v) { return v >= 0 && v <= 5 ? v : 0; }
int Team(int v) { return v >= 0 && v < kTeamNumbers ? v : 0; }
int Side(int v) { return v == 1 || v == 2 ? v : 0; }

BoxScoreRecord ReadBoxFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kBoxRecordLength);
  std::istreambuf_iterator<char> it(in), end;
  for (; it != end && bytes.size() < kBoxRecordLength; ++it) bytes.push_back(static_cast<std::uint8_t>(*it));
  BoxScoreRecord box = DecodeBoxRecord(bytes);
  // Counts that readers use as table bounds are kept within their tables.
  box.TextLineCount = std::min<std::uint8_t>(box.TextLineCount, kBoxTextLines);
  box.ScoringPlayTotal = std::clamp<std::int16_t>(box.ScoringPlayTotal, 0, kBoxScoringPlays);
  return box;
}

}  // namespace

bool LoadBoxScore(Program& p) {
  GameState& g = p.game;
  FlowState& f = p.flow;
  BookingState& b = p.booking;
  PossessionState& ps = p.possession;
  TeamSlots& slots = p.teamSlots;

  // 1. The record. A missing file is reported and shows nothing.
  const std::string path = postgame::LeagueFile(p, ps.BoxFileName);
  if (!base::PathExists(path)) {
    p.prompts->Message("The box score file " + ps.BoxFileName + " was not found.", "Box Score");
    return false;
  }
  p.box.BoxScores = ReadBoxFile(path);
  const BoxScoreRecord& box = p.box.BoxScores;

  // 2. The scoring plays: for a game viewed after it was played, and for a resumed game.
  if (box.ScoringMarker == kBoxMarker && (!p.gameFlags.GameInProgress || p.box.ResumedGame)) {
    p.gameLog.ScoringPlayCount = box.ScoringPlayTotal;
    for (int j = 1; j <= box.ScoringPlayTotal; ++j) p.gameLog.ScoringPlays[Ix(j)] = box.ScoringPlayList[j];
  } else {
    p.gameLog.ScoringPlayCount = 0;
  }
  // 3.
  if (p.box.KeepGameState || p.box.BoxStatsOnly) return true;

  // 4 to 9.
  ps.NeutralCourt = box.StateMarker == kBoxMarker && box.NeutralFlag == 1;
  ps.InboundSpot = box.InboundSpot <= 4 ? box.InboundSpot : 0;
  b.BackcourtStart = box.BackcourtStart;
  p.sideFiles.TickerCounter = box.TickerNumber;
  p.gameNotes.InjuryNotes = box.InjuryText.rtrimmed();
  ps.TechnicalNotes = box.TechnicalText.rtrimmed();
  p.narration.EjectionNotes = box.EjectionText.rtrimmed();
  p.narration.FlagrantNotes = box.FlagrantText.rtrimmed();
  g.NextPeriodDefenseSide = Side(box.NextDefenseSide);
  g.CurrentMonth = box.GameMonth;
  g.CurrentMonthOrder = box.GameMonthOrder;
  b.TimesTied = box.TiesCount;
  g.CurrentDay = box.GameDay;
  g.CurrentYear = box.GameYear;
  if (g.CurrentMonthOrder > 4 && g.CurrentYear == p.league.Teams.at(1).SeasonYear) ++g.CurrentYear;
  b.RunSide = static_cast<std::int16_t>(Side(box.RunSide));
  b.RunPoints = box.RunPoints;
  for (int side = 1; side <= 2; ++side) {
    const std::size_t s = Ix(side);
    f.JumpBallPlayer[s] = Place(box.JumpBallPlayers[side]);
    ps.PersonalFouls[s][0] = box.TeamFoulCounts[side];
    p.lineups.AutoSubFoulTrouble[s] = box.AutoSubFoulFlags[side];
    p.lineups.AutoSubTired[s] = box.AutoSubTiredFlags[side];
    p.lineups.UseRotationGrid[s] = box.RotationFlags[side];
  }
  // 10, 11.
  f.TipWinnerSide = Side(box.TipWinner);
  g.Period = std::min<std::int16_t>(box.Period, GameState::kPeriods - 1);  // periods 1..10
  g.GameClock = box.GameClock;
  g.ShotClock = box.ShotClock;
  g.Situation = box.Situation.rtrimmed();
  p.gameFlags.GameType = box.GameType.trimmed();
  g.OffenseSide = box.OffenseSide == 2 ? 2 : 1;
  g.DefenseSide = g.OffenseSide == 1 ? 2 : 1;
  g.DecidingSide = box.DecidingSide == 2 ? 2 : 1;
  g.BallHandler = Place(box.BallHandler);
  g.PlayResult = box.PlayResult.rtrimmed();
  ps.LastPlayResult = box.LastPlayResult.rtrimmed();
  b.LeadChanges = box.LeadChangesCount;
  for (int side = 1; side <= 2; ++side) {
    const std::size_t s = Ix(side);
    g.TimeoutsLeft[s] = box.TimeoutsLeft[side];
    b.FastbreakPoints[s] = box.FastbreakPointsBySide[side];
    p.box.BenchPoints[s] = box.BenchPointsBySide[side];
    ps.LargestLead[s] = box.BiggestLeads[side];
    b.TeamTurnovers[s] = box.TurnoverMarker == kBoxMarker ? box.TeamTurnoverCounts[side] : 0;
    // 12.
    for (int player = 1; player <= 30; ++player)
      ps.InjuredInGame[s][Ix(player)] = box.InjuredFlags(player, side);
  }
  // 13.
  for (int slot = 1; slot <= 5; ++slot) {
    p.coach.ActiveMatchups[Ix(g.DefenseSide)][Ix(slot)] = Slot(box.ActiveMatchupSlots[slot]);
  }
  // 14, 15. The schedule entry and the playoff series (the bracket is not restored).
  g.CurrentGame = 0;
  if (box.ScheduledFlag.trimmed() == "Y") {
    f.ScheduledGame = 1;
    g.CurrentGame = box.GameNumber;
  }
  p.gameFlags.PlayoffMode = box.PlayoffFlag.trimmed() == "Y";
  g.PlayoffSeries = p.gameFlags.PlayoffMode ? box.SeriesIndex : 0;
  g.PlayoffRound = p.gameFlags.PlayoffMode ? box.PlayoffRoundNumber : 0;
  g.SeriesGameNumber = p.gameFlags.PlayoffMode ? box.SeriesGame : 0;
  // 16. Each side.
  for (int side = 1; side <= 2; ++side) {
    const std::size_t s = Ix(side);
    const int team = Team(box.OldTeamNumbers[side] != 0 ? box.OldTeamNumbers[side] : box.TeamNumbers[side]);
    f.HalftimeScore[s] = box.HalftimeScores[side];
    b.TeamRebounds[s - 1] = box.TeamReboundCounts[side];
    slots.SlotTeam[s] = static_cast<std::int16_t>(team);
    g.Score[s] = box.FinalScore[side];
    TeamRecord& club = p.league.Teams.at(Ix(team));
    club.Possessions[3] = box.PressCounterA[side];
    club.OpponentPossessions[3] = box.PressCounterB[side];
    for (int slot = 1; slot <= 5; ++slot) {
      const int player = Place(box.OnCourt(slot, side));
      g.OnCourt[s][Ix(slot)] = player;
      if (side == g.OffenseSide) {
        g.CourtSpot[s][Ix(player)] = 0;
        if (player > 0) g.CourtSpot[s][Ix(player)] = box.CourtSpots[slot];
      }
      f.StartingLineup[s][Ix(slot)] = Place(box.StartingLineup(slot, side));
    }
    for (int period = 1; period <= 10; ++period)
      g.PeriodScores[s][Ix(period)] = box.PeriodScoreTable(period, side);
    for (int player = 1; player <= 30; ++player) {
      const std::size_t pl = Ix(player);
      PlayerRecord& r = slots.Player(side, player);
      g.PlayingTime[s][pl] = box.PlayingTime(player, side);
      f.StintCourtTime[s][pl] = box.StintCourtTime(player, side);
      f.StintBenchTime[s][pl] = box.StintBenchTime(player, side);
      ps.EjectedInGame[s][pl] = box.EjectedFlags(player, side);
      r.InjuryReturnMonth = box.InjuryReturnMonth(player, side);
      r.InjuryReturnDay = box.InjuryReturnDay(player, side);
      slots.PlayerInactive[s][pl] = box.InactiveFlags(player, side);
      for (int period = 1; period <= 5; ++period) {
        r.PeriodPoints(period, kGameSet) = box.PlayerPeriodPoints(player, side, period);
      }
    }
  }
  // 17.
  if (p.box.ResumedGame) return true;

  // 18. The players' game figures. Viewing a box changes no season line in memory: the replay lines
  // and the season counters are left as they are.
  for (int side = 1; side <= 2; ++side) {
    const std::size_t s = Ix(side);
    for (int player = 1; player <= 30; ++player) {
      const std::size_t pl = Ix(player);
      PlayerRecord& r = slots.Player(side, player);
      r.OpponentFieldGoalsAttempted[kGameSet] = box.ShotsDefended(player, side);
      r.OpponentFieldGoalsMade[kGameSet] = box.ShotsAllowed(player, side);
      b.GamePlusMinus[s][pl] = box.PlusMinusValues(player, side);
      b.GameOnCourtAssisted[s][pl] = box.OnCourtAssistCounts(player, side);
      b.GameOnCourtOpponentFGA[s][pl] = box.OnCourtOppShotCounts(player, side);
      b.GameOnCourtFGA[s][pl] = box.OnCourtShotCounts(player, side);
      b.GameOnCourtOpponentMisses[s][pl] = box.OnCourtOppMissCounts(player, side);
      b.GameOnCourtMisses[s][pl] = box.OnCourtMissCounts(player, side);
    }
  }
  // 19. Time and points by court position.
  const bool positions = box.PositionDataMarker == kBoxMarker;
  for (int side = 1; side <= 2; ++side) {
    for (int player = 1; player <= 30; ++player) {
      for (int pos = 1; pos <= 5; ++pos) {
        f.PeriodPlayingTime[Ix(pos)][Ix(side)][Ix(player)] =
            positions ? box.PositionTime(player, side, pos) : 0;
        b.PointsByCourtSlot[Ix(pos)][Ix(side)][Ix(player)] =
            positions ? box.PositionPointsTable(player, side, pos) : 0;
      }
    }
  }
  return true;
}

}  // namespace ZQBOXTOOLS
