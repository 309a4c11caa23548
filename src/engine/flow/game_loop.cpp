// The main loop: one pass after another over the situation. Computer calls run at once; the
// loop returns when a user-coached side has the call. A new period or a jump ball continues in the
// same call by iterating, so a whole game never deepens the stack.
#include "engine/flow/game_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/numtext.h"
#include "engine/coach/coach.h"
#include "engine/coach/find_tools.h"
#include "engine/coach/open_status.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_tools.h"
#include "engine/flow/play_box.h"
#include "engine/possession/run_play.h"
#include "program/coach_draws.h"
#include "teams/team_left.h"

using namespace std::string_view_literals;

namespace ZQSETPLAYBOX {

using coach::Ix;
using coach::Roll;

namespace {

// Whether s is one of the listed situations: one bit a situation, one test a pass.
static_assert(static_cast<unsigned>(Situation::DeadBallOffense) < 32, "a situation is a bit of 32");
bool In(Situation s, std::initializer_list<Situation> list) {
  std::uint32_t set = 0;
  for (const Situation x : list) set |= 1u << static_cast<unsigned>(x);
  return ((set >> static_cast<unsigned>(s)) & 1u) != 0;
}
bool LastPeriod(const Program& p) { return p.session.game.Period >= p.league.LeagueRules.PeriodsPerGame; }

enum class PassEnd { NextPass, Return };

// Runs one possession step (a step of the caller's own when one is installed).
bool RunPlay(Program& p) {
  if (p.session.flow.RunPlayStep) {
    p.session.flow.RunPlayStep(p);
  } else {
    ZQPLAYBYPLAY::RunPlay(p);
  }
  return true;
}

PassEnd FinishPreparingPass(Program& p);

// Steps B.1 to B.17 of a pass: the per-pass state, with the pause of a watched game after B.9.
PassEnd PreparePass(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  PossessionState& ps = p.session.possession;
  if (f.AutoPlayExit == 1) return PassEnd::Return;
  if (g.OffenseSide == g.DefenseSide) g.DefenseSide = Opposite(g.OffenseSide);
  p.pbp.PbpLineMorph.fill(0);
  ps.InboundPhase = 0;
  f.BackcourtPhase = 0;
  if (g.Situation == Situation::OffensiveRebound || g.Situation == Situation::Fastbreak) ps.InboundSpot = 0;
  if (IsTimeout(g.Situation) && ps.InboundSpot != 1 && ps.InboundSpot != 2) ps.InboundSpot = 2;
  if (IsQuarter(g.Situation)) ps.InboundSpot = 4;
  if (ps.InboundSpot > 0) {
    DecideInboundPhase(p);
    p.session.booking.BackcourtStart = 0;
  }
  if (p.session.booking.BackcourtStart == 1) {
    const int m = g.GameClock / 600;
    const int option = p.settings.QXsetup.BackcourtDisplay[LastPeriod(p) ? 1 : 0];
    if (m < option && option != 0) f.BackcourtPhase = 1;
    const int pressure = g.DefensePressure[g.DefenseSide];
    if (pressure == 2 || pressure == 4) f.BackcourtPhase = 1;
  }
  if (g.Situation == Situation::Fastbreak || g.Situation == Situation::OffensiveRebound ||
      p.session.booking.OffensiveRebound == 1)
    f.BackcourtPhase = 0;

  // The offense's poorest free-throw shooter on court.
  // The fractions made / attempted are compared as fractions, without dividing: two different
  // fractions of 16-bit counts lie much further apart than the rounding of a quotient, so the order is
  // the quotients' order.
  p.session.coach.WorstFreeThrowShooter = 0;
  std::int64_t bestMade = 1, bestAttempts = 1;
  for (int j = 1; j <= 5; ++j) {
    const int player = coach::OnCourt(p, g.OffenseSide, j);
    const StatLine& real = coach::Player(p, g.OffenseSide, player).Stats[kRealSet];  // packed: read in place
    const int attempts = real.FreeThrowsAttempted;
    if (attempts > 9) {
      const std::int64_t made = real.FreeThrowsMade;
      if (made * bestAttempts < bestMade * attempts) {
        bestMade = made;
        bestAttempts = attempts;
        p.session.coach.WorstFreeThrowShooter = player;
      }
    }
  }
  // Crunch time.
  f.CrunchTime = 0;
  if (LastPeriod(p) && g.GameClock < 3600) {
    const int m = std::abs(p.session.coach.ScoreMargin);
    if (m <= 10 && g.GameClock < 1200) f.CrunchTime = 1;
    if (m <= 12 && g.GameClock < 3000) f.CrunchTime = 1;
    if (m >= 7 && g.GameClock < 100) f.CrunchTime = 0;
    if (m >= 10 && g.GameClock < 300) f.CrunchTime = 0;
  }
  if (g.Situation == Situation::OffensiveRebound && p.session.narration.ReboundKickedOut == 1)
    g.Situation = Situation::Offense;

  // The game screen of the pass: pictures and bench hidden, the Burn button where the clock allows.
  GameScreenModel& m = p.session.screen;
  if (g.FastMode == 0) {
    m.CoachImage.Visible = false;
    m.DeadballTeamImageSide.reset();
    m.BenchCommand.Visible = false;
  }
  m.BurnCommand.Enabled = ((LastPeriod(p) && g.GameClock <= 1800) || g.GameClock < 1200) &&
                          g.ShotClock >= 20 && g.GameClock >= 20;
  // The pause of a watched computer game: a moment to press Pause before the next play. A paused game
  // returns to the event loop, so that no click re-enters the loop while it waits; the screen's Continue
  // goes on with this pass from the step after the pause.
  ScreenButton& pause = m.PauseCommand;
  if (g.FastMode != 1) pause.Visible = false;
  if (g.Controllers[Side::Visitor] == Controller::Computer &&
      g.Controllers[Side::Home] == Controller::Computer && p.settings.QXsetup.WatchComputerGames == 1 &&
      f.GameUnderway && pause.Caption != "Start"sv) {
    pause = {"Pause", true, true, GameScreenModel::kRed};
    for (int i = 0; i < 10 && pause.Caption == "Pause"sv; ++i) {
      p.prompts->SleepMs(150);
      p.prompts->Yield();
    }
    if (pause.Caption == "Pause"sv) pause.Visible = false;
    if (pause.Caption == "Continue"sv) {
      pause.Visible = true;
      return PassEnd::Return;
    }
  }
  return FinishPreparingPass(p);
}

// Steps B.10 to B.17 of a pass, after the pause.
PassEnd FinishPreparingPass(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  PossessionState& ps = p.session.possession;
  GameScreenModel& m = p.session.screen;
  // A free throw whose shooter left the court or the team is taken by a random court player.
  if (IsFreeThrow(g.Situation)) {
    const PlayerRecord& h = coach::Player(p, g.OffenseSide, g.BallHandler);
    if (ps.BallHandlerSlot == 0 || g.BallHandler == 0 ||
        h.TeamNumber != p.teamSlots.SlotTeam[g.OffenseSide] ||
        p.teamSlots.PlayerInactive[g.OffenseSide][Ix(g.BallHandler)] != 0) {
      ps.BallHandlerSlot = Roll(p, 5);
      g.BallHandler = coach::OnCourt(p, g.OffenseSide, ps.BallHandlerSlot);
      p.session.narration.BallHandlerName =
          coach::CompletedSurname(p, coach::Player(p, g.OffenseSide, g.BallHandler).LastName.trimmed());
    }
  }
  // Matchups of the play, with random switches against a man defense.
  const Side d = g.DefenseSide;
  for (int j = 1; j <= 5; ++j) p.session.coach.ActiveMatchups[d][Ix(j)] = g.DefenseMatchups[d][Ix(j)];
  f.DefenseSwitched = 0;
  {
    const int r = Roll(p, 3);
    if (r == 1 && g.DefenseType[d] == 0) {
      f.DefenseSwitched = 1;
      auto swap = [&] {
        int a = Roll(p, 4);
        const int b = Roll(p, 5);
        if (a == b) a = 5;
        std::swap(p.session.coach.ActiveMatchups[d][Ix(a)], p.session.coach.ActiveMatchups[d][Ix(b)]);
      };
      swap();
      if (Roll(p, 10) == 1) swap();
    }
  }
  if (IsFreeThrow(g.Situation)) MatchFreeThrowDefenders(p);
  // The bench menu and the intentional miss: a user's offense at its late free throws may miss.
  if (g.FastMode != 1) {
    m.BenchMenuEnabled = false;
    m.IntentionalMissFtCheckVisible = false;
  }
  if (g.Controllers[g.OffenseSide] == Controller::Human && LastPeriod(p) && g.GameClock <= 600) {
    m.IntentionalMissFtCheckVisible = IsFreeThrow(g.Situation);
  }
  if (g.FastMode == 0) m.DeadBallBenchPictureVisible = false;
  m.BenchScreenOpened = false;
  // Double teams at each court player's shot option.
  ps.DoubleTeamCount = 0;
  const Side o = g.OffenseSide;
  for (int j = 1; j <= 5; ++j) {
    const int player = coach::OnCourt(p, o, j);
    const int option = g.ShotOption[o][Ix(player)];
    const int doubled = option == 1   ? ps.DoubleTeamInside[o][Ix(player)]
                        : option == 2 ? ps.DoubleTeamOutside[o][Ix(player)]
                        : option == 3 ? ps.DoubleTeamThree[o][Ix(player)]
                                      : 0;
    if (doubled == 1) ++ps.DoubleTeamCount;
  }
  if (g.ComputerPlaysUntil == StopPoint::None && g.FastMode == 0) p.presentation->RefreshGameScreen(p);
  m.PlayPictureEnabled = !(g.ComputerPlaysUntil != StopPoint::None && g.FastMode == 0);
  p.session.playCall.ForcedPassOut = 0;  // the forced pass-out of the user's last call
  // The internet guest only shows the game: the host decides every call.
  if (g.PostGameDone || g.GameOver || p.exchange.NetClientSide) return PassEnd::Return;
  // The play buttons' captions; a free throw shows its shooter on the court.
  if (g.FastMode == 0) {
    m.DriveCommand.Caption = "Drive";
    m.ShootCommand.Caption = "Shoot";
    m.PASSCommand.Caption = "Pass";
    m.FreeThrowCommand.Caption = "Free Throw";
    if (IsFreeThrow(g.Situation)) p.presentation->PlaceCourtMarkers(p);
  }
  return PassEnd::NextPass;
}

// Step B.19: the side whose call is pending.
void FixDecidingSide(Program& p) {
  GameState& g = p.session.game;
  const Situation s = g.Situation;
  if (In(s, {Situation::Offense, Situation::OffensiveRebound, Situation::TimeoutOffense,
             Situation::QuarterOffense, Situation::DeadBallOffense})) {
    g.DecidingSide = g.OffenseSide;
  } else if (s == Situation::Fastbreak) {
    g.DecidingSide = g.OffenseSide;
    SetUpFastbreak(p);
  } else if (s == Situation::DefenseCall) {
    g.DecidingSide = g.DefenseSide;
    if (g.Controllers[g.DefenseSide] == Controller::Human &&
        p.settings.QXsetup.ComputerCoachBothDefenses == 0) {
      p.session.flow.HumanCallPending = 1;
    }
  } else if (In(s, {Situation::Defense, Situation::TimeoutDefense, Situation::QuarterDefense,
                    Situation::DeadBallDefense, Situation::FreeThrowWait})) {
    g.DecidingSide = g.DefenseSide;
  } else if (s == Situation::JumpBall1) {
    g.DecidingSide = Side::Visitor;
  } else if (s == Situation::JumpBall2) {
    g.DecidingSide = Side::Home;
  } else if (s == Situation::FreeThrowShoot) {
    g.DecidingSide = g.OffenseSide;
    const OffenseCall call = g.OffenseCall;
    if ((call == OffenseCall::Shoot1 || call == OffenseCall::Shoot2For1 || call == OffenseCall::Shoot1And1) &&
        p.session.flow.LastFreeThrowBreak == 0) {
      p.session.flow.LastFreeThrowBreak = 1;
      g.DecidingSide = g.DefenseSide;
      g.Situation = Situation::FreeThrowWait;
    }
  }
}

// Step 3 of the computer decisions: whether the computer makes this call.
bool ComputerCalls(Program& p) {
  GameState& g = p.session.game;
  const SetupRecord& setup = p.settings.QXsetup;
  const std::optional<Side> side = g.DecidingSide;
  const Controller controller = side ? g.Controllers[*side] : Controller::Computer;
  const Situation s = g.Situation;
  bool computer = false;
  if (controller == Controller::Human &&
      In(s, {Situation::Offense, Situation::Fastbreak, Situation::OffensiveRebound})) {
    const int period = std::min<int>(g.Period, 5);
    const int band = g.GameClock >= 3600 ? 1 : g.GameClock >= 1200 ? 2 : 3;
    const int share = setup.PlayCallPercent(period, band);
    if (Roll(p, 10) > share) computer = true;
  }
  if (p.session.flow.HumanCallPending == 1) computer = false;
  if (controller == Controller::Computer) computer = true;
  if (In(s,
         {Situation::Offense, Situation::DefenseCall, Situation::Fastbreak, Situation::OffensiveRebound})) {
    // Not while the bench panel is open for the user.
    const bool bench = p.session.screen.BenchScreenOpened || p.session.screen.DeadBallBenchPictureVisible;
    if (setup.ComputerCoachBothOffenses == 1 && side == g.OffenseSide && !bench) computer = true;
    if (setup.ComputerCoachBothDefenses == 1 && side == g.DefenseSide && !bench) computer = true;
  } else if (setup.ComputerCoachBothDefenses == 1 && side == g.DefenseSide) {
    ZQCOACH::SetComputerStrategy(p);
  }
  if (controller == Controller::Human && g.GameClock == p.league.LeagueRules.MinutesPerPeriod * 600)
    computer = false;
  if (g.ComputerPlaysUntil != StopPoint::None || g.FastMode == 1) computer = true;
  return computer;
}

void DeadBallMatchups(Program& p) {
  GameState& g = p.session.game;
  const Situation s = g.Situation;
  for (Side side : kSides) {
    const GamePlanRecord& plan = p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[side]));
    if (g.Controllers[side] != Controller::Computer && plan.ComputerMatchups != 1) continue;
    const bool offenseCall = In(s, {Situation::FreeThrowShoot, Situation::TimeoutOffense,
                                    Situation::DeadBallOffense, Situation::QuarterOffense}) &&
                             side == g.OffenseSide;
    const bool defenseCall = In(s, {Situation::FreeThrowWait, Situation::TimeoutDefense,
                                    Situation::DeadBallDefense, Situation::QuarterDefense}) &&
                             side == g.DefenseSide;
    const bool jumpCall = (s == Situation::JumpBall1 && side == Side::Visitor) ||
                          (s == Situation::JumpBall2 && side == Side::Home);
    if (!offenseCall && !defenseCall && !jumpCall) continue;
    ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
    if (Roll(p, 3) == 1) {
      for (int j = 1; j <= 5; ++j) g.DefenseMatchups[side][Ix(j)] = j;
    } else {
      ZQCOACH::SetComputerMatchups(p, side);
    }
  }
}

