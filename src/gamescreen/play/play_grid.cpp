#include "gamescreen/play/play_grid.h"

#include <algorithm>

#include "base/numtext.h"
#include "engine/coach/find_tools.h"
#include "engine/control/play_calls.h"
#include "engine/control/strategy_calls.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/aids/option_odds.h"
#include "gamescreen/play/play_common.h"
#include "program/roster_place.h"

namespace ZqSetOffensePlayGrid {

using ZQGAMESCREEN::play::Ix;

namespace {

std::string N(int v) { return std::to_string(v); }

// The line's field of `width`, numbers right-aligned by blanks on the left.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text.substr(text.size() - width)
                              : std::string(width - text.size(), ' ') + text;
}

int CoverageOf(const PossessionState& s, Side side, RosterPlace player, int option) {
  switch (option) {
    case 1:
      return s.CoverageInside[side][player.Index()];
    case 2:
      return s.CoverageOutside[side][player.Index()];
    case 3:
      return s.CoverageThree[side][player.Index()];
    default:
      return 0;
  }
}

bool DoubledAtOption(const PossessionState& s, Side side, RosterPlace player, int option) {
  switch (option) {
    case 1:
      return s.DoubleTeamInside[side][player.Index()] == 1;
    case 2:
      return s.DoubleTeamOutside[side][player.Index()] == 1;
    case 3:
      return s.DoubleTeamThree[side][player.Index()] == 1;
    default:
      return false;
  }
}

}  // namespace

BallMarker BoxBallPlace(double listLeft, double listTop, double fontSize, int slot) {
  const double size = fontSize * 28;
  return {listLeft - size / 2, listTop + (slot - 1) * (size * 1.08), size};
}

FramePlace CustomPlayFramePlace(double offenseFrameWidth, double ownWidth, double optionsTop,
                                double optionsHeight) {
  return {(offenseFrameWidth - ownWidth) / 2, optionsTop + optionsHeight + 10};
}

