#include "gamescreen/play/play_methods.h"

#include <algorithm>
#include <optional>

#include "engine/booking/end_of_period.h"
#include "engine/coach/coach.h"
#include "engine/coach/court_spots.h"
#include "engine/coach/find_tools.h"
#include "engine/control/play_calls.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/flow/play_box.h"
#include "engine/lineups/lineups.h"
#include "engine/possession/run_play.h"
#include "gamescreen/play/play_common.h"
#include "narration/pbp_lines.h"
#include "program/roster_place.h"

namespace ZQGAMESCREEN {

namespace play {

void SetCallFromShotOption(Program& p) {
  SetCallFromShotOption(p, p.session.game.OffenseSide, p.session.game.BallHandler);
}

void SetCallFromShotOption(Program& p, Side side, int player) {
  switch (ShotOptionOf(p, side, player)) {
    case 1:
      ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Inside);
      break;
    case 2:
      ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Outside);
      break;
    case 3:
      ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Three);
      break;
    default:
      break;
  }
}

void RunStep(Program& p) {
  if (p.session.flow.RunPlayStep) {
    p.session.flow.RunPlayStep(p);
  } else {
    ZQPLAYBYPLAY::RunPlay(p);
  }
}

void ReenterGameLoop(Program& p) { ZQSETPLAYBOX::RunGameLoop(p); }

bool OpenEnough(Program& p, int slot) {
  const int r = Roll(p, 3);
  return slot >= 1 && slot <= 5 && p.session.possession.SlotOpenStatus[Ix(slot)] >= r;
}

std::string FullName(Program& p, Side side, int player) {
  const PlayerRecord& r = coach::Player(p, side, player);
  return r.FirstName.trimmed() + " " + r.LastName.trimmed();
}

void PassOutOfPlay(Program& p) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  p.session.playCall.AssistFlag = 0;
  c.PassOutPlayer = g.BallHandler;
  // The computer's choice of shooter weighs the five by usage; should it keep naming the same player,
  // the next court player takes the ball, so that the search always ends.
  for (int tries = 0; tries < 1000; ++tries) {
    ZQFINDTOOLS::FindShooter(p);
    if (g.BallHandler != c.PassOutPlayer) break;
  }
  if (g.BallHandler == c.PassOutPlayer) {
    const int slot = coach::CourtSlotOf(p, g.OffenseSide, c.PassOutPlayer);
    ZQGAMECALLS::GiveBallTo(p, coach::OnCourt(p, g.OffenseSide, slot % 5 + 1));
  }
  if (g.ComputerPlaysUntil != StopPoint::None || g.FastMode == 1) p.presentation->PlaceCourtMarkers(p);
}

bool LocalSideDecides(const Program& p) {
  const std::optional<Side> host = p.session.flow.NetHostTeam;
  return !host || *host == p.session.game.DecidingSide;
}

void SendPlayCallToHost(Program& p, const char* code) {
  const GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  p.session.playCall.NetPlayCode = code;
  // Nobody deciding hands the call to the visitor, as the home side's opposite.
  ZQGAMECALLS::GiveDecisionTo(p, Opposite(g.DecidingSide.value_or(Side::Home)));
  for (ScreenButton* b : {&m.ShootCommand, &m.FreeThrowCommand, &m.FastbreakCommand, &m.PASSCommand,
                          &m.ContinueCommand, &m.DriveCommand, &m.DefenseCommand, &m.ComputerCommand}) {
    b->Enabled = false;
  }
  m.DefenseFrameVisible = false;
  m.OffenseFrameVisible = false;
  // The Timeout button keeps its state: a timeout just sent stays disabled while the host runs it.
  ZQGAMETOOLS::ColorPlayButtons(p.session);
  p.presentation->SendPlayCall(p);
}

}  // namespace play

using namespace play;

