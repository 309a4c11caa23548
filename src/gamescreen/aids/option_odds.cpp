#include "gamescreen/aids/option_odds.h"

#include <cstddef>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/analysis_calls.h"
#include "engine/control/play_calls.h"
#include "engine/flow/game_tools.h"
#include "engine/possession/competing_chances.h"
#include "engine/possession/find_result.h"
#include "engine/possession/opening.h"
#include "gamescreen/play/play_common.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZqSetHelpList {

namespace {

using base::Ix;

bool IsSlot(int slot) { return slot >= 1 && slot <= 5; }

// A turnover or foul rate: a whole number from 1 up, below 1 one decimal (".8").
std::string SmallRate(double t) {
  if (t >= 1) return numtext::CStr(static_cast<int>(numtext::Int(t + 0.5)));
  return numtext::Format(t, "#.0");
}

// The open factor of the evaluated player's slot.
double OpenFactor(const Program& p, RosterPlace player, RosterPlace savedBallHandler,
                  const AnalysisRow& analysis) {
  if (!p.session.flags.GameInProgress) {
    switch (analysis.OpenIndex) {
      case 0:
        return 0.1;
      case 1:
        return 0.3;
      case 2:
        return 0.6;
      case 3:
        return 0.9;
      default:
        return 1.0;
    }
  }
  const int slot = p.playAids.OddsSlot;
  const int open = IsSlot(slot) ? p.session.possession.SlotOpenStatus[slot] : 0;
  double f = 0.3 * open;
  if (player == savedBallHandler) f = 1.0;
  if (open == 0) f = 0.1;
  return f;
}

}  // namespace

std::string OddsLine(int shotChance, int makeChance, int turnoverChance, int foulChance, double openFactor) {
  using numtext::RightField;
  const int shotRate = static_cast<int>(numtext::Int(shotChance / 10.0 * openFactor + 0.5));
  const double makeRate = shotChance == 0 ? 0 : makeChance / 1000.0;
  return " " + RightField(numtext::CStr(shotRate), 3) + " " +
         RightField(numtext::Format(makeRate, "#.000"), 5) + " " +
         RightField(SmallRate(turnoverChance / 10.0 * openFactor), 3) + " " +
         RightField(SmallRate(foulChance / 10.0 * openFactor), 3);
}

std::string BuildOptionOddsText(Program& p, int player, const AnalysisRow& analysis) {
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  PlayAidsState& aids = p.playAids;
  const Side off = g.OffenseSide, def = g.DefenseSide;

  if (player < 1 || player > 30) return "";
  ZQGAMECALLS::SetWhatIfMode(p, 1);
  const OffenseCall savedCall = g.OffenseCall;
  const int savedBallHandler = g.BallHandler;

  p.session.playCall.OptionOddsLines.fill("");

  ZQGAMECALLS::TakeSeasonYearsOfBallPlayers(p);
  ZQPLAYBYPLAY::CourtEraAverages(p);

  for (int slot = 1; slot <= 5; ++slot) {
    if (g.OnCourt[off][Ix(slot)] == player) aids.OddsSlot = slot;
  }
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, off);

  ZQGAMESCREEN::play::SetCallFromShotOption(p, off, player);
  if (!p.session.flags.GameInProgress && analysis.DriveTab)
    ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Drive);

  switch (g.OffenseCall) {
    case OffenseCall::Outside:
    case OffenseCall::Drive:
      ZQGAMECALLS::SetBallCoverage(p, s.CoverageOutside[off][Ix(player)]);
      break;
    case OffenseCall::Inside:
      ZQGAMECALLS::SetBallCoverage(p, s.CoverageInside[off][Ix(player)]);
      break;
    case OffenseCall::Three:
      ZQGAMECALLS::SetBallCoverage(p, s.CoverageThree[off][Ix(player)]);
      break;
    default:
      ZQGAMECALLS::SetBallCoverage(p, 3);
      break;
  }

  // The ball handler's slot stays the possession's: the chance procedures judge him against it.
  ZQGAMECALLS::GiveBallTo(p, player);
  const int defenderSlot = IsSlot(aids.OddsSlot) ? p.session.coach.ActiveMatchups[def][aids.OddsSlot] : 0;
  ZQGAMECALLS::SetBallDefender(p, IsSlot(defenderSlot) ? g.OnCourt[def][defenderSlot] : 0);

  ZQFINDRESULT::CalculateShotChance(p);
  ZQFINDRESULT::CalculateFoulChance(p);
  ZQFINDRESULT::CalculateTurnoverChance(p);
  ZQGAMECALLS::SettleChances(p);

  ZQFINDRESULT::CalculateDefenseFactors(p);
  ZQFINDRESULT::CalculateTwoPointChance(p);
  ZQFINDRESULT::CalculateThreePointChance(p);

  aids.OddsOpenFactor = OpenFactor(p, RosterPlace{player}, RosterPlace{savedBallHandler}, analysis);
  const bool three = g.OffenseCall == OffenseCall::Three;
  const std::string line = OddsLine(s.ShotChance, three ? s.ThreePointChance : s.TwoPointChance,
                                    s.TurnoverChance, s.FoulChance, aids.OddsOpenFactor);
  p.session.playCall.OptionOddsLines[Ix(aids.OddsSlot)] = line;

  ZQGAMECALLS::EndWhatIf(p, RosterPlace{savedBallHandler}, s.BallHandlerSlot, savedCall);
  return line;
}

}  // namespace ZqSetHelpList
