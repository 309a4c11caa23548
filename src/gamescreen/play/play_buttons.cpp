#include "gamescreen/play/play_buttons.h"

#include <algorithm>

#include "base/numtext.h"
#include "engine/control/play_calls.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/bench/bench_screen.h"
#include "gamescreen/play/play_common.h"
#include "gamescreen/play/play_methods.h"
#include "teams/team_left.h"

namespace ZQGAMESCREEN {

using namespace play;

namespace {

constexpr const char* kTimeoutQuestion = "You May Need A Timeout To Complete This Play. Continue?";
constexpr const char* kConfirmTitle = "Confirm Choice.";
constexpr const char* kSelectPlay = "You must select a play!";
constexpr const char* kNoTimeForPlay = "You don't have enough time to call a play!";

bool Paused(const Program& p) { return p.session.screen.PauseCommand.Visible; }
bool Guest(const Program& p) { return p.exchange.NetClientSide; }
bool ShotClockLeague(const Program& p) { return p.league.LeagueRules.ShotClockSeconds != 0; }

// A refusal: its message, with the message as the title.
void Refuse(Program& p, const std::string& text) { p.prompts->Message(text, text); }

// In a free-throw situation a play button acts as Continue (no jump ball is due: no side's press
// matters).
bool FreeThrowRedirect(Program& p) {
  if (!IsFreeThrow(p.session.game.Situation)) return false;
  ContinueChosen(p, std::nullopt);
  return true;
}

// Late in the period: Yes goes on, No ends the click.
bool ConfirmTimeNeeded(Program& p) { return p.prompts->AskYesNo(kTimeoutQuestion, kConfirmTitle); }

// The result pop-up gets an empty caption and is repainted hidden, its frame with it.
void ClearResultPopup(Program& p) {
  GameScreenModel& m = p.session.screen;
  m.PopupPlayResultLabel.Caption.clear();
  m.PopupPlayResultLabel.Visible = false;
  m.PopupPlayResultLabelShapeVisible = false;
  m.PopupPlayResultSide.reset();
  p.presentation->RepaintPlayButtons(p);
}

// The button's hand-off: on the guest the button is disabled and the code sent, otherwise the method
// runs the call.
void HandOff(Program& p, ScreenButton* button, const char* code, void (*method)(Program&)) {
  if (Guest(p)) {
    if (button != nullptr) button->Enabled = false;
    SendPlayCallToHost(p, code);
  } else {
    method(p);
  }
}

// The deciding side's lineup: five filled court slots, no player twice.
bool ValidLineup(Program& p, Side side) {
  const GameState& g = p.session.game;
  if ((side != Side::Visitor && side != Side::Home)) return false;
  for (int j = 1; j <= 5; ++j) {
    const int player = g.OnCourt[side][Ix(j)];
    if (player == 0) return false;
    for (int k = 1; k < j; ++k) {
      if (g.OnCourt[side][Ix(k)] == player) return false;
    }
  }
  return true;
}

bool OnCourt(const Program& p, Side side, int player) {
  return player > 0 && coach::CourtSlotOf(p, side, player) > 0;
}

void ShowBench(Program& p) { ZqDeadBallBenchScreen::ShowBenchScreen(p, true); }

// The free-throw shooter and the jump-ball player must stand on the court before the dead ball ends.
// Continue shows the bench before the shooter's message and checks the jumper only once the period
// clock runs; the Free Throw button the other way round, at any clock.
bool ShooterAndJumperOnCourt(Program& p, Side side, bool freeThrowButton) {
  const GameState& g = p.session.game;
  if (side == g.OffenseSide && IsFreeThrow(g.Situation) && !OnCourt(p, side, g.BallHandler)) {
    const std::string text = FullName(p, side, g.BallHandler) + " must be in the game!";
    if (freeThrowButton) {
      Refuse(p, text);
      ShowBench(p);
    } else {
      ShowBench(p);
      Refuse(p, text);
    }
    return false;
  }
  const int jumper = p.session.flow.JumpBallPlayer[side];
  const bool clockRuns = g.GameClock < p.league.LeagueRules.MinutesPerPeriod * 600;
  if (jumper > 0 && (freeThrowButton || clockRuns) && !OnCourt(p, side, jumper)) {
    Refuse(p, FullName(p, side, jumper) + " must be in the game for the jump ball!");
    ShowBench(p);
    return false;
  }
  return true;
}

// An open bench panel hands the lineup to the peer of an internet game and closes.
void CloseBenchPanel(Program& p) {
  GameScreenModel& m = p.session.screen;
  if (!m.DeadBallBenchPictureVisible) return;
  if (Guest(p)) p.presentation->SendClientLineup(p);
  if (p.exchange.NetHostSide) p.presentation->SendLineup(p);
  m.DeadBallBenchPictureVisible = false;
}

std::string ClubName(Program& p, Side side) { return coach::TeamOf(p, side).City.rtrimmed(); }

}  // namespace

void ShootCommand_Click(Program& p) {
  if (Paused(p) || !LocalSideDecides(p) || FreeThrowRedirect(p)) return;
  if (p.session.game.GameClock < 50 && !ConfirmTimeNeeded(p)) return;
  GrayButtons(p);
  p.session.playCall.CustomPlayType = 0;
  p.session.playCall.CustomPlayPlayer = 0;
  HandOff(p, &p.session.screen.ShootCommand, "SHOOT", ShootChosen);
}

void PASSCommand_Click(Program& p) {
  if (Paused(p) || !LocalSideDecides(p)) return;
  p.session.playCall.PassCalled = 1;
  if (FreeThrowRedirect(p)) return;
  const GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  ClearResultPopup(p);
  m.CustomPlayerPictureVisible = false;
  if (p.session.possession.QuickShot[g.OffenseSide] == 1 && g.GameClock < 1200) {
    p.prompts->Message("You may not select pass with the 'quick shot' option turned on!");
    return;
  }
  if (ShotClockLeague(p) && g.ShotClock <= 15) {
    Refuse(p, kSelectPlay);
    return;
  }
  if (g.Score[g.OffenseSide] > g.Score[g.DefenseSide] && g.GameClock < 100) {
    const char* q = "Selecting PASS risks a turnover. BURN may be a better choice. Continue?";
    if (!p.prompts->AskYesNo(q, q)) return;
  }
  if (g.GameClock < 30 && !ConfirmTimeNeeded(p)) return;
  GrayButtons(p);
  ZQGAMECALLS::GiveDecisionTo(p, g.OffenseSide);
  p.session.narration.PassOnPlay = 1;  // the play now called is told with the pass
  HandOff(p, &m.PASSCommand, "PASS", PassChosen);
}

void DriveCommand_Click(Program& p) {
  if (Paused(p) || !LocalSideDecides(p) || FreeThrowRedirect(p)) return;
  const GameState& g = p.session.game;
  if (ShotClockLeague(p) && g.ShotClock <= 10) {
    Refuse(p, kSelectPlay);
    return;
  }
  if (g.GameClock < 50 && !ConfirmTimeNeeded(p)) return;
  GrayButtons(p);
  HandOff(p, &p.session.screen.DriveCommand, "DRIVE", DriveChosen);
}

void FastbreakCommand_Click(Program& p) {
  if (Paused(p) || !LocalSideDecides(p)) return;
  ClearResultPopup(p);
  if (FreeThrowRedirect(p)) return;
  GrayButtons(p);
  HandOff(p, &p.session.screen.FastbreakCommand, "FASTBREAK", FastBreakChosen);
}

void BurnCommand_Click(Program& p) {
  const GameState& g = p.session.game;
  if ((ShotClockLeague(p) && g.ShotClock <= 19) || g.GameClock <= 19) {
    Refuse(p, "There Is No Time Left To Burn!");
    return;
  }
  HandOff(p, nullptr, "BURN", BurnChosen);
}

void HoldBallCommand_Click(Program& p) {
  PlayCallState& c = p.session.playCall;
  c.CustomPlayType = 7;
  if (!LocalSideDecides(p)) return;
  const GameState& g = p.session.game;
  if (ShotClockLeague(p) && g.ShotClock <= 0) {
    Refuse(p, kNoTimeForPlay);
    return;
  }
  GameScreenModel& m = p.session.screen;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, g.OffenseSide);
  m.CustomTeamLabel = " Select a player to hold the ball. ";
  c.CustomPlayKindText = " - HOLD";
  for (int j = 1; j <= 5; ++j) {
    m.CustomPlayerCommand[Ix(j)] = p.settings.PositionAbbrev[Ix(j)] + " " +
                                   FullName(p, g.OffenseSide, coach::OnCourt(p, g.OffenseSide, j));
  }
  m.CustomPlayerPictureVisible = true;
}