// The strategy redraw of the computer's decision: SetComputerStrategy when RandomNumber(n) = 1 and the
// deciding side is computer-coached (or always, for the defense's answer).
void Redraw(Program& p, int n, bool anyController) {
  const int r = Roll(p, n);
  const std::optional<Side> side = p.session.game.DecidingSide;
  const bool computer = side && p.session.game.Controllers[*side] == Controller::Computer;
  if (r == 1 && (anyController || computer)) ZQCOACH::SetComputerStrategy(p);
}

// The court markers of the computer's call: on screen, or while the computer plays ahead.
void PlaceComputerCallMarkers(Program& p) {
  if (p.session.game.ComputerPlaysUntil != StopPoint::None || p.session.game.FastMode == 0)
    p.presentation->PlaceCourtMarkers(p);
}

PassEnd ComputerOffense(Program& p) {
  GameState& g = p.session.game;
  const RulesRecord& rules = p.league.LeagueRules;
  ZqSetOpenStatus::CalculateOpenStatus(p);
  ZQFINDTOOLS::FindShooter(p);
  PlaceComputerCallMarkers(p);
  if (LastPeriod(p) && g.Score[g.OffenseSide] > g.Score[g.DefenseSide]) {
    if (rules.ShotClockSeconds == 0) {
      if (g.GameClock < 100 + Roll(p, 100)) g.OffenseCall = OffenseCall::HoldBall;
    } else if (g.GameClock < rules.ShotClockSeconds * 10 && g.ShotClock >= g.GameClock) {
      g.OffenseCall = OffenseCall::HoldBall;
    }
  }
  bool answer = Roll(p, 3) == 1;
  {
    const int a = Roll(p, 3), b = Roll(p, 3000);
    if (std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]) < 10 && LastPeriod(p) && a < 3 &&
        g.GameClock < 600 + b)
      answer = true;
  }
  // A user-coached offense whose call the computer makes is answered only once the user has picked a
  // play type or a player in the custom play box.
  const PlayCallState& c = p.session.playCall;
  if (g.Controllers[g.OffenseSide] == Controller::Human && c.CustomPlayType == 0 && c.CustomPlayPlayer == 0)
    answer = false;
  if (LastPeriod(p) && g.GameClock <= 1200) answer = true;
  if (!(g.Controllers[g.DefenseSide] != Controller::Computer && g.FastMode != 1 &&
        g.ComputerPlaysUntil == StopPoint::None))
    answer = false;
  if (answer) {
    g.Situation = Situation::DefenseCall;
    return PassEnd::NextPass;
  }
  return RunPlay(p) ? PassEnd::NextPass : PassEnd::Return;
}