namespace {

// The defence answers first instead of the step running now.
void DefenseFirstOrRun(Program& p, bool defenseFirst) {
  if (defenseFirst) {
    ZQGAMECALLS::SetSituation(p, Situation::DefenseCall);
  } else {
    RunStep(p);
  }
  ReenterGameLoop(p);
}

bool GridDefenseFirst(const Program& p) { return LastPeriod(p) && p.session.game.GameClock <= 1200; }

// The call from the ball handler's shot option, an "OUTSIDE" call perhaps turned into a drive.
void CallWithDriveChance(Program& p) {
  SetCallFromShotOption(p);
  if (p.session.game.OffenseCall == OffenseCall::Outside) ZQCOACH::DecideDrive(p);
}

bool Zooming(const Program& p) { return p.session.game.ComputerPlaysUntil != StopPoint::None; }

// The forced pass-out of the ball handler under tight coverage, a double team or any coverage; the
// play-now routine and the defence's answer weigh the double team and the last rule differently.
struct PassOutRules {
  bool defenseAnswer = false;  // the defence's answer rather than the play-now routine
};
bool DrawForcedPassOut(Program& p, bool doubled, const PassOutRules& rules) {
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  PlayCallState& c = p.session.playCall;
  const int pass = coach::Player(p, g.OffenseSide, g.BallHandler).PassingRating;
  auto force = [&] {
    c.ForcedPassOut = 1;
    c.PassOutPlayer = g.BallHandler;
  };
  if (s.BallCoverage == 4) {
    const int a = Roll(p, 2), b = Roll(p, 9);
    if (a == 1 && pass > b) force();
  }
  if (doubled) {
    if (rules.defenseAnswer) {
      const int a = Roll(p, 10), b = Roll(p, 10), e = Roll(p, 3);
      if (a < 10 && (pass >= b || e == 1)) force();
    } else {
      const int a = Roll(p, 10), b = Roll(p, 9);
      if (a < 10 && pass > b) force();
    }
  }
  {
    const int a = Roll(p, 2);
    if (s.BallCoverage > a && g.BallHandler > 0) {
      const int r20 = Roll(p, 20), r = Roll(p, rules.defenseAnswer ? 5 : 7), r9 = Roll(p, 9);
      if (r20 == 1 || (r == 1 && pass > r9)) force();
    }
  }
  {
    const int r = Roll(p, 10);
    if (c.DefenseCallCoverage == 2 && r < 10) {
      c.ForcedPassOut = 0;
      c.GoToCreates = 0;
    }
  }
  if (c.GoToCreates == 1) c.ForcedPassOut = 0;
  return c.ForcedPassOut == 1;
}

// The coverage tables of the ball handler's shot option: 1 inside, 2 outside, 3 three; null for
// another option.
struct BallTables {
  const int* coverage = nullptr;
  const int* doubleTeam = nullptr;
  int option = 0;
};
BallTables TablesOf(const Program& p) {
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  const Side O = g.OffenseSide;
  const std::size_t B = Ix(g.BallHandler);
  switch (const int option = ShotOptionOf(p, g.OffenseSide, g.BallHandler)) {
    case 1:
      return {&s.CoverageInside[O][B], &s.DoubleTeamInside[O][B], option};
    case 2:
      return {&s.CoverageOutside[O][B], &s.DoubleTeamOutside[O][B], option};
    case 3:
      return {&s.CoverageThree[O][B], &s.DoubleTeamThree[O][B], option};
    default:
      return {};
  }
}

}  // namespace

void ShootChosen(Program& p) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  c.CustomPlayActive = c.CustomPlayType = c.CustomPlayPlayer = 0;
  SetCallFromShotOption(p);
  if (g.Situation == Situation::OffensiveRebound)
    ZQGAMECALLS::SetOffenseCall(p, OffenseCall::OffensiveRebound);
  if (p.session.flow.PassStep == 0) c.AssistFlag = 1;
  if (g.ShotClock < p.league.LeagueRules.ShotClockSeconds * 10) c.AssistFlag = 1;
  ZQGAMECALLS::SetPassStep(p, 0);
  DefenseFirstOrRun(p, (LastPeriod(p) && g.GameClock <= 1800) || g.GameClock <= 600);
}

