// The dead-ball advance, the opening ceremony and timeouts.
#include <algorithm>

#include "engine/coach/coach.h"
#include "engine/control/play_calls.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_tools.h"
#include "engine/flow/play_box.h"
#include "engine/lineups/lineups.h"
#include "gamescreen/play/play_common.h"
#include "gamescreen/play/play_methods.h"

namespace ZQGAMESCREEN {

namespace play {

namespace {

bool AtTheOpening(const Program& p) {
  const GameState& g = p.session.game;
  return g.Period == 1 && g.GameClock == p.league.LeagueRules.MinutesPerPeriod * 600;
}

// The ceremony runs for a press by the home side, or by the visitor while the home side is coached by
// the computer: in a game between two users only the home user's press starts it.
bool OpeningSide(const Program& p, Side side) {
  return side == Side::Home ||
         (side == Side::Visitor && p.session.game.Controllers[Side::Home] == Controller::Computer);
}

}  // namespace

bool PlayAnthemIfDue(Program& p, Side side) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  const int anthem1 = coach::TeamOf(p, Side::Visitor).Anthem, anthem2 = coach::TeamOf(p, Side::Home).Anthem;
  if (anthem1 == anthem2) c.AnthemPlayed[Side::Visitor] = 1;
  const bool due = c.AnthemPlayed[Side::Home] != 1 && p.settings.QXsetup.NationalAnthem == 1 &&
                   IsJumpBall(g.Situation) && AtTheOpening(p) && g.FastMode != 1 &&
                   g.OnCourt[Side::Visitor][5] > 0 && g.OnCourt[Side::Home][5] > 0 && OpeningSide(p, side);
  if (!due) return false;
  // The visitor's anthem first, then the home team's.
  const Side anthemSide = c.AnthemPlayed[Side::Visitor] == 1 ? Side::Home : Side::Visitor;
  c.AnthemPlayed[anthemSide] = 1;
  p.presentation->PlayEffectSound(p, 81 + coach::TeamOf(p, anthemSide).Anthem);
  return true;
}

void AnnounceLineupsIfDue(Program& p, Side side, bool firstKindOnly) {
  const GameState& g = p.session.game;
  const SetupRecord& setup = p.settings.QXsetup;
  PlayCallState& c = p.session.playCall;
  const int kind = setup.NarratorStartingLineups;
  const bool wanted = firstKindOnly ? kind == 1 : kind >= 1;
  if (g.ComputerPlaysUntil != StopPoint::None || g.FastMode != 0 || !wanted || setup.NarratorOn != 1 ||
      c.LineupsAnnounced != 0 || !AtTheOpening(p) || !OpeningSide(p, side)) {
    return;
  }
  GameScreenModel& m = p.session.screen;
  p.presentation->StopMediaPlayers(p);
  m.PlayLabel.BackColor = 0;
  m.PlayLabel.ForeColor = 0xFFFFFF;
  m.PlayLabel.Caption = " Starting Lineups.... ";
  p.presentation->RepaintPlayButtons(p);
  const std::string intro = p.presentation->ComposeLineupIntro(p);
  c.LineupsAnnounced = 1;
  if (intro.size() > 20) {
    p.pbp.SpeechFlags = 2;  // what was queued is dropped, and the lineups are spoken before the tip-off
    p.presentation->SpeakText(p, intro);
  }
  p.presentation->RefreshGameScreen(p);
}

}  // namespace play

using namespace play;