PassEnd ComputerDecision(Program& p) {
  GameState& g = p.session.game;
  const bool fast = g.FastMode == 1;
  const bool zooming = g.ComputerPlaysUntil != StopPoint::None;
  if (g.BallHandler != 0 && coach::CourtSlotOf(p, g.OffenseSide, g.BallHandler) == 0)
    ZQFINDTOOLS::FindShooter(p);
  if (!fast && !zooming && g.DecidingSide) {
    ScreenLabel& label = p.session.screen.PlayLabel;
    const TeamRecord& team = coach::TeamOf(p, *g.DecidingSide);
    label.Visible = true;
    label.Caption = "<Computer Call>";
    label.ForeColor = team.RoadForeColor;
    label.BackColor = team.RoadBackColor;
    if (g.Controllers[g.DefenseSide] == Controller::Human || p.settings.QXsetup.WatchComputerGames == 1) {
      p.presentation->RefreshGameScreen(p);
    }
  }
  const Situation s = g.Situation;
  const bool phaseFirst = p.session.possession.InboundPhase == 1 || p.session.flow.BackcourtPhase == 1;
  if (phaseFirst && IsOffenseSetUp(s)) return RunPlay(p) ? PassEnd::NextPass : PassEnd::Return;
  if (s == Situation::DefenseCall) {
    int n = fast ? (zooming ? 1 : 5) : 1;
    const bool late = (LastPeriod(p) && g.GameClock < 3000) || g.GameClock < 600;
    if (g.Controllers[g.DefenseSide] == Controller::Computer && late) n = 1;
    Redraw(p, n, true);
    return RunPlay(p) ? PassEnd::NextPass : PassEnd::Return;
  }
  if (s == Situation::TimeoutDefense || s == Situation::QuarterDefense || s == Situation::DeadBallDefense) {
    int n = fast ? 10 : 1;
    if (s == Situation::DeadBallDefense && zooming) n = 1;
    Redraw(p, n, false);
    g.Situation = s == Situation::TimeoutDefense   ? Situation::TimeoutOffense
                  : s == Situation::QuarterDefense ? Situation::QuarterOffense
                                                   : Situation::DeadBallOffense;
    return PassEnd::NextPass;
  }
  if (s == Situation::TimeoutOffense || s == Situation::QuarterOffense) {
    g.Situation = Situation::Defense;
    return PassEnd::NextPass;
  }
  if (s == Situation::DeadBallOffense) {
    g.Situation = Situation::Offense;
    return PassEnd::NextPass;
  }
  if (s == Situation::JumpBall1) {
    Redraw(p, 1, false);
    g.Situation = Situation::JumpBall2;
    return PassEnd::NextPass;
  }
  if (s == Situation::JumpBall2) {
    Redraw(p, 1, false);
    g.Situation = Situation::JumpBall;
    ZQGAMETOOLS::RunJumpBall(p);
    return PassEnd::NextPass;  // the tip leaves "OFFENSE": the game goes on in this call
  }
  if (s == Situation::Defense) {
    Redraw(p, fast && !zooming ? 20 : 1, false);
    g.Situation = Situation::Offense;
    return PassEnd::NextPass;
  }
  if (s == Situation::FreeThrowShoot) return RunPlay(p) ? PassEnd::NextPass : PassEnd::Return;
  if (s == Situation::FreeThrowWait) {
    g.Situation = Situation::FreeThrowShoot;
    Redraw(p, fast ? 5 : 1, false);
    return PassEnd::NextPass;
  }
  if (s == Situation::Offense) return ComputerOffense(p);
  if (s == Situation::OffensiveRebound) {
    if (Roll(p, 100) <= 90) {
      g.OffenseCall = OffenseCall::OffensiveRebound;
      g.BallHandler = g.Rebounder;
    } else {
      g.PlayResult = PlayResult::None;
      g.Situation = Situation::Offense;
      p.session.possession.ReboundState = 0;
      ZqSetOpenStatus::CalculateOpenStatus(p);
      ZQFINDTOOLS::FindShooter(p);
      const int option = g.ShotOption[g.OffenseSide][Ix(g.BallHandler)];
      if (option == 1) g.OffenseCall = OffenseCall::Inside;
      if (option == 2) g.OffenseCall = OffenseCall::Outside;
      if (option == 3) g.OffenseCall = OffenseCall::Three;
      if (g.FastMode != 1) p.presentation->PlaceCourtMarkers(p);
      p.session.booking.LastOffenseCall = OffenseCall::OffensiveRebound;
      p.session.booking.LastSituation = Situation::OffensiveRebound;
    }
    return RunPlay(p) ? PassEnd::NextPass : PassEnd::Return;
  }
  if (s == Situation::Fastbreak) {
    ZQFINDTOOLS::FindShooter(p);
    PlaceComputerCallMarkers(p);
    return RunPlay(p) ? PassEnd::NextPass : PassEnd::Return;
  }
  return PassEnd::Return;
}

}  // namespace

