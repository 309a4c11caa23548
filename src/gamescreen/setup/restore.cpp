#include "gamescreen/setup/restore.h"

#include <algorithm>
#include <cstring>

#include "base/index.h"
#include "engine/coach/coach.h"
#include "engine/control/play_calls.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/clock.h"
#include "postgame/box_tools.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "storage/playoff_file.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

std::int16_t Add16(int a, int b) { return static_cast<std::int16_t>(std::clamp(a + b, -32768, 32767)); }

// A stored value that indexes a table: kept when it lies in lo..hi, else `otherwise`.
int InRange(int value, int lo, int hi, int otherwise) {
  return value >= lo && value <= hi ? value : otherwise;
}

// The shot-kind counters of a player in their stored order: the attempts of the eight kinds, then the
// makes in the same order.
std::array<FieldArray<std::int16_t, 2, 3>*, 16> ShotKinds(PlayerRecord& r) {
  return {&r.InsideAttempts,    &r.OutsideAttempts, &r.PlayThreeAttempts,      &r.DriveAttempts,
          &r.FastbreakAttempts, &r.PutbackAttempts, &r.FastbreakThreeAttempts, &r.PutbackThreeAttempts,
          &r.InsideMade,        &r.OutsideMade,     &r.PlayThreeMade,          &r.DriveMade,
          &r.FastbreakMade,     &r.PutbackMade,     &r.FastbreakThreeMade,     &r.PutbackThreeMade};
}

void RestorePlayoffs(Program& p, const BoxScoreRecord& box) {
  ZQGAMECALLS::SetPlayoffMode(p, box.PlayoffFlag.trimmed() == "Y");
  if (!p.session.flags.PlayoffMode) return;
  ZQLOAD::LoadPlayoffs(p);
  // The bracket, series and round index the playoff record's tables.
  p.sideFiles.PlayoffGame = static_cast<std::int16_t>(InRange(box.PlayoffBracketNumber, 1, 5, 0));
  p.sideFiles.PlayoffRounds = static_cast<std::int16_t>(InRange(box.PlayoffRoundNumber, 0, 5, 0));
  ZQGAMECALLS::SetPlayoffSeries(p, InRange(box.SeriesIndex, 0, 15, 0), p.sideFiles.PlayoffRounds,
                                box.SeriesGame);
}

void RestorePlayer(Program& p, const BoxScoreRecord& box, Side side, int player) {
  const int n = SideNumber(side);  // the box record's side number
  const std::size_t pl = Ix(player);
  PlayerRecord& r = p.teamSlots.Player(side, player);
  const BookingState& b = p.session.booking;
  ZQGAMECALLS::SetInjuredInGame(p, side, RosterPlace{player}, box.InjuredFlags(player, n));
  for (int period = 1; period <= 5; ++period) {
    r.PeriodPoints(period, kGameSet) = box.PlayerPeriodPoints(player, n, period);
  }
  // The game line: the counters and dunks as saved, technicals too, the game-MVP byte cleared; the
  // flagrant byte only from a record that holds it.
  StatLine line = r.Stats[kGameSet];
  const StatLine saved = box.GameLines(player, n);
  std::memcpy(&line, &saved, offsetof(StatLine, Technicals));
  line.Technicals = saved.Technicals;
  line.GameMvps = 0;
  line.Dunks = saved.Dunks;
  if (box.LineExtraMarker == kBoxMarker) line.Flagrant2Fouls = saved.Flagrant2Fouls;
  r.Stats[kGameSet] = line;
  r.SignedTallies(kGameSet, 1) = box.PlayerCounterA(player, n);
  r.SignedTallies(kGameSet, 2) = box.PlayerCounterB(player, n);
  r.SignedTallies(kGameSet, 3) = box.PlayerCounterC(player, n);
  r.SignedTallies(kGameSet, 4) = box.PlayerCounterD(player, n);
  const auto kinds = ShotKinds(r);
  for (int i = 0; i < 16; ++i) {
    const int count = box.ShotTypeCounts[i](player, n);
    (*kinds[Ix(i)])[kReplaySet] = Add16((*kinds[Ix(i)])[kReplaySet], count);
    (*kinds[Ix(i)])[kGameSet] = static_cast<std::int16_t>(count);
  }
  // This game's on-court figures, added to the running totals.
  ZQBOXTOOLS::LoadPlayerOnCourtFigures(p, box, side, player);
  r.CourtPoints = Add16(r.CourtPoints, b.GamePlusMinus[side][pl]);
  r.ShotShareBase = Add16(r.ShotShareBase, b.GameOnCourtFGA[side][pl]);
  r.BlockBase = Add16(r.BlockBase, b.GameOnCourtOpponentFGA[side][pl]);
  r.AssistShareBase = Add16(r.AssistShareBase, b.GameOnCourtAssisted[side][pl]);
  r.OffReboundChances = Add16(r.OffReboundChances, b.GameOnCourtMisses[side][pl]);
  r.DefReboundChances = Add16(r.DefReboundChances, b.GameOnCourtOpponentMisses[side][pl]);
}

}  // namespace

void RestoreSavedGameState(Program& p) {
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const GameState& g = p.session.game;
  RestorePlayoffs(p, box);
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) RestorePlayer(p, box, side, player);
  }
  for (Side side : kSides) {
    TeamRecord& club = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side]));
    club.Possessions[kGameSet] = box.PressCounterA[SideNumber(side)];
    club.OpponentPossessions[kGameSet] = box.PressCounterB[SideNumber(side)];
    club.Possessions[kReplaySet] = Add16(club.Possessions[kReplaySet], club.Possessions[kGameSet]);
    club.OpponentPossessions[kReplaySet] =
        Add16(club.OpponentPossessions[kReplaySet], club.OpponentPossessions[kGameSet]);
  }
  // On the internet host the game is not under way until the opponent has it.
  if (!p.exchange.NetHostSide) ZQGAMECALLS::SetGameUnderway(p, true);
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) ZQclock::UpdatePlayerEnergy(p, side, player);
  }
  // The coaches as saved (a code that names nobody is the user); a watcher of computer games coaches
  // both sides himself.
  for (Side side : kSides) {
    const std::string& code = box.ControllerCodes[Ix(SideNumber(side))];
    const Controller c = ControllerFromCode(code.empty() ? ' ' : code[0]);
    ZQGAMECALLS::SetController(p, side, c == Controller::None ? Controller::Human : c);
  }
  if (p.settings.QXsetup.WatchComputerGames == 1) ZQGAMECALLS::GiveBothSidesToUser(p);
  // For each side the computer coaches, its strategy routine runs for the saved deciding side.
  for (Side side : kSides) {
    if (g.Controllers[side] == Controller::Computer) ZQCOACH::SetComputerStrategy(p);
  }
  for (Side side : kSides) ZQGAMECALLS::RestoreSideStrategy(p, box, side);
}

}  // namespace ZQMAINMENU