void ContinueChosen(Program& p, std::optional<Side> pressing) {
  const GameState& g = p.session.game;
  PlayCallState& c = p.session.playCall;
  if (g.Situation == Situation::JumpBall2 && pressing) {
    if (PlayAnthemIfDue(p, *pressing)) return;
    AnnounceLineupsIfDue(p, *pressing, false);
  }
  // While the computer plays on for the user, the court is drawn afresh.
  if (g.ComputerPlaysUntil != StopPoint::None) p.presentation->LoadCourtImage(p);
  c.PbpLinesShown = 0;
  const bool advance = p.session.possession.InboundPhase == 1 || p.session.flow.BackcourtPhase == 1;
  if (advance && IsOffenseSetUp(g.Situation)) {
    RunStep(p);
    ReenterGameLoop(p);
    return;
  }
  auto next = [&](Situation s) {
    ZQGAMECALLS::SetSituation(p, s);
    ReenterGameLoop(p);
  };
  switch (g.Situation) {
    case Situation::DeadBallDefense:
      return next(Situation::DeadBallOffense);
    case Situation::DeadBallOffense:
      return next(Situation::Offense);
    case Situation::QuarterDefense:
      return next(Situation::QuarterOffense);
    case Situation::QuarterOffense:
      return next(Situation::Defense);
    case Situation::TimeoutDefense:
      return next(Situation::TimeoutOffense);
    case Situation::JumpBall1:
      return next(Situation::JumpBall2);
    case Situation::TimeoutOffense: {
      p.session.screen.TimeoutCommand.Enabled = true;
      ZQLOADLINEUPS::SetCourtLineups(p);
      ZQGAMETOOLS::LeaveSlotForGameScreen(p, g.DefenseSide);
      const int r = Roll(p, g.FastMode == 1 ? 10 : 1);
      if (g.Controllers[g.DefenseSide] == Controller::Computer && r == 1) {
        // The computer coach draws the strategy of the deciding side: the defence's, for the moment.
        const std::optional<Side> deciding = g.DecidingSide;
        ZQGAMECALLS::GiveDecisionTo(p, g.DefenseSide);
        ZQCOACH::SetComputerStrategy(p);
        ZQGAMECALLS::GiveDecisionTo(p, deciding);
      }
      ZQGAMECALLS::EndTimeoutInProgress(p);
      return next(Situation::Offense);
    }
    case Situation::JumpBall2:
      // The tip, then the game goes on to the next decision of a user; Continue ends there.
      ZQGAMECALLS::SetSituation(p, Situation::JumpBall);
      ZQGAMETOOLS::RunJumpBall(p);
      ReenterGameLoop(p);
      return;
    default:
      break;
  }
  if (!p.session.flow.GameUnderway || g.Situation == Situation::JumpBall) {
    ZQGAMETOOLS::RunJumpBall(p);
    ReenterGameLoop(p);
    return;
  }
  switch (g.Situation) {
    case Situation::FreeThrowWait:
      ZQGAMECALLS::GiveDecisionTo(p, g.OffenseSide);
      return next(Situation::FreeThrowShoot);
    case Situation::Defense:
      ZQGAMECALLS::GiveDecisionTo(p, g.OffenseSide);
      return next(Situation::Offense);
    case Situation::Offense:
      ZQGAMECALLS::GiveDecisionTo(p, g.OffenseSide);
      ReenterGameLoop(p);
      return;
    default:
      return;
  }
}

std::optional<Side> play::SideLeftForGameScreen(const Program& p) { return p.teamSlots.SlotIndex.GameSide(); }

void ContinueChosen(Program& p) { ContinueChosen(p, SideLeftForGameScreen(p)); }

void TimeoutChosen(Program& p) {
  const GameState& g = p.session.game;
  const Side side = g.DecidingSide.value_or(Side::Visitor);
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
  ZQGAMECALLS::CallTimeout(p, side);  // the timeout is in progress until play goes on after it
  p.session.screen.TimeoutCommand.Enabled = false;
  ZQGAMETOOLS::ApplyTimeoutRest(p);
  p.presentation->RefreshGameScreen(p);
  ZQGAMECALLS::NameTimeoutTeam(p, side);
  const Situation s = g.Situation;
  if (!(IsFreeThrow(s) || IsDeadBall(s) || IsQuarter(s))) {
    ZQGAMECALLS::SetSituation(p, Situation::TimeoutDefense);
    ZQGAMECALLS::GiveDecisionTo(p, g.DefenseSide);
  }
  if (p.exchange.NetHostSide) p.presentation->SendUpdate(p);
  ReenterGameLoop(p);
  ZQGAMECALLS::MarkTimeoutTaken(p);
}

void RunRemotePlayCall(Program& p) {
  const std::string& code = p.session.playCall.NetPlayCode;
  static constexpr struct {
    const char* code;
    void (*method)(Program&);
  } kCalls[] = {{"DEFENSE-CALL", DefensePlayCallChosen},
                {"USEPLAY", UsePlayNowRoutine},
                {"TIMEOUT", TimeoutChosen},
                {"FREETHROW", FreeThrowChosen},
                {"SHOOT", ShootChosen},
                {"DRIVE", DriveChosen},
                {"PASS", PassChosen},
                {"FASTBREAK", FastBreakChosen},
                {"BURN", BurnChosen},
                {"COMPUTER", ComputerChosen},
                {"PLAYGRID", PlayGridChosen}};
  bool ran = false;
  for (const auto& call : kCalls) {
    if (code == call.code) {
      call.method(p);
      ran = true;
    }
  }
  if (!ran && code == "READY") {
    // The host's side has the next call; before the opening tip its user starts the game.
    if (p.session.flow.NetHostTeam) ZQGAMECALLS::GiveDecisionTo(p, *p.session.flow.NetHostTeam);
    if (!p.session.flow.GameUnderway) {
      p.session.screen.ContinueCommand.Enabled = true;
      p.session.screen.DefenseCommand.Enabled = true;
    } else {
      ContinueChosen(p);
    }
  }
  ZQGAMETOOLS::ColorPlayButtons(p.session);
}

}  // namespace ZQGAMESCREEN
