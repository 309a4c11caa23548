#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/numtext.h"
#include "engine/booking/milestones.h"
#include "engine/booking/play_phases.h"
#include "engine/coach/find_fouler.h"
#include "engine/possession/incidents.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"
#include "narration/player_names.h"
#include "postgame/unfinished_game.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/presentation.h"
#include "program/program.h"
#include "program/text_field.h"
#include "storage/random_number.h"

namespace booking {
namespace {

bool IsShotResult(PlayResult r, bool three) {
  return three ? codes::OneOf(r, PlayResult::Made3, PlayResult::Missed3, PlayResult::Made3Fouled,
                              PlayResult::Missed3Fouled)
               : codes::OneOf(r, PlayResult::Made, PlayResult::Missed, PlayResult::MadeFouled,
                              PlayResult::MissedFouled);
}

// The court players' shooting forms drawn afresh, one play in thirty: out of line, so that the play's
// start does not carry the draws' code.
[[gnu::noinline]] void RedrawShootingForms(Program& p) {
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) {
      const int player = p.session.game.OnCourt[side][slot];
      double& form = p.teamSlots.ShootingForm[side][static_cast<std::size_t>(player)];
      form = 0;
      if (Roll(p, 5) == 1) {
        const double a = ZQLOAD::RandomFraction(p);
        const double b = ZQLOAD::RandomFraction(p);
        form = 0.035 * (b - a);
      }
      if (Roll(p, 15) == 1) {
        const double a = ZQLOAD::RandomFraction(p);
        const double b = ZQLOAD::RandomFraction(p);
        form = 0.055 * (b - a);
      }
    }
  }
}

void RollShootingForm(Program& p) {
  if (Roll(p, 30) == 1) RedrawShootingForms(p);
}

void LateGameShotFlags(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  if (g.Period < p.league.LeagueRules.PeriodsPerGame || g.GameClock >= 150) return;
  const int margin = g.Score[g.OffenseSide] - g.Score[g.DefenseSide];
  if (IsShotResult(g.PlayResult, false)) {
    if (margin == -2) b.TyingShot = 1;
    if (margin == -1 || margin == 0) b.GoAheadShot = 1;
  } else if (IsShotResult(g.PlayResult, true)) {
    if (margin == -3) b.TyingShot = 1;
    if (margin >= -2 && margin <= 0) b.GoAheadShot = 1;
  }
}

// A rare missed shot stuck on the rim or ended by offensive basket interference.
void RareMisses(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  auto candidate = [&](int threeDraw) {
    const OffenseCall c = g.OffenseCall;
    return !p.session.possession.ShotBlocked &&
           (g.PlayResult == PlayResult::Missed || g.PlayResult == PlayResult::Missed3) &&
           (c == OffenseCall::Drive || c == OffenseCall::Inside || c == OffenseCall::Outside ||
            (c == OffenseCall::Three && threeDraw == 1));
  };
  b.ShotStuck = 0;
  const int first = Roll(p, 20);
  if (candidate(first)) {
    if (Roll(p, 1000) == 1) b.ShotStuck = 1;
  }
  b.BasketInterference = 0;
  const int second = Roll(p, 20);
  if (candidate(second) && b.ShotStuck == 0) {
    if (Roll(p, 150) == 1) b.BasketInterference = 1;
  }
}

}  // namespace

void ExchangeWords(Program& p) {
  int& count = p.session.possession.WordsExchangedCount;
  if (count < 32767) ++count;
  ZQDESCRIPTIONS::NarrateExchangingWords(p);
}