void Force3Command_Click(Program& p) {
  p.session.playCall.CustomPlayType = 6;
  HandOff(p, nullptr, "USEPLAY", UsePlayNowRoutine);
}

void Command4_Click(Program& p, int playerChoiceListIndex) {
  if (!LocalSideDecides(p)) return;
  const GameState& g = p.session.game;
  if (ShotClockLeague(p) && g.ShotClock <= 10 && g.TimeoutsLeft[g.OffenseSide] > 0) {
    Refuse(p, kNoTimeForPlay);
    return;
  }
  p.session.playCall.ChosenPlayerSlot = std::clamp(playerChoiceListIndex + 1, 1, 5);
  GrayButtons(p);
  HandOff(p, nullptr, "USEPLAY", UsePlayNowRoutine);
}

void TimeoutCommand_Click(Program& p) {
  const GameState& g = p.session.game;
  if (Paused(p) || !LocalSideDecides(p) || g.Situation == Situation::DefenseCall) return;
  if (g.GameClock == p.league.LeagueRules.MinutesPerPeriod * 600) {
    p.prompts->Beep();
    return;
  }
  if (!g.DecidingSide) return;
  const Side side = *g.DecidingSide;
  if (g.TimeoutsLeft[side] == 0) {
    Refuse(p, ClubName(p, side) + " is out of timeouts!");
    return;
  }
  // Asked with the stop icon.
  if (g.GameClock >= 1200 && !p.prompts->AskYesNoStop("Call Time?", "Confirm Timeout Selection!")) return;
  p.session.playCall.TimeoutCaller = side;
  GrayButtons(p);
  if (Guest(p)) {
    ZQGAMECALLS::MarkTimeoutInProgress(p);
    p.session.screen.TimeoutCommand.Enabled = false;
    SendPlayCallToHost(p, "TIMEOUT");
  } else {
    ZQGAMECALLS::GiveDecisionTo(p, p.session.playCall.TimeoutCaller);
    TimeoutChosen(p);
  }
}