void DriveChosen(Program& p) {
  PlayCallState& c = p.session.playCall;
  c.PbpLinesShown = c.CustomPlayType = c.CustomPlayPlayer = c.CustomPlayActive = 0;
  c.AssistFlag = 1;
  ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Drive);
  DefenseFirstOrRun(p, false);
}

void FastBreakChosen(Program& p) {
  const GameState& g = p.session.game;
  ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Fastbreak);
  ZQFINDTOOLS::FindShooter(p);
  if (Zooming(p) || g.FastMode == 1) p.presentation->PlaceCourtMarkers(p);
  DefenseFirstOrRun(p, false);
}

void FreeThrowChosen(Program& p) {
  p.presentation->LoadCourtImage(p);
  DefenseFirstOrRun(p, false);
}

void BurnChosen(Program& p) {
  const GameState& g = p.session.game;
  p.presentation->LoadCourtImage(p);
  p.session.playCall.BallMovedUp = 0;
  if (g.Controllers[g.DefenseSide] == Controller::Computer) ZQCOACH::SetLateGameFouling(p, g.DefenseSide);
  ZQGAMECALLS::EndClockBurn(p);
  ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Burn);
  DefenseFirstOrRun(p, true);
}

void PassChosen(Program& p) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  const PossessionState& s = p.session.possession;
  const int length = p.league.LeagueRules.ShotClockSeconds;
  const Side o = g.OffenseSide, d = g.DefenseSide;
  ++c.PassCount;
  p.presentation->LoadCourtImage(p);
  c.BallMovedUp = 0;
  ZQGAMECALLS::SetPassStep(p, 1);
  ZQGAMECALLS::EndClockBurn(p);
  ZQGAMECALLS::KeepNextCallWithUser(p);
  const int n = c.PassCount;
  bool shot = false;
  if (length == 0) {
    const int r = Roll(p, 10);
    shot = (n >= 1 && n <= 5) ? r <= n : r <= 9;
  } else {
    const int r = Roll(p, 10);
    shot = n == 1 ? r <= 1 : n == 2 ? r <= 5 : r <= 9;
    const int a = Roll(p, 10), b = Roll(p, 3), e = Roll(p, 2);
    if (length >= a + 25 && n <= b && e == 1) shot = false;
  }
  {
    const int r = Roll(p, 120);
    const bool ahead = g.Score[o] >= g.Score[d];
    if (g.Situation == Situation::Fastbreak || g.GameClock <= length * 10 ||
        (LastPeriod(p) && ahead && g.GameClock < 1200) || g.GameClock < r + 150 || g.GameClock <= 600) {
      shot = false;
    }
  }
  if (g.Controllers[d] == Controller::Computer || p.settings.QXsetup.ComputerCoachBothDefenses == 1)
    ZQCOACH::SetLateGameFouling(p, d);
  if (s.QuickFoul[d] >= 1) {
    const int a = Roll(p, 1000);
    if (a <= 999) shot = true;
    const int b = Roll(p, 2), e = Roll(p, 10);
    if (n >= b && e <= 9) shot = true;
    const int f = Roll(p, 2), h = Roll(p, 10);
    if (n >= f + 1 && h <= 9) shot = true;
  }
  {
    // The turnover condition's draws are made whether or not the pass became a shot.
    const int a = Roll(p, 200), b = Roll(p, 100);
    if (shot && (g.GameClock > a + 200 || b <= 95)) {
      const int chance = std::min(n * 5, 30);
      if (Roll(p, 100) <= chance) ZQGAMECALLS::MarkBadPassTurnover(p);
    }
  }
  if (shot) {
    ShootChosen(p);
    return;
  }
  // The pass is completed and the possession goes on.
  c.AssistFlag = 1;
  ZQGAMECALLS::EndTimeoutInProgress(p);
  ZQGAMECALLS::ClearPlayResult(p);
  ZQclock::CalculatePlayTime(p);
  c.SkipComputerStrategy = 1;
  if (g.GameClock - g.PlayTimeUsed <= 1) {
    // Time runs out during the pass: the period ends without another call.
    pbp::ClearBuffer(p);
    booking::EndPeriod(p);
    const bool unwatched = g.Controllers[Side::Visitor] == Controller::Computer &&
                           g.Controllers[Side::Home] == Controller::Computer &&
                           p.settings.QXsetup.WatchComputerGames == 0;
    if (!unwatched && g.FastMode != 1) {
      ZQGAMECALLS::ClearPlayResult(p);
      p.presentation->ShowPlayByPlay(p);
    }
    ZQclock::AdvanceClock(p);
    ReenterGameLoop(p);
    return;
  }
  if (g.Situation != Situation::Fastbreak) c.MorphMarkers = 1;
  ZQclock::AdvanceClock(p);
  ZQGAMECALLS::ResumeOffenseAfterPass(p);
  ReenterGameLoop(p);
  p.presentation->UpdateScoreboard(p);
}