namespace {

// The rest of the check, for the one play in ten whose first draw allows words: out of line, so that the
// play's start does not carry its draws' code.
[[gnu::noinline]] void AltercationDraws(Program& p) {
  GameState& g = p.session.game;
  const RulesRecord& rules = p.league.LeagueRules;
  const int early = Roll(p, 3);
  if (early == 1 && g.Period == 1) return;
  const int periodClock = rules.MinutesPerPeriod * 600;
  if (!(g.GameClock < periodClock - 1200 && p.session.possession.QuickFoul[Side::Visitor] < 1 &&
        p.session.possession.QuickFoul[Side::Home] < 1 &&
        p.session.possession.StealFoul[Side::Visitor] != 1 &&
        p.session.possession.StealFoul[Side::Home] != 1 &&
        p.session.possession.AvailablePlayers[Side::Visitor] > 9 &&
        p.session.possession.AvailablePlayers[Side::Home] > 9 && g.GameClock > 599)) {
    return;
  }
  BySide<int> lowest{10, 10};
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) {
      const int rating = p.teamSlots.Player(side, g.OnCourt[side][slot]).SportsmanshipRating;
      lowest[side] = std::min(lowest[side], rating);
    }
  }
  bool words = false;
  const int a1 = Roll(p, 3), a2 = Roll(p, 3);
  if (lowest[Side::Visitor] <= a1 && lowest[Side::Home] <= a2) words = true;
  const int b = Roll(p, 5), b1 = Roll(p, 6), b2 = Roll(p, 6);
  if (b == 1 && lowest[Side::Visitor] <= b1 && lowest[Side::Home] <= b2) words = true;
  const int c = Roll(p, 10), c1 = Roll(p, 9), c2 = Roll(p, 9);
  if (c == 1 && lowest[Side::Visitor] <= c1 && lowest[Side::Home] <= c2) words = true;
  if (words) {
    ZQINJURY::PickAltercationPlayers(p);
    ExchangeWords(p);
  }
}

// An exchange of words between two opponents now and then; its players and its line come from the
// possession step's picker and the commentary narrator.
void AltercationCheck(Program& p) {
  const GameState& g = p.session.game;
  const int first = Roll(p, 10);
  if (first != 1 || p.session.possession.InboundSpot >= 1 || p.session.flow.BackcourtPhase == 1 ||
      (g.Situation != Situation::Defense && g.Situation != Situation::Offense)) {
    return;
  }
  if (g.TechnicalFreeThrow == 1) return;
  AltercationDraws(p);
}

void ResetPlayFlags(Program& p) {
  NarrationState& n = p.session.narration;
  n.ShotFlightMarked = 0;
  n.OpenShotNarrated = 0;
  n.PeriodPointsNarrated = 0;
  n.GoaltendingCalled = 0;
  n.DeepThreeCalled = 0;
  n.FoulOnShotNarrated = 0;
  n.NoLastShotLine = 0;
  n.HardFoul = 0;
  n.ShotWavedOff = 0;
  n.ReboundKickedOut = 0;
  n.ShotFoulerNamed = 0;
  n.ToughShotNarrated = 0;
  n.BuzzerNarrated = 0;
  n.PeriodEnded = 0;
  n.FastbreakNarrated = 0;
  n.DunkLine = 0;
  n.BallOffBodyNarrated = 0;
  n.ReplayReviewDue = 0;
  n.DriveAndKick = 0;
  n.DefenderContactNarrated = 0;
  n.DefenderFell = 0;
  // The pass, rebound and steal narrations' flags of the play step.
  n.PasserShownWithBall = 0;
  n.NarratedBallHolder = 0;
  n.DoubleTeamTold = 0;
  n.PickAndRollTold = 0;
  n.GameFlowLine = 0;
  n.ReboundTippedBack = 0;
  n.FastbreakBallSlot = 0;
  n.BallBroughtUp = 0;
  n.BallBringer = 0;
  // Kept from the last step for its presentation; cleared before the next step's narration.
  n.AlleyOop = 0;
  n.WideOpenPass = 0;
  n.ExtraBallMovementTold = 0;
  p.session.booking.MilestonePlayer = 0;
  p.session.booking.MilestoneSide = std::nullopt;
  p.session.booking.MilestoneLine.clear();
  // A glide the user's call asked for has run at the placements of the step it set up.
  p.session.playCall.MorphMarkers = 0;
}