void DefenseShape_Click(Program& p, int defenseListIndex, int defenseHelpListIndex) {
  if (!LocalSideDecides(p)) return;
  GrayButtons(p);
  PlayCallState& c = p.session.playCall;
  c.DefenseCallCoverage = std::clamp(defenseListIndex + 1, 1, 6);
  c.DefenseCallHelp = std::clamp(defenseHelpListIndex, 0, 4);
  HandOff(p, nullptr, "DEFENSE-CALL", DefensePlayCallChosen);
}

std::optional<Side> DefenseCommand_Click(Program& p) {
  if (!LocalSideDecides(p)) return std::nullopt;
  const GameState& g = p.session.game;
  const Side side = g.DecidingSide.value_or(g.OffenseSide);
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
  ZQLOADTEAM::LeaveCurrentTeam(p, p.teamSlots.SlotTeam[side]);
  return side;
}

void DefenseCommand_Closed(Program& p) {
  if (p.session.flow.NetHostTeam) p.presentation->SendStrategy(p);
  ZQGAMECALLS::SetAsidePlayResult(p);
}

bool ScoreLabel_Click(Program& p, Side side) {
  const GameState& g = p.session.game;
  if ((side != Side::Visitor && side != Side::Home)) return false;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
  const std::optional<Side> local = p.session.flow.NetHostTeam;
  if ((local && (g.DecidingSide != *local || side != *local)) || g.Situation == Situation::DefenseCall) {
    p.prompts->Beep();
    return false;
  }
  ZQLOADTEAM::LeaveCurrentTeam(p, p.teamSlots.SlotTeam[side]);
  return true;
}

StatLabelRequest StatLabel_Click(Program& p, Side side, int label) {
  StatLabelRequest out;
  if (!LocalSideDecides(p) || (side != Side::Visitor && side != Side::Home) || label < 0) return out;
  const std::vector<int>& labels = p.statPanels.StatLabelPlayer[side];
  if (label == 0) {
    const std::optional<Side> local = p.session.flow.NetHostTeam;
    if ((local && side != *local) || p.session.game.Situation == Situation::DefenseCall) {
      p.prompts->Beep();
      return out;
    }
    // The roster screen works on the side's slot (and on its team, left below): it puts the team it
    // shows back there when it closes.
    ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
    out.OpenRoster = true;
  }
  const int player = Ix(label) < labels.size() ? labels[Ix(label)] : 0;
  p.roster.SelectedPlayer = static_cast<std::int16_t>(player);
  ZQLOADTEAM::LeaveCurrentTeam(p, p.teamSlots.SlotTeam[side]);
  out.Side = side;
  out.Player = player;
  out.OpenPlayerCard = player != 0;
  return out;
}