void PlayGridChosen(Program& p) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  const PossessionState& s = p.session.possession;
  const Side o = g.OffenseSide;
  c.CustomPlayType = c.CustomPlayPlayer = c.PbpLinesShown = 0;
  ZQGAMECALLS::MarkPlayGridCall(p);
  {
    const int r = Roll(p, 600);
    if (s.QuickShot[o] == 1 && g.GameClock < r + 100) {
      ZQFINDTOOLS::FindShooter(p);
      c.MorphMarkers = 1;
      if (Zooming(p) || g.FastMode == 0) p.presentation->PlaceCourtMarkers(p);
      DefenseFirstOrRun(p, GridDefenseFirst(p));
      return;
    }
  }
  const int slot = std::clamp(c.ChosenPlayerSlot, 1, 5);
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, o);
  const int chosen = coach::OnCourt(p, o, slot);
  if (chosen == g.BallHandler) {
    SetCallFromShotOption(p);
    if (p.session.screen.ShootCommand.Enabled) c.AssistFlag = 1;
    if (g.OffenseCall == OffenseCall::Outside) ZQCOACH::DecideDrive(p);
    DefenseFirstOrRun(p, GridDefenseFirst(p));
    return;
  }
  const int status = s.SlotOpenStatus[Ix(slot)];
  const int limit = status == 1 ? 30 : status == 2 ? 60 : status == 3 ? 90 : 10;
  const bool arrived = Roll(p, 100) <= limit;
  c.GridPassCompleted = arrived ? 1 : 0;
  if (arrived) {
    ZQGAMECALLS::GiveBallTo(p, RosterPlace{chosen}, slot);
  } else {
    ZQFINDTOOLS::FindShooter(p);
    if (Zooming(p) || g.FastMode == 0) {
      c.MorphMarkers = 1;
      ZqSetOpenStatus::AssignCourtSpots(p);
      p.presentation->PlaceCourtMarkers(p);
    }
  }
  CallWithDriveChance(p);
  DefenseFirstOrRun(p, GridDefenseFirst(p));
}

void ComputerChosen(Program& p) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  const int lead = g.Score[g.OffenseSide] - g.Score[g.DefenseSide];
  c.PbpLinesShown = 0;
  if (g.Situation == Situation::Fastbreak) {
    ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Fastbreak);
    c.NetPlayCode = "FASTBREAK";
    ZQFINDTOOLS::FindShooter(p);
    const int a = Roll(p, 2), b = Roll(p, 20), e = Roll(p, 10);
    const PossessionState& s = p.session.possession;
    if ((a == 1 && lead > 10 + b) || (e == 1 && s.FastbreakAttackers == s.FastbreakDefenders)) {
      PassChosen(p);
      return;
    }
    DefenseFirstOrRun(p, false);
    return;
  }
  if (g.Situation == Situation::OffensiveRebound) {
    const int a = Roll(p, 3), b = Roll(p, 20), e = Roll(p, 30);
    if ((a == 1 && lead > 15 + b) || e == 1) {
      PassChosen(p);
      return;
    }
    // The rebounder who has the ball shoots.
    ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Shoot);
    DefenseFirstOrRun(p, false);
    return;
  }
  ZQFINDTOOLS::FindShooter(p);
  const bool human =
      g.Controllers[Side::Visitor] == Controller::Human || g.Controllers[Side::Home] == Controller::Human;
  if (!Zooming(p) && (human || g.FastMode == 0)) {
    p.presentation->PlaceCourtMarkers(p);
    p.presentation->PlaceBallMarker(p);
  }
  CallWithDriveChance(p);
  DefenseFirstOrRun(p, false);
}