void PerPlayCopies(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  NarrationState& n = p.session.narration;
  b.PlayBallHandler = static_cast<std::int16_t>(g.BallHandler);
  b.PlaySituation = g.Situation;
  b.PlayBallHandlerSlot = static_cast<std::int16_t>(p.session.possession.BallHandlerSlot);
  b.LastOffenseCall = g.OffenseCall;
  b.NarrationOffenseSide = g.OffenseSide;
  b.NarrationDefenseSide = g.DefenseSide;
  b.StatPeriod = static_cast<std::int16_t>(g.Period > p.league.LeagueRules.PeriodsPerGame ? 5 : g.Period);
  b.StatPeriod = static_cast<std::int16_t>(std::clamp<int>(b.StatPeriod, 1, 5));
  b.OutOfBoundsShotClockReset = 1;
  b.DunkShot = false;
  n.InsideDefenseNarrated = 0;
  n.BankShotUsed = 0;
  n.DefenseGetsBack = 0;
  n.BlockNarrated = 0;
  n.BlockSwatted = 0;
  n.SetUpLine = 0;
  n.BringUpLine = 0;
  n.LaneViolationOffense = 0;
  n.LaneViolationDefense = 0;
  n.CollisionNarrated = 0;
  n.DunkCounted = 0;
  n.GoaltendingNarrated = 0;
  n.PlainShotLine = 0;
  n.WavedOffShotGood = 0;
  n.ReboundLineIndex = 0;
  n.EntryPassNarrated = 0;
  n.SpinMoveNarrated = 0;
  n.FoulWhistleMarked = 0;
  b.FlagrantLevel = 0;
  n.CoverageNarrated = 0;
  n.LobNarrated = 0;
  n.PostUpNarrated = 0;
  n.SwishShot = 0;
  n.PumpFake = 0;
  n.DriveCutOff = 0;
  n.RunnerShot = 0;
  n.PlayerKnockedDown = 0;
  b.TipReboundTaken = 0;
}

void BankShot(Program& p) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  n.BankShotAllowed = 1;
  const int spot = g.CourtSpot[g.OffenseSide][std::clamp(g.BallHandler, 0, GameState::kPlaces - 1)];
  switch (spot) {
    case 201:
    case 208:
    case 301:
    case 302:
    case 308:
    case 309:
      n.BankShotAllowed = 0;
      break;
    case 204:
    case 205:
    case 304:
    case 305:
    case 306:
      if (Roll(p, 10) <= 7) n.BankShotAllowed = 0;
      break;
    case 303:
    case 307:
      if (Roll(p, 10) <= 6) n.BankShotAllowed = 0;
      break;
    default:
      break;
  }
}

// The resume save of a watched or coached game, before the play: the state before it, and at the first
// play of each period after the first a snapshot of its own. Never in fast mode.
[[gnu::noinline]] void SaveBeforePlay(Program& p) {
  const GameState& g = p.session.game;
  p.session.possession.SaveGameKind = " Previous Play";
  ZqSaveGame::SaveUnfinishedGame(p);
  if (g.GameClock == p.league.LeagueRules.MinutesPerPeriod * 600 && g.Period > 1) {
    p.session.possession.SaveGameKind = "TIME";
    ZqSaveGame::SaveUnfinishedGame(p);
  }
}

}  // namespace

void SetSideNames(Program& p) {
  auto& names = p.session.narration.SideName;
  const auto& team = [&](Side side) -> const FixedText<20>& {
    return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side])).City;
  };
  // Worked out on every step (the strings keep their storage, so a step allocates nothing).
  for (Side side : kSides) narrate::AssignTrimmed(names[side], team(side));
  for (const char* ending : {" C", " L"}) {
    for (Side side : kSides) {
      if (names[side].size() >= 2 && numtext::Right(names[side], 2) == ending)
        names[side].resize(names[side].size() - 2);
    }
  }
  if (names[Side::Visitor] == names[Side::Home]) {
    for (Side side : kSides) narrate::AssignTrimmed(names[side], team(side));
  }
}

void CheckBallHandler(Program& p) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  bool redraw = p.session.possession.BallHandlerSlot == 0 || g.BallHandler == 0;
  if (!redraw) {
    const PlayerRecord& player = p.teamSlots.Player(off, g.BallHandler);
    redraw = player.TeamNumber != p.teamSlots.SlotTeam[off] ||
             p.teamSlots.PlayerInactive[off][static_cast<std::size_t>(g.BallHandler)] == 1;
  }
  if (redraw) {
    p.session.possession.BallHandlerSlot = Roll(p, 5);
    g.BallHandler = g.OnCourt[off][p.session.possession.BallHandlerSlot];
    const PlayerRecord& player = p.teamSlots.Player(off, g.BallHandler);
    n.BallHandlerName = narrate::LastNameR(p, off, g.BallHandler);  // pbp::PlainName
    coach::CompleteSurname(p, n.BallHandlerName);
    const int draw = Roll(p, 3);
    if (player.UseFirstName == 1 && draw <= 2) n.BallHandlerName = narrate::FirstName(p, off, g.BallHandler);
  }
  coach::CompleteSurname(p, n.BallHandlerName);
  coach::CompleteSurname(p, n.AssisterName);
}