void BuildSideNames(Program& p) {
  BySide<std::string> names;
  for (Side side : kSides) {
    std::string name = coach::TeamOf(p, side).City.trimmed();
    if (name.size() >= 2 && (numtext::Right(name, 2) == " C"sv || numtext::Right(name, 2) == " L"sv)) {
      name = name.substr(0, name.size() - 2);
    }
    names[side] = name;
  }
  if (names[Side::Visitor] == names[Side::Home]) {
    for (Side side : kSides) names[side] = coach::TeamOf(p, side).City.trimmed();
  }
  p.session.narration.SideName = names;
}

void DecideInboundPhase(Program& p) {
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  ps.InboundPhase = 0;
  if (ps.InboundSpot <= 0) return;
  if (ps.InboundSpot == 1 || ps.InboundSpot == 2) {
    ps.InboundPhase = 1;
    return;
  }
  const int m = g.GameClock / 600;
  const int option = p.settings.QXsetup.BackcourtDisplay[LastPeriod(p) ? 1 : 0];
  if (m < option) ps.InboundPhase = 1;
  if (option == 0) ps.InboundPhase = 0;
  const int pressure = g.DefensePressure[g.DefenseSide];
  if (pressure == 2 || pressure == 4) ps.InboundPhase = 1;
}

namespace {

// `resumed`: the first pass goes on after its pause (the steps before it have run).
void RunPasses(Program& p, bool resumed) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  if (f.AutoPlayExit == 1) return;
  BuildSideNames(p);
  std::string& photos = p.folders.PhotoFolder;
  if (!photos.empty() && photos.back() != '/') photos += '/';
  if (!IsJumpBall(g.Situation)) f.JumpBallPlayer = {};
  // In an internet game each side's user makes all his own calls.
  if (p.exchange.NetHostSide || p.exchange.NetClientSide) {
    p.settings.QXsetup.ComputerCoachBothOffenses = 0;
    p.settings.QXsetup.ComputerCoachBothDefenses = 0;
  }
  for (;;) {
    const PassEnd prepared = resumed ? FinishPreparingPass(p) : PreparePass(p);
    resumed = false;
    if (prepared == PassEnd::Return) return;
    LateGameSettingsAndTimeouts(p);
    FixDecidingSide(p);
    const Situation s = g.Situation;
    if (IsFreeThrow(s) || s == Situation::Offense || IsTimeout(s) || IsDeadBall(s) || IsQuarter(s) ||
        s == Situation::JumpBall1 || s == Situation::JumpBall2) {
      p.session.flow.PbpDisplayLine = 0;
    }
    const bool screen = g.FastMode == 0;
    if (screen && g.ComputerPlaysUntil == StopPoint::None) ResetPlayButtons(p.session);
    if (screen) OfferDeadBallBench(p);
    const bool computer = ComputerCalls(p);
    if (screen) {
      const bool ahead = g.ComputerPlaysUntil != StopPoint::None;
      p.session.screen.ZOOMLabel.Visible = ahead;
      p.session.screen.BusyPointer = ahead;
      p.session.screen.PlayLabel.Visible = true;
    }
    if (screen && (IsTimeout(g.Situation) || IsQuarter(g.Situation) || IsDeadBall(g.Situation) ||
                   IsFreeThrow(g.Situation))) {
      LoadCoachImage(p);
      LoadArenaImage(p);
      if (g.DecidingSide) p.session.screen.DeadballTeamImageSide = g.DecidingSide;
    }
    DeadBallMatchups(p);
    if (!computer) {
      // The user has the call: the play box shows it and the game waits for the click. A user's offense
      // gets its play grid first, from the open status of each court slot.
      if (screen && g.Situation == Situation::Offense && g.DecidingSide == g.OffenseSide) {
        ZqSetOpenStatus::CalculateOpenStatus(p);
        p.presentation->ShowOffensePlayGrid(p);
      }
      if (screen) FillPlayBox(p);
      return;
    }
    if (ComputerDecision(p) == PassEnd::Return) {
      if (coach::CourtSlotOf(p, g.OffenseSide, g.BallHandler) == 0) ZQFINDTOOLS::FindShooter(p);
      if (screen) p.presentation->RefreshGameScreen(p);
      return;
    }
  }
}

}  // namespace

namespace {

void RunLoop(Program& p, bool resumed) {
  RunPasses(p, resumed);
  // An overtime begun in this call is played by it; its sides rest once it returns.
  if (p.session.flow.OvertimeRestPending) ZQclock::RestForOvertime(p);
}

}  // namespace

void RunGameLoop(Program& p) { RunLoop(p, false); }

void ContinuePausedGame(Program& p) { RunLoop(p, true); }

void MatchFreeThrowDefenders(Program& p) {
  const Side d = p.session.game.DefenseSide;
  if (d != Side::Visitor && d != Side::Home) return;
  for (int k = 1; k <= 5; ++k) p.session.coach.ActiveMatchups[d][Ix(k)] = k;
}

}  // namespace ZQSETPLAYBOX

namespace ZQGAMETOOLS {

void LeaveSlotForGameScreen(Program& p, TeamSlot slot) { ZQLOADTEAM::LeaveSlotCurrent(p, slot); }

}  // namespace ZQGAMETOOLS
