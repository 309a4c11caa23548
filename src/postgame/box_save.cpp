// The box save: the box record filled from the game state and the text box score, written to its file.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/paths.h"
#include "base/record_file.h"
#include "engine/control/display_calls.h"
#include "engine/setup/post_game.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/program.h"

namespace ZQBOXTOOLS {

using postgame::Ix;

namespace {

// Kept (a): a value beyond its field would stop the save with an overflow error, and the save runs at
// a game's end and before each play step, where that error would end the program; the value is kept
// at the field's limit instead.
std::uint8_t Byte(double v) { return numtext::ToByte(v); }
std::int16_t Int(double v) { return numtext::ToInt16(v); }

// The stored text lines of the box from the report file's bytes (Windows-1252): the first 64 lines and
// the last line as line 65, each line's bytes stored as they are, cut or padded with blanks (the bytes
// that setting the line read as text gives, since each byte converts to its own character and back).
// A report file under 100 bytes stores no text.
void StoreTextLineBytes(BoxScoreRecord& box, std::string_view raw) {
  int count = 0;
  postgame::ForEachTextLine(raw, [&](std::string_view line) {
    if (count < kBoxTextLines) ++count;
    FixedText<85>& field = box.TextLines[count];
    const std::size_t n = std::min(line.size(), sizeof field.bytes);
    std::memcpy(field.bytes, line.data(), n);
    std::memset(field.bytes + n, ' ', sizeof field.bytes - n);
  });
  box.TextLineCount = static_cast<std::uint8_t>(count);
}

// The same read from the report file. A missing one is created empty (under the journal of a booking
// that holds one); a missing or short one gives no lines.
void StoreTextLines(Program& p, BoxScoreRecord& box) {
  const std::string path = postgame::LeagueFile(p, reports::kReportFileName);
  if (!base::PathExists(path)) base::RecordFile(path, 1, p.journal.OpenJournal).write(1, "", 0);
  if (base::FileLength(path) < 100) return;
  StoreTextLineBytes(box, base::ReadWholeFile(path));
}

// The game line as the box stores it: the copied fields of the player's line, the bytes the box does
// not write left zero.
StatLine BoxGameLine(const StatLine& line) {
  StatLine stored{};
  std::memcpy(&stored, &line, offsetof(StatLine, DunksMarker));
  stored.Flagrant2Fouls = line.Flagrant2Fouls;
  return stored;
}

// SaveBoxScore, with the text lines from the report file's bytes when the caller holds them.
void FillAndWriteBox(Program& p, const std::string* reportBytes) {
  const GameState& g = p.session.game;
  const FlowState& f = p.session.flow;
  const BookingState& b = p.session.booking;
  const PossessionState& ps = p.session.possession;
  TeamSlots& slots = p.teamSlots;
  BoxScoreRecord& box = p.session.box.BoxScores;
  // Checked now, resolved by the record file when it is written.
  const std::string boxPath = postgame::LeagueFilePathOf(p, ps.BoxFileName);

  // 1. The calendar month of the game date.
  if (g.CurrentMonthOrder >= 5 && g.CurrentMonthOrder <= 12)
    ZQGAMECALLS::SetCurrentMonth(p, g.CurrentMonthOrder - 4);
  if (g.CurrentMonthOrder >= 1 && g.CurrentMonthOrder <= 4)
    ZQGAMECALLS::SetCurrentMonth(p, g.CurrentMonthOrder + 8);

  // The record is cleared first, so that no field of another game is carried over.
  box.clear();
  // 2. The text box score.
  if (reportBytes == nullptr) {
    StoreTextLines(p, box);
  } else if (reportBytes->size() >= 100) {
    StoreTextLineBytes(box, *reportBytes);
  }
  // 3 to 5.
  box.FormatVersion = kBoxFormatVersion;
  box.StateMarker = kBoxMarker;
  box.NeutralFlag = ps.NeutralCourt ? 1 : 0;
  box.InboundSpot = Byte(ps.InboundSpot);
  box.BackcourtStart = Byte(b.BackcourtStart);
  box.TickerNumber = Byte(p.sideFiles.TickerCounter);
  box.ScoringMarker = kBoxMarker;
  const int scoringPlays = std::clamp(p.session.log.ScoringPlayCount, 0, kBoxScoringPlays);
  box.ScoringPlayTotal = static_cast<std::int16_t>(scoringPlays);
  for (Side side : kSides) {
    box.TeamAbbreviations[SideNumber(side)] = p.league.Teams.at(Ix(slots.SlotTeam[side])).Abbreviation;
  }
  box.OvertimeFlag = g.Period > p.league.LeagueRules.PeriodsPerGame ? 1 : 0;
  // 6, 7.
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player)
      box.PlayerNames(player, SideNumber(side)) = slots.Player(side, player).ShortName;
  }
  for (int j = 1; j <= scoringPlays; ++j) box.ScoringPlayList[j] = p.session.log.ScoringPlays[Ix(j)];
  // 8. Time and points by court position.
  box.PositionDataMarker = kBoxMarker;
  setup::CapCourtSlotTimes(p, 32000);
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      for (int pos = 1; pos <= 5; ++pos) {
        const std::int32_t time = f.PeriodPlayingTime[Ix(pos)][side][Ix(player)];
        box.PositionTime(player, SideNumber(side), pos) = Int(time);
        box.PositionPointsTable(player, SideNumber(side), pos) =
            Byte(b.PointsByCourtSlot[Ix(pos)][side][Ix(player)]);
      }
    }
  }
  // 9 to 11.
  for (Side side : kSides) {
    box.TeamReboundCounts[SideNumber(side)] = Byte(b.TeamRebounds[side]);
    box.HalftimeScores[SideNumber(side)] = Byte(f.HalftimeScore[side]);
    box.ControllerCodes[Ix(SideNumber(side))] = g.Controllers[side] == Controller::None
                                                    ? std::string()
                                                    : std::string(1, ControllerCode(g.Controllers[side]));
    box.AutoSubFoulFlags[SideNumber(side)] = Byte(p.session.lineups.AutoSubFoulTrouble[side]);
    box.AutoSubTiredFlags[SideNumber(side)] = Byte(p.session.lineups.AutoSubTired[side]);
    box.RotationFlags[SideNumber(side)] = Byte(p.session.lineups.UseRotationGrid[side]);
    box.RecordText[SideNumber(side)] = g.SideRecordText[side];
    // The side totals as the post-game processing last summed them from the players who played, with
    // the side's turnovers.
    const PostgameState& t = p.session.postgame;
    const int sums[12] = {t.SideFGA[side],      t.SideFGM[side],     t.Side3PA[side],
                          t.Side3PM[side],      t.SideFTA[side],     t.SideFTM[side],
                          t.SideRebounds[side], t.SideAssists[side], b.SideTurnovers[side],
                          t.SideSteals[side],   t.SideBlocks[side],  t.SideFouls[side]};
    for (int k = 0; k <= 11; ++k) box.SideTotals[k][SideNumber(side)] = Byte(sums[k]);
  }
  box.TipWinner = Byte(SideNumberOrZero(f.TipWinnerSide));
  box.InjuryText = p.session.notes.InjuryNotes;
  box.TechnicalText = ps.TechnicalNotes;
  box.EjectionText = p.session.narration.EjectionNotes;
  box.FlagrantText = p.session.narration.FlagrantNotes;
  box.NextDefenseSide = Byte(SideNumberOrZero(g.NextPeriodDefenseSide));
  for (Side side : kSides) {
    box.JumpBallPlayers[SideNumber(side)] = Byte(f.JumpBallPlayer[side]);
    box.TeamFoulCounts[SideNumber(side)] = Byte(ps.PersonalFouls[side][0]);
    box.FastbreakPointsBySide[SideNumber(side)] = Byte(b.FastbreakPoints[side]);
    box.BenchPointsBySide[SideNumber(side)] = Byte(p.session.box.BenchPoints[side]);
    box.BiggestLeads[SideNumber(side)] = Byte(ps.LargestLead[side]);
    box.TeamTurnoverCounts[SideNumber(side)] = Byte(b.TeamTurnovers[side]);
  }
  box.RunSide = Byte(SideNumberOrZero(b.RunSide));
  box.RunPoints = Byte(b.RunPoints);
  box.Period = Byte(g.Period);
  box.GameClock = g.GameClock;
  box.ShotClock = Int(g.ShotClock);
  box.OffenseSide = Byte(SideNumber(g.OffenseSide));
  box.DefenseSide = Byte(SideNumber(g.DefenseSide));
  box.DecidingSide = Byte(SideNumberOrZero(g.DecidingSide));
  box.BallHandler = Byte(g.BallHandler);
  box.PlayResult = PlayResultText(g);
  box.LastPlayResult = PlayResultCode(ps.LastPlayResult);
  box.LeadChangesCount = Byte(b.LeadChanges);
  box.TurnoverMarker = kBoxMarker;
  // 12, 13.
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      box.InjuredFlags(player, SideNumber(side)) = Byte(ps.InjuredInGame[side][Ix(player)]);
      box.GamesOutCounts(player, SideNumber(side)) = slots.Player(side, player).SuspensionGames;
    }
  }
  box.GamesOutMarker = kBoxMarker;
  const Side defense = g.DefenseSide;
  for (int slot = 1; slot <= 5; ++slot) {
    box.ActiveMatchupSlots[slot] = Byte(p.session.coach.ActiveMatchups[defense][slot]);
    box.CoverDefenders[slot] = Byte(ps.SlotCoverDefender[slot]);
    box.CoverStatusCodes[slot] = Byte(ps.SlotCoverStatus[slot]);
  }
  // 14.
  for (Side side : kSides) {
    const TeamRecord& team = p.league.Teams.at(Ix(slots.SlotTeam[side]));
    box.PressCounterA[SideNumber(side)] = team.Possessions[3];
    box.PressCounterB[SideNumber(side)] = team.OpponentPossessions[3];
    box.TimeoutsLeft[SideNumber(side)] = Byte(g.TimeoutsLeft[side]);
    box.TeamNumbers[SideNumber(side)] = slots.SlotTeam[side];
    for (int slot = 1; slot <= 5; ++slot) {
      const int player = g.OnCourt[side][Ix(slot)];
      box.OnCourt(slot, SideNumber(side)) = Byte(player);
      if (side == g.OffenseSide) box.CourtSpots[slot] = player > 0 ? Int(g.CourtSpot[side][Ix(player)]) : 0;
    }
    box.FinalScore[SideNumber(side)] = Byte(g.Score[side]);
    for (int period = 1; period <= 10; ++period)
      box.PeriodScoreTable(period, SideNumber(side)) = Byte(g.PeriodScores[side][Ix(period)]);
    box.TeamTechnicalCounts[SideNumber(side)] = Byte(ps.TeamTechnicals[side]);
    for (int player = 1; player <= 30; ++player) {
      const std::size_t pl = Ix(player);
      const PlayerRecord& r = slots.Player(side, player);
      box.FlagrantValues(player, SideNumber(side)) = r.FlagrantPoints[kGameSet];
      box.PlayingTime(player, SideNumber(side)) = g.PlayingTime[side][pl];
      box.StintCourtTime(player, SideNumber(side)) = f.StintCourtTime[side][pl];
      box.StintBenchTime(player, SideNumber(side)) = f.StintBenchTime[side][pl];
      box.EjectedFlags(player, SideNumber(side)) = Byte(ps.EjectedInGame[side][pl]);
      box.InjuryReturnMonth(player, SideNumber(side)) = r.InjuryReturnMonth;
      box.InjuryReturnDay(player, SideNumber(side)) = r.InjuryReturnDay;
      box.InactiveFlags(player, SideNumber(side)) = Byte(slots.PlayerInactive[side][pl]);
      for (int period = 1; period <= 5; ++period) {
        box.PlayerPeriodPoints(player, SideNumber(side), period) = Byte(r.PeriodPoints(period, kGameSet));
      }
      box.PlusMinusValues(player, SideNumber(side)) = b.GamePlusMinus[side][pl];
      box.OnCourtShotCounts(player, SideNumber(side)) = Byte(b.GameOnCourtFGA[side][pl]);
      box.OnCourtOppShotCounts(player, SideNumber(side)) = Byte(b.GameOnCourtOpponentFGA[side][pl]);
      box.OnCourtAssistCounts(player, SideNumber(side)) = Byte(b.GameOnCourtAssisted[side][pl]);
      box.OnCourtMissCounts(player, SideNumber(side)) = Byte(b.GameOnCourtMisses[side][pl]);
      box.OnCourtOppMissCounts(player, SideNumber(side)) = Byte(b.GameOnCourtOpponentMisses[side][pl]);
    }
    for (int slot = 1; slot <= 5; ++slot)
      box.StartingLineup(slot, SideNumber(side)) = Byte(f.StartingLineup[side][Ix(slot)]);
  }
  // 15. Player numbers, game lines (minutes rounded half up), shot types and the further counters.
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      PlayerRecord& r = slots.Player(side, player);
      box.PlayerIds(player, SideNumber(side)) = r.PlayerId;
      StatLine line = r.Stats[kGameSet];
      line.Minutes = Int(numtext::Int(g.PlayingTime[side][Ix(player)] / 600.0 + 0.5));
      if (line.Minutes > 0) line.Games = 1;
      r.Stats[kGameSet] = line;
      box.GameLines(player, SideNumber(side)) = BoxGameLine(line);
      for (int j = 0; j <= 15; ++j) {
        auto counter = ShotTypeCounter(r, j)[kGameSet];
        box.ShotTypeCounts[j](player, SideNumber(side)) = Byte(counter.get());
        if (j <= 5 || (j >= 8 && j <= 13)) counter = std::clamp<std::int16_t>(counter.get(), 0, 100);
      }
      box.PlayerCounterA(player, SideNumber(side)) = r.SignedTallies(kGameSet, 1);
      box.PlayerCounterB(player, SideNumber(side)) = r.SignedTallies(kGameSet, 2);
      box.PlayerCounterC(player, SideNumber(side)) = r.SignedTallies(kGameSet, 3);
      box.PlayerCounterD(player, SideNumber(side)) = r.SignedTallies(kGameSet, 4);
      box.ShotsDefended(player, SideNumber(side)) = Byte(r.OpponentFieldGoalsAttempted[kGameSet]);
      box.ShotsAllowed(player, SideNumber(side)) = Byte(r.OpponentFieldGoalsMade[kGameSet]);
    }
  }
  box.LineExtraMarker = kBoxMarker;
  // 16. Coverage and strategy settings.
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      const std::size_t pl = Ix(player);
      box.CoverInside(player, SideNumber(side)) = Byte(ps.CoverageInside[side][pl]);
      box.CoverOutside(player, SideNumber(side)) = Byte(ps.CoverageOutside[side][pl]);
      box.CoverThree(player, SideNumber(side)) = Byte(ps.CoverageThree[side][pl]);
      box.DoubleInside(player, SideNumber(side)) = Byte(ps.DoubleTeamInside[side][pl]);
      box.DoubleOutside(player, SideNumber(side)) = Byte(ps.DoubleTeamOutside[side][pl]);
      box.DoubleThree(player, SideNumber(side)) = Byte(ps.DoubleTeamThree[side][pl]);
      box.UsageSettings(player, SideNumber(side)) = Byte(f.OffenseUsage[side][pl]);
      box.SafeSettings(player, SideNumber(side)) = Byte(ps.ShooterSafe[side][pl]);
    }
    box.PaceSettings[SideNumber(side)] = Byte(g.Pace[side]);
    box.DefenseKinds[SideNumber(side)] = Byte(g.DefenseType[side]);
    box.InsideSettings[SideNumber(side)] = Byte(p.session.offenseSet.InsideOffense[side]);
    box.HelpSettings[SideNumber(side)] = Byte(g.DefenseHelp[side]);
    box.PressureSettings[SideNumber(side)] = Byte(g.DefensePressure[side]);
    box.CrashOffSettings[SideNumber(side)] = Byte(p.session.coach.CrashBoardsOffense[side]);
    box.CrashDefSettings[SideNumber(side)] = Byte(p.session.coach.CrashBoardsDefense[side]);
    box.LastShotSettings[SideNumber(side)] = Byte(ps.LastShot[side]);
    box.QuickShotSettings[SideNumber(side)] = Byte(ps.QuickShot[side]);
    box.StealFoulSettings[SideNumber(side)] = Byte(ps.StealFoul[side]);
    box.NoFoulsSettings[SideNumber(side)] = Byte(ps.NoFouls[side]);
    box.TimeoutScoreSettings[SideNumber(side)] = Byte(f.TimeoutAfterScore[side]);
    box.TimeoutPossSettings[SideNumber(side)] = Byte(f.TimeoutAfterOppPossession[side]);
    for (int slot = 1; slot <= 5; ++slot)
      box.Matchups(slot, SideNumber(side)) = Byte(g.DefenseMatchups[side][Ix(slot)]);
  }
  // 17. The game's play calls, defensive settings and coverages of each side.
  for (Side side : kSides) {
    for (int kind = 0; kind <= 5; ++kind)
      box.PlayTypeTable(SideNumber(side), kind) = ps.PlayCallCounts[side][Ix(kind)];
    for (int v = 0; v <= 4; ++v) {
      box.PlayTableA(SideNumber(side), v) = ps.HelpCounts[side][Ix(v)];
      box.PlayTableB(SideNumber(side), v) = ps.PressureCounts[side][Ix(v)];
      box.PlayTableC(SideNumber(side), v) = ps.DefenseTypeCounts[side][Ix(v)];
    }
    for (int option = 1; option <= 3; ++option) {
      for (int rating = 0; rating <= 10; ++rating) {
        for (int level = 1; level <= 6; ++level)
          box.PlayGridTable[level](SideNumber(side), option, rating) =
              ps.CoverageCounts[side][Ix(option)][Ix(rating)][Ix(level)];
      }
    }
  }
  // 18, 19. The game date, the schedule entry and the playoff series.
  box.GameDay = Byte(g.CurrentDay);
  box.GameMonthOrder = Byte(g.CurrentMonthOrder);
  box.GameMonth = Byte(g.CurrentMonth);
  box.TiesCount = Byte(b.TimesTied);
  box.GameYear = g.CurrentYear;
  box.SaveDate = postgame::ComputerDateText();
  box.Reserved2 = 0;
  box.Situation = SituationCode(g.Situation);
  box.GameType.bytes[0] = GameTypeCode(p.session.flags.GameType);
  const bool scheduled = f.ScheduledGame == 1;
  box.GameNumber = scheduled ? Int(g.CurrentGame) : 0;
  box.ScheduledFlag = scheduled ? "Y" : "N";
  box.PlayoffFlag = p.session.flags.PlayoffMode ? "Y" : "N";
  if (p.session.flags.PlayoffMode) {
    box.SeriesIndex = Byte(g.PlayoffSeries);
    box.PlayoffRoundNumber = Byte(g.PlayoffRound);
    box.SeriesGame = Byte(g.SeriesGameNumber);
    box.PlayoffBracketNumber = Byte(p.sideFiles.PlayoffGame);
  }

  // 20. Record 1 of the box file; only the record's own bytes are written.
  base::RecordFile file(boxPath, kBoxRecordLength, p.journal.OpenJournal);
  file.writeStart(EncodeBoxRecordBytes(box));
}

}  // namespace