void DefensePlayCallChosen(Program& p) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  c.PbpLinesShown = 0;
  c.ForcedPassOut = 0;
  c.AssistFlag = 1;
  if (g.FastMode != 1) ZQGAMECALLS::KeepDefenseBeforeOnePlayCall(p);
  bool doubled = false;
  if (const BallTables t = TablesOf(p); t.coverage != nullptr) {
    int doubleTeam = 0;
    int coverage = 3;
    switch (c.DefenseCallCoverage) {
      case 1:
        coverage = 1;
        break;
      case 2:
        coverage = 2;
        break;
      case 4:
        coverage = 4;
        break;
      case 5:
        coverage = 6;
        break;
      case 6:
        doubleTeam = 1;
        break;
      default:
        break;
    }
    ZQGAMECALLS::SetCoverageOnBallHandler(p, t.option, doubleTeam, coverage);
    doubled = *t.doubleTeam == 1;
  }
  const bool forced = DrawForcedPassOut(p, doubled, PassOutRules{true});
  if (forced) PassOutOfPlay(p);
  // A held or burnt clock stays what it was called; any other call becomes the ball handler's shot.
  if (g.OffenseCall != OffenseCall::HoldBall && g.OffenseCall != OffenseCall::Burn) SetCallFromShotOption(p);
  if (!doubled && !forced && g.OffenseCall == OffenseCall::Outside) {
    bool drive = false;
    if (c.DefenseCallCoverage == 1) drive = Roll(p, 10) == 1;
    if (c.DefenseCallCoverage == 2) drive = Roll(p, 3) == 1;
    if (c.DefenseCallCoverage == 4) drive = true;
    if (drive) ZQCOACH::DecideDrive(p);
  }
  DefenseFirstOrRun(p, false);
}