void NameBallHandler(Program& p) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  const int handler = g.BallHandler;
  const PlayerRecord& player = p.teamSlots.Player(off, handler);
  // The name is chosen among the kept texts and the surname table, then copied once.
  const std::string* name = &narrate::LastNameR(p, off, handler);  // pbp::PlainName
  if (!p.session.coach.SingleNames.empty()) {
    const std::string& first = narrate::FirstName(p, off, handler);
    if (coach::IsSingleName(p, first)) name = &first;
  }
  name = &narrate::CompletedSurname(p, *name);
  const int draw = Roll(p, 3);
  if (player.UseFirstName == 1 && draw <= 2) name = &narrate::FirstName(p, off, handler);
  pbp::AssignText(n.BallHandlerName, narrate::CompletedSurname(p, *name));
  coach::CompleteSurname(p, n.AssisterName);
}

void TallyPlay(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  CalibrationState& cal = p.calibration;
  cal.CalibrationMarginSum += std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]);
  ++cal.CalibrationPlays;
  // The call's type: 1 OFFREB, 2 DRIVE, 3 INSIDE, 4 OUTSIDE, 5 THREE, 6 FASTBREAK, else 0.
  const OffenseCall call = g.OffenseCall;
  b.PlayType = call == OffenseCall::OffensiveRebound ? 1
               : call == OffenseCall::Drive          ? 2
               : call == OffenseCall::Inside         ? 3
               : call == OffenseCall::Outside        ? 4
               : call == OffenseCall::Three          ? 5
               : call == OffenseCall::Fastbreak      ? 6
                                                     : 0;
  const int type = b.PlayType;
  if (type == 0 || g.BallHandler <= 0) return;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const PlayerRecord& handler = p.teamSlots.Player(off, g.BallHandler);
  const int ratings[7] = {0,
                          handler.InsideRating,
                          handler.DriveRating,
                          handler.InsideRating,
                          handler.OutsideRating,
                          handler.ThreeRating,
                          handler.FastbreakRating};
  ++cal.PlayTypeCount[static_cast<std::size_t>(type)];
  cal.PlayTypeRatingSum[static_cast<std::size_t>(type)] += ratings[type];
  // The rows of the tables the slots are read from, found once.
  const auto& offCourt = g.OnCourt[off];
  const int handlerPlace = g.BallHandler;
  int j = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    if (offCourt[slot] == handlerPlace) j = slot;
  }
  if (j == 0) return;
  const PlayerRecord& ballDefender =
      p.teamSlots.Player(def, std::clamp(p.session.possession.BallDefender, 0, 31));
  ++cal.SlotPlayCount[j][type];
  cal.SlotDefManSum[j][type] += ballDefender.ManDefense;
  cal.SlotDefInSum[j][type] += ballDefender.InsideDefense;
  // One pass over the court slots: the inside options and the help defence (by the helped man's slot),
  // whose defender's record is read only when his ratings are added. Each slot's defender is the play's
  // matchup of the defending side.
  const auto& defCourt = g.OnCourt[def];
  const auto& options = g.ShotOption[off];
  const auto& matchups = p.session.coach.ActiveMatchups[def];
  const int ballDefenderPlace = p.session.possession.BallDefender;
  int insideOptions = 0;
  for (int k = 1; k <= 5; ++k) {
    const int defSlot = matchups[k];
    const int defender = defSlot >= 1 && defSlot <= 5 ? defCourt[defSlot] : 0;
    const int option = options[offCourt[k]];
    if (option == 1) ++insideOptions;
    if (defender != ballDefenderPlace) {
      if (option == 1) {
        const PlayerRecord& d = p.teamSlots.Player(def, defender);
        cal.HelpDefManInside[k][type] += d.ManDefense;
        cal.HelpDefInInside[k][type] += d.InsideDefense;
      } else if (option == 2 || option == 3) {
        const PlayerRecord& d = p.teamSlots.Player(def, defender);
        cal.HelpDefManOutside[k][type] += d.ManDefense;
        cal.HelpDefInOutside[k][type] += d.InsideDefense;
      }
    }
    if (type <= 5) {
      if (defender == ballDefenderPlace) {
        ++cal.OnBallMatchups[k][type];
      } else if (option == 1) {
        ++cal.OffBallInsideMatchups[k][type];
      } else {
        ++cal.OffBallOutsideMatchups[k][type];
      }
    }
  }
  // Only the tallies the play adds to are written.
  if (insideOptions != 0) cal.SlotInsideOptions[j][type] += insideOptions;
}