void ContinueCommand_Click(Program& p) {
  const GameState& g = p.session.game;
  if (Paused(p) || !LocalSideDecides(p) || g.GameOver) return;
  if (!g.DecidingSide) return;
  const Side side = *g.DecidingSide;
  const int limit = p.league.LeagueRules.RosterLimit;
  const bool opening = g.Period == 1 && g.GameClock == p.league.LeagueRules.MinutesPerPeriod * 600;
  const int active = p.session.lineups.ActivePlayerCount[side];
  // Asked with the stop icon at every press at the opening; a Yes stays recorded for the box score.
  if (opening && limit != 0 && active > limit) {
    const int excess = active - limit;
    const std::string text = numtext::Trim(coach::TeamOf(p, side).City.trimmed()) + " is " +
                             (excess == 1 ? std::string("1 player") : std::to_string(excess) + " players") +
                             " over the roster limit! Allow?";
    if (!p.prompts->AskYesNoStop(text, text)) return;
    p.session.playCall.RosterLimitAllowed[side] = 1;
  }
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
  if (!ValidLineup(p, side)) {
    Refuse(p, "Invalid Lineup!");
    return;
  }
  if (PlayAnthemIfDue(p, side)) return;
  AnnounceLineupsIfDue(p, side, true);
  if (!ShooterAndJumperOnCourt(p, side, false)) return;
  CloseBenchPanel(p);
  GrayButtons(p);
  if (Guest(p)) {
    // NetHostTeam is the side played here: the decision goes to the host's.
    if (const std::optional<Side> here = p.session.flow.NetHostTeam)
      ZQGAMECALLS::GiveDecisionTo(p, Opposite(*here));
    ScreenButton& b = p.session.screen.ContinueCommand;
    b.Enabled = false;
    b.BackColor = GameScreenModel::kGreen;
    SendPlayCallToHost(p, "READY");
    b.BackColor = GameScreenModel::kGreen;
  } else {
    ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
    ContinueChosen(p, side);
  }
}

void ComputerCommand_Click(Program& p) {
  const GameState& g = p.session.game;
  if (Paused(p) || !LocalSideDecides(p)) return;
  ClearResultPopup(p);
  if (!g.DecidingSide) return;
  const Side side = *g.DecidingSide;
  if (PlayAnthemIfDue(p, side)) return;
  AnnounceLineupsIfDue(p, side, false);
  if (FreeThrowRedirect(p)) return;
  GrayButtons(p);
  if (Guest(p)) {
    SendPlayCallToHost(p, "COMPUTER");
    p.session.screen.ComputerCommand.Enabled = false;
  } else {
    ComputerChosen(p);
  }
}

void FreeThrowCommand_Click(Program& p, bool intentionalMissChecked) {
  const GameState& g = p.session.game;
  if (Paused(p) || !LocalSideDecides(p)) return;
  p.session.playCall.PbpLinesShown = 0;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, TeamSlot::OfSideOrZero(g.DecidingSide));
  // With no side deciding there are no five on court to check: the lineup is refused.
  if (!g.DecidingSide || !ValidLineup(p, *g.DecidingSide)) {
    Refuse(p, "Invalid Lineup!");
    return;
  }
  const Side side = *g.DecidingSide;
  p.session.screen.FreeThrowCommand.Caption = "Free Throw";
  // The intentional miss (also called IntentionalMissFt) is the possession step's ForceFreeThrowMiss.
  ZQGAMECALLS::SetIntentionalMiss(p, intentionalMissChecked);
  if (!ShooterAndJumperOnCourt(p, side, true)) return;
  CloseBenchPanel(p);
  GrayButtons(p);
  HandOff(p, &p.session.screen.FreeThrowCommand, "FREETHROW", FreeThrowChosen);
}

}  // namespace ZQGAMESCREEN