namespace {

// One draw of the play-now search: true when slot S is accepted. K (CustomPlayType) may change.
bool SearchDraw(Program& p, int& S) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  const Side o = g.OffenseSide;
  // Player 6 ("Computer Choose Player") leaves the choice to the computer, as 0 does.
  const int P = c.CustomPlayPlayer >= 1 && c.CustomPlayPlayer <= 5 ? c.CustomPlayPlayer : 0;
  int& K = c.CustomPlayType;
  const bool chosenPlayer = P >= 1 && P <= 5;
  ZQGAMECALLS::GiveBallTo(p, 0);
  S = Roll(p, 5);
  if (chosenPlayer) {
    if (Roll(p, 50) == 1) S = P;
    // The second pull tests the chosen player's own shot option.
    const int r = Roll(p, 10);
    const bool open = OpenEnough(p, P);
    if (r == 1 && open && K == ShotOptionOf(p, o, coach::OnCourt(p, o, P))) S = P;
  }
  int E = coach::OnCourt(p, o, S);
  auto option = [&] { return g.ShotOption[o][Ix(E)]; };
  auto setOption = [&](int value) { ZQGAMECALLS::SetShotOption(p, o, RosterPlace{E}, value); };
  const PlayerRecord* rec = &coach::Player(p, o, E);
  if (chosenPlayer && S == P) {
    if (K >= 1 && K <= 3) {
      if (OpenEnough(p, S) && option() == K) return true;
    } else if (K == 4) {
      if (OpenEnough(p, S) && option() > 1) {
        c.CustomDrive = 1;
        return true;
      }
    } else if (K == 5) {
      if (option() > 1 && p.session.possession.SlotOpenStatus[Ix(S)] != 0) return true;
    } else if (K == 7) {
      const int a = Roll(p, 2), b = Roll(p, 5);
      if (a == 1 && S <= b) return true;
      if (OpenEnough(p, S)) return true;
    }
  }
  if (chosenPlayer) {
    const int chosenOption = ShotOptionOf(p, o, coach::OnCourt(p, o, P));
    const bool wrong = (K == 1 && chosenOption == 3) || (K == 3 && chosenOption == 1);
    bool force = false;
    const int coin = Roll(p, 2);
    if (coin == 1 && K > 0) {
      const bool open = OpenEnough(p, P);
      const int a = Roll(p, 10), b = Roll(p, 100);
      if (open && (a == 1 || !wrong) && b <= 90) force = true;
      const int e = Roll(p, 100);
      const bool open2 = OpenEnough(p, P);
      const int f = Roll(p, 10);
      if (rec->OffenseRating > e && open2 && f == 1) force = true;
    }
    if (K == 1) {
      if (rec->InsideRating < Roll(p, 4)) force = true;
    } else if (K == 2) {
      if (rec->OutsideRating < Roll(p, 4)) force = true;
    } else if (K == 3) {
      if (rec->ThreeRating < Roll(p, 3)) force = true;
    }
    if (Roll(p, 1000) == 1) force = true;
    if (force) {
      S = P;
      E = coach::OnCourt(p, o, S);
      rec = &coach::Player(p, o, E);
      if (option() == K || (option() == 3 && K == 6)) return true;
      const int a = Roll(p, 10), b = Roll(p, 10);
      if (a == 1 && (b == 1 || !wrong)) {
        if (K == 6) K = 3;
        // Only a shot kind is a shot option.
        if (K >= 1 && K <= 3) setOption(K);
        return true;
      }
      switch (K) {
        case 1:
          setOption(1);
          return true;
        case 2:
          setOption(2);
          return true;
        case 3: {
          if (option() == 3) return true;
          const int x = Roll(p, 2), y = Roll(p, 4);
          if (x == 1 || rec->ThreeRating < y) {
            setOption(3);
            return true;
          }
          break;
        }
        case 4:
          c.CustomDrive = 1;
          return true;
        case 5:
          return true;
        case 6:
          if (option() == 3) return true;
          if (Roll(p, 10) <= 9) {
            setOption(3);
            return true;
          }
          break;
        default:
          break;
      }
    }
  }
  if (K == 0 && P > 0) {
    const bool open = OpenEnough(p, S);
    const int r = Roll(p, 100);
    if (S == P && open && r <= 90) return true;
  }
  if (P == 0 && K > 0) {
    if (K >= 1 && K <= 3) {
      if (OpenEnough(p, S) && option() == K) return true;
    } else if (K == 6) {
      if (OpenEnough(p, S) && option() == 3) return true;
    } else if (K == 4) {
      const bool open = OpenEnough(p, S);
      if (option() > 1 && open) {
        c.CustomDrive = 1;
        return true;
      }
    } else if (K == 5) {
      const bool open = OpenEnough(p, S);
      if (option() > 1 && open) return true;
    }
  }
  if (P == 0 && K == 0) {
    const bool open = OpenEnough(p, S);
    const int r = Roll(p, 1000);
    if (open || r == 1) return true;
  }
  if (K != 6) {
    const bool open = OpenEnough(p, S);
    const int share = g.Period > p.league.LeagueRules.PeriodsPerGame ? 10 : LastPeriod(p) ? 20 : 30;
    const int r = Roll(p, 100);
    if (open && r <= share) return true;
  }
  if (Roll(p, 10000) == 1) return true;
  if (K == 6) {
    if (option() == 3) return true;
    if (Roll(p, 3) == 1 && option() == 2) {
      setOption(3);
      return true;
    }
    if (Roll(p, 10) == 1) {
      setOption(3);
      return true;
    }
  }
  return false;
}

}  // namespace