FieldArray<std::int16_t, 2, 3>& ShotTypeCounter(PlayerRecord& r, int j) {
  switch (j) {
    case 0:
      return r.InsideAttempts;
    case 1:
      return r.OutsideAttempts;
    case 2:
      return r.PlayThreeAttempts;
    case 3:
      return r.DriveAttempts;
    case 4:
      return r.FastbreakAttempts;
    case 5:
      return r.PutbackAttempts;
    case 6:
      return r.FastbreakThreeAttempts;
    case 7:
      return r.PutbackThreeAttempts;
    case 8:
      return r.InsideMade;
    case 9:
      return r.OutsideMade;
    case 10:
      return r.PlayThreeMade;
    case 11:
      return r.DriveMade;
    case 12:
      return r.FastbreakMade;
    case 13:
      return r.PutbackMade;
    case 14:
      return r.FastbreakThreeMade;
    default:
      return r.PutbackThreeMade;
  }
}

void SaveBoxScore(Program& p) { FillAndWriteBox(p, nullptr); }

void SaveBoxScore(Program& p, const std::string& reportBytes) { FillAndWriteBox(p, &reportBytes); }

void ClearForNewGame(Program& p) {
  BoxState& box = p.session.box;
  box.TeamGameTotals = {};
  box.SeasonTotalsAdded = false;
  box.BoxTextSaved = 0;
  box.GameMvp = 0;
  box.GameMvpCounted = false;
  box.RecordShown = {};
  box.BenchPoints = box.PaintPoints = box.SecondChancePoints = {};
}

}  // namespace ZQBOXTOOLS
