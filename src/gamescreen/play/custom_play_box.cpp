#include "gamescreen/play/custom_play_box.h"

#include <array>
#include <cmath>

#include "base/numtext.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/play/play_common.h"
#include "gamescreen/play/play_methods.h"

namespace ZQGAMESCREEN {

using namespace play;

namespace {

enum class Rated { Inside, Outside, Three, Drive, GoTo };

// Opens the player choice for a custom button: the prompt, the kind word and each court player's
// caption with the rating of the kind.
void OpenPlayerChoice(Program& p, const char* prompt, const char* kind, Rated rating, bool askLate) {
  if (!LocalSideDecides(p)) return;
  const GameState& g = p.session.game;
  if (p.league.LeagueRules.ShotClockSeconds != 0 && g.ShotClock <= 10 && g.TimeoutsLeft[g.OffenseSide] > 0) {
    p.prompts->Message("You don't have enough time to call a play!",
                       "You don't have enough time to call a play!");
    return;
  }
  if (askLate && g.GameClock <= 49 &&
      !p.prompts->AskYesNo("You May Need A Timeout To Complete This Play. Continue?", "Confirm Choice.")) {
    return;
  }
  GameScreenModel& m = p.session.screen;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, g.OffenseSide);
  m.CustomTeamLabel = prompt;
  p.session.playCall.CustomPlayKindText = kind;
  for (int slot = 1; slot <= 5; ++slot) {
    const int player = coach::OnCourt(p, g.OffenseSide, slot);
    const PlayerRecord& r = coach::Player(p, g.OffenseSide, player);
    std::string value;
    switch (rating) {
      case Rated::Inside:
        value = std::to_string(r.InsideRating);
        break;
      case Rated::Outside:
        value = std::to_string(r.OutsideRating);
        break;
      case Rated::Three:
        value = std::to_string(r.ThreeRating);
        break;
      case Rated::Drive:
        value = std::to_string(r.DriveRating);
        break;
      case Rated::GoTo: {
        const int shown = static_cast<int>(std::floor(r.OffenseRating / 10.0 + 0.5));
        value = shown > 10 ? "10+" : std::to_string(shown);
        break;
      }
    }
    m.CustomPlayerCommand[Ix(slot)] =
        p.settings.PositionAbbrev[Ix(slot)] + " " + FullName(p, g.OffenseSide, player) + " " + value;
  }
  m.CustomPlayerPictureVisible = true;
}

}  // namespace

void ChoosePlayList_Click(Program& p, const std::string& entryText) {
  if (!LocalSideDecides(p)) return;
  static constexpr std::array<const char*, 8> kKinds = {"COMPUTER", "INSIDE", "OUTSIDE",     "THREE",
                                                        "DRIVE",    "CREATE", "FORCE THREE", "HOLD BALL"};
  const std::string text = numtext::UCase(numtext::Trim(entryText));
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    if (text == kKinds[k]) p.session.playCall.CustomPlayType = static_cast<int>(k);
  }
}

void ChoosePlayerList_Click(Program& p, int index) {
  if (!LocalSideDecides(p) || index < 0 || index > 5) return;
  p.session.playCall.CustomPlayPlayer = index;
}

void CustomInsideCommand_Click(Program& p) {
  OpenPlayerChoice(p, " Select an inside shooter. ", "INSIDE", Rated::Inside, true);
}
void CustomOutsideCommand_Click(Program& p) {
  OpenPlayerChoice(p, " Select an outside shooter. ", "OUTSIDE", Rated::Outside, false);
}
void CustomThreeCommand_Click(Program& p) {
  OpenPlayerChoice(p, " Select a three point shooter. ", "THREE", Rated::Three, false);
}
void CustomDriveCommand_Click(Program& p) {
  OpenPlayerChoice(p, " Select a player to drive. ", "DRIVE", Rated::Drive, false);
}
void CustomGoToCommand_Click(Program& p) {
  OpenPlayerChoice(p, " Select a go to player. ", "GOTO", Rated::GoTo, false);
}

void CustomPlayerCommand_Click(Program& p, int index) {
  if (index < 1 || index > 6) return;
  PlayCallState& c = p.session.playCall;
  c.CustomPlayPlayer = index;
  const std::string& kind = c.CustomPlayKindText;
  if (kind == "INSIDE") c.CustomPlayType = 1;
  if (kind == "OUTSIDE") c.CustomPlayType = 2;
  if (kind == "THREE") c.CustomPlayType = 3;
  if (kind == "DRIVE") c.CustomPlayType = 4;
  if (kind == "GOTO") c.CustomPlayType = 5;
  p.session.screen.CustomPlayerPictureVisible = false;
  if (p.exchange.NetClientSide) {
    SendPlayCallToHost(p, "USEPLAY");
  } else {
    UsePlayNowRoutine(p);
  }
}

void CustomPlayerX_Click(Program& p) { p.session.screen.CustomPlayerPictureVisible = false; }
void Command1_Click(Program& p) { p.session.screen.TestFrameVisible = false; }

}  // namespace ZQGAMESCREEN