void UsePlayNowRoutine(Program& p) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  const Side o = g.OffenseSide;
  c.PbpLinesShown = 0;
  c.CustomPlayActive = 1;
  ZQGAMECALLS::MarkPlayGridCall(p);
  c.GoToCreates = 0;
  c.CustomDrive = 0;
  int S = 1;
  while (!SearchDraw(p, S)) {
  }
  const int& K = c.CustomPlayType;
  const int r = Roll(p, 10);
  if (K == 6 && r <= 9) ZQGAMECALLS::SetShotOption(p, o, RosterPlace{coach::OnCourt(p, o, S)}, 3);
  c.MorphMarkers = 1;
  ZqSetOpenStatus::AssignCourtSpots(p);
  p.presentation->PlaceCourtMarkers(p);
  ZQGAMECALLS::GiveBallTo(p, coach::OnCourt(p, o, S));
  switch (g.ShotOption[o][Ix(g.BallHandler)]) {
    case 1:
      ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Inside);
      break;
    case 3:
      ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Three);
      ZQGAMECALLS::SetForceThreeCall(p, K == 6 ? 1 : 0);
      break;
    default:
      ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Outside);
      ZQGAMECALLS::SetShotOption(p, o, RosterPlace{g.BallHandler}, 2);
      break;
  }
  if (c.CustomDrive == 1) ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Drive);
  if (K == 4) {
    ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Drive);
    c.CustomDrive = 1;
  }
  if (K == 5) {
    const PlayerRecord& h = coach::Player(p, o, g.BallHandler);
    const int a = Roll(p, 9), b = Roll(p, 10);
    c.GoToCreates = (h.PassingRating > a && b <= 9 && g.GameClock > 50) ? 1 : 0;
    const StatLine real = h.Stats[kRealSet];
    const StatLine replay = h.Stats[kReplaySet];
    const double realRate = real.Assists / (real.FieldGoalsAttempted + 1.0);
    const double replayRate = replay.Assists / (replay.FieldGoalsAttempted + 1.0);
    if (realRate > 0) {
      const double ratio = replayRate / realRate;
      if (ratio > 1.05) {
        if (Roll(p, 10) <= 6) c.GoToCreates = 0;
      } else if (ratio > 1.01) {
        if (Roll(p, 10) <= 8) c.GoToCreates = 0;
      }
    }
  }
  if (K == 7) ZQGAMECALLS::SetOffenseCall(p, OffenseCall::HoldBall);
  bool doubled = false;
  if (const BallTables t = TablesOf(p); t.coverage != nullptr) {
    ZQGAMECALLS::SetBallCoverage(p, *t.coverage);
    doubled = *t.doubleTeam == 1;
  }
  if (DrawForcedPassOut(p, doubled, PassOutRules{false})) PassOutOfPlay(p);
  if (g.OffenseCall != OffenseCall::HoldBall) SetCallFromShotOption(p);
  if (K == 7) ZQGAMECALLS::SetOffenseCall(p, OffenseCall::HoldBall);
  if (!Zooming(p) && g.FastMode == 0) p.presentation->PlaceCourtMarkers(p);
  DefenseFirstOrRun(p, true);
}

void GrayButtons(Program& p) {
  const GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  m.CustomPlayerPictureVisible = false;
  ZQGAMECALLS::GiveDecisionTo(p, std::nullopt);
  for (ScreenButton* b : {&m.PASSCommand, &m.ComputerCommand, &m.ShootCommand, &m.DriveCommand,
                          &m.FreeThrowCommand, &m.FastbreakCommand, &m.ContinueCommand}) {
    b->BackColor = m.PlayButtonBackColor;
  }
  m.OffenseFrameVisible = false;
  m.DefenseFrameVisible = false;
  const bool human =
      g.Controllers[Side::Visitor] == Controller::Human || g.Controllers[Side::Home] == Controller::Human;
  if (human || p.settings.QXsetup.WatchComputerGames == 1) p.presentation->RepaintPlayButtons(p);
}

}  // namespace ZQGAMESCREEN