void TallyFastbreak(Program& p) {
  const PlayResult& r = p.session.game.PlayResult;
  if (p.session.game.OffenseCall != OffenseCall::Fastbreak) return;
  if (r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Missed ||
      r == PlayResult::MissedFouled || r == PlayResult::Made3Fouled || r == PlayResult::Missed3 ||
      r == PlayResult::Made3 || r == PlayResult::Missed3Fouled) {
    ++p.calibration.FastbreakShots;
  }
  if (r == PlayResult::Made3 || r == PlayResult::Made3Fouled || r == PlayResult::Missed3)
    ++p.calibration.FastbreakThrees;
}

void StartPlay(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  b.LastShotBlocked = p.session.possession.ShotBlocked;
  b.LastShotBlocker = static_cast<std::int16_t>(g.ShotBlocker);
  b.PlayDefenseSide = g.DefenseSide;
  b.PlayOffenseSide = g.OffenseSide;
  // Kept (b): a game left at its screen's close keeps the saves it had.
  if (g.FastMode != 1 && p.session.flags.GameInProgress) SaveBeforePlay(p);
  if (g.OffenseCall == OffenseCall::Fastbreak) {
    b.FastbreakLeaderSlot = static_cast<std::int16_t>(p.session.possession.BallHandlerSlot);
    if (p.session.coach.AssisterSlot > 0)
      b.FastbreakLeaderSlot = static_cast<std::int16_t>(p.session.coach.AssisterSlot);
  }
  b.HelpDefenderSlot = 0;
  if (g.Situation == Situation::Offense && g.FastMode == 0) ZQFINDTOOLS::FindHelpDefender(p);
  RollShootingForm(p);
  if (g.Situation == Situation::OffensiveRebound && p.session.possession.ReboundState > 0)
    g.ShotAssisted = false;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  b.FirstHalfFlag = static_cast<std::int16_t>((periods == 4 && g.Period == 2) || g.Period == 1 ? 1 : 0);
  b.DroughtTimeBefore = b.DroughtTime;
  p.session.narration.DroughtLineTold = 0;
  b.TyingShot = 0;
  b.GoAheadShot = 0;
  LateGameShotFlags(p);
  ResetPlayFlags(p);
  if (IsMadeFieldGoal(g.PlayResult)) ZQPLAYBYPLAY::BuildPointsMilestoneLine(p);
  SetSideNames(p);
  if (g.OffenseCall == OffenseCall::HoldBall && g.PlayResult == PlayResult::Turnover)
    g.PlayResult = PlayResult::Steal;
  b.OffensiveRebound = 0;
  b.NoShotYet = 0;
  RareMisses(p);
  // The lines' texts and marks (drives, ball events, cut-off slots among them) of the last step.
  pbp::ClearBuffer(p);
  g.PlayGridCall = 0;
  b.BackcourtStart = 0;
  g.InboundSpotBefore = p.session.possession.InboundSpot;
  if (g.FastMode == 0) p.presentation->HideReplayFrame(p);
  AltercationCheck(p);
  TallyPlay(p);
  CheckBallHandler(p);
  PerPlayCopies(p);
  BankShot(p);
  b.FreeThrowMarkerSlot = 0;
  // Lines 1..30 are the offense's.
  auto& codes = p.session.narration.PbpLineCode;
  pbp::ZeroTable(codes);
  std::fill(codes.begin() + 1, codes.begin() + std::min<std::size_t>(31, codes.size()),
            static_cast<std::int16_t>(g.OffenseSide));
  p.session.narration.ReactionToCall = 0;
}

}  // namespace booking