void ShowOffensePlayGrid(Program& p) {
  const GameState& g = p.session.game;
  if (g.FastMode == 1 || g.ComputerPlaysUntil != StopPoint::None) return;
  GameScreenModel& m = p.session.screen;
  const PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side o = g.OffenseSide, d = g.DefenseSide;
  const int help = p.settings.QXsetup.PlayCallHelp;
  const int shotClockTenths = rules.ShotClockSeconds * 10;

  // The ball handler, and his court slot kept as the finder set it.
  ZQFINDTOOLS::FindShooter(p);
  ZQGAMECALLS::SetForceThreeCall(p, 0);
  m.CustomPlayFrameCentred = true;
  m.DeadBallBenchPictureVisible = false;
  int doubled = 0;
  for (int j = 1; j <= 5; ++j) {
    const int player = coach::OnCourt(p, o, j);
    if (DoubledAtOption(s, o, RosterPlace{player}, g.ShotOption[o][Ix(player)])) ++doubled;
  }
  ZQGAMECALLS::SetDoubleTeamCount(p, doubled);
  m.TimeoutOffenseCheckVisible = true;
  m.TimeoutOffenseCheck = g.TimeoutsLeft[o] >= 1 && p.session.flow.TimeoutAfterScore[o] == 1;
  m.LastShotCheck = s.LastShot[o] == 1;
  m.QuickShotCheck = s.QuickShot[o] == 1;
  const bool holdable = g.GameClock <= shotClockTenths && g.ShotClock >= g.GameClock;
  m.LastShotCheckEnabled = rules.ShotClockSeconds != 0 ? holdable : g.GameClock < 300;
  m.FastbreakCommand.Enabled = m.PASSCommand.Enabled = m.Force3Command.Enabled = false;
  m.HoldBallCommand.Enabled = holdable;
  const bool lastPeriod = g.Period >= rules.PeriodsPerGame;
  const bool forceThree = lastPeriod && g.GameClock <= 1800 && rules.ThreePointShot == 1;
  m.Force3Command.Enabled = forceThree;
  m.CustomThreeCommand.Enabled = rules.ThreePointShot == 1;
  m.BoxBallSlot = 0;
  m.PlayGridRows.clear();

  const bool ballMarked = g.ShotClock + 15 < shotClockTenths && p.session.playCall.BallMovedUp != 1;
  const bool pro = coach::TeamOf(p, o).TeamType.trimmed() == "P";
  auto oldPro = [&](const PlayerRecord& r) { return pro && r.BaseYear < 1979; };
  static constexpr const char* kLabels[6] = {"", "1 PG", "2  G", "3  F", "4 PF", "5  C"};
  for (int slot = 1; slot <= 5; ++slot) {
    const int player = coach::OnCourt(p, o, slot);
    const PlayerRecord& r = coach::Player(p, o, player);
    const int option = g.ShotOption[o][Ix(player)];
    std::string line = std::string(kLabels[slot]) + " " + r.ShortName.str();
    if (help == 1 || help == 2) {
      const char* kind = option == 1 ? "In   " : option == 2 ? "Out  " : option == 3 ? "Three" : "     ";
      const int status = s.SlotOpenStatus[Ix(slot)];
      std::string mark = status == 1 ? "*  " : status == 2 ? "** " : status == 3 ? "***" : "-  ";
      const bool ball = player == g.BallHandler && ballMarked;
      if (ball) mark = "B  ";
      std::string ratings;
      if (option == 1) ratings = " " + N(r.InsideRating) + " ";
      if (option == 2) ratings = N(r.OutsideRating) + "/" + N(r.DriveRating);
      // A pro player of a season before the three-point line shows his outside rating as his three.
      if (option == 3) ratings = N(oldPro(r) ? r.OutsideRating : r.ThreeRating) + "/" + N(r.DriveRating);
      ratings = rules.HideRealStats == 1 ? std::string(5, ' ') : RightAligned(ratings, 5);
      line += " " + std::string(kind) + " " + mark + " " + ratings + " ";
      if (help == 1) {
        std::string status;
        switch (CoverageOf(s, o, RosterPlace{player}, option)) {
          case 1:
            status = " Off -";
            break;
          case 2:
            status = " Loose -";
            break;
          case 4:
            status = " Tight -";
            break;
          case 5:
            status = " Deny -";
            break;
          case 6:
            status = " Foul -";
            break;
          default:
            break;
        }
        if (ball && DoubledAtOption(s, o, RosterPlace{player}, option)) status = " 2X!  ";
        const int active = p.session.coach.ActiveMatchups[d][Ix(slot)];
        if (active != g.DefenseMatchups[d][Ix(slot)]) status = " Switch -";
        const PlayerRecord& defender = coach::Player(p, d, coach::OnCourt(p, d, std::clamp(active, 1, 5)));
        std::string guard = defender.ShortName.trimmed() + " ";
        if (rules.HideRealStats != 1) {
          guard +=
              N(std::min<int>(defender.ManDefense, 10)) + "/" + N(std::min<int>(defender.InsideDefense, 10));
        }
        line += status + " " + guard;
      } else if (rules.AlternateReality != 1) {
        ZQGAMETOOLS::LeaveSlotForGameScreen(p, o);
        line += ZqSetHelpList::BuildOptionOddsText(p, player);
      }
      if (ball) m.BoxBallSlot = slot;
    }
    if (rules.AlternateReality == 1) line += std::string(33, '-');
    m.PlayGridRows.push_back(line);
  }

  m.PASSCommand.Enabled = m.ShootCommand.Enabled = true;
  m.DriveCommand.Enabled = false;
  m.DriveCommand.Caption = "Drive";
  m.ShootCommand.Caption = "Shoot";
  m.PASSCommand.Caption = "Pass";
  const PlayerRecord& h = coach::Player(p, o, g.BallHandler);
  p.session.narration.BallHandlerName = coach::CompletedSurname(p, h.ShortName.rtrimmed());
  if (g.BallHandler > 0) {
    const int option = g.ShotOption[o][Ix(g.BallHandler)];
    const int shot = option == 1 ? h.InsideRating : option == 2 ? h.OutsideRating : h.ThreeRating;
    m.ShootCommand.Caption = "Shoot (" + N(shot) + ")";
    if (option > 1) m.DriveCommand.Enabled = true;
    m.DriveCommand.Caption = "Drive (" + N(h.DriveRating) + ")";
    if (ballMarked)
      m.PASSCommand.Caption = h.PassingRating > 10 ? "Pass (10+)" : "Pass (" + N(h.PassingRating) + ")";
  }
  p.presentation->PlaceCourtMarkers(p);

  m.ChoosePlayList = {"Computer", "Inside", "Outside"};
  if (rules.ThreePointShot == 1) m.ChoosePlayList.emplace_back("Three");
  m.ChoosePlayList.emplace_back("Drive");
  m.ChoosePlayList.emplace_back("Create");
  if (forceThree) m.ChoosePlayList.emplace_back("Force Three");
  if (lastPeriod && holdable) m.ChoosePlayList.emplace_back("Hold Ball");
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, o);
  m.ChoosePlayerList = {"Computer"};
  for (int slot = 1; slot <= 5; ++slot) {
    const PlayerRecord& r = coach::Player(p, o, coach::OnCourt(p, o, slot));
    m.ChoosePlayerList.push_back(numtext::LTrim(p.settings.PositionAbbrev[Ix(slot)]) + " " +
                                 r.ShortName.rtrimmed());
  }
  m.ChoosePlayListIndex = m.ChoosePlayerListIndex = 0;
  m.PaceList = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
  if (lastPeriod && g.GameClock <= 1200) m.PaceList.emplace_back("Quick Shot");
  if (holdable) m.PaceList.emplace_back("Last Shot");
  // A pace whose entry the list does not hold this time selects nothing.
  const int pace = g.Pace[o];
  m.PaceListIndex = pace >= 0 && pace < static_cast<int>(m.PaceList.size()) ? pace : -1;
  p.session.playCall.CustomPlayType = 0;
  p.session.playCall.CustomPlayPlayer = 0;
}

}  // namespace ZqSetOffensePlayGrid
