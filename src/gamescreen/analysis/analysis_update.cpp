#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/numtext.h"
#include "engine/control/analysis_calls.h"
#include "engine/control/game_calls.h"
#include "engine/control/play_calls.h"
#include "engine/control/strategy_calls.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/aids/option_odds.h"
#include "gamescreen/analysis/analysis_internal.h"
#include "gamescreen/analysis/play_analysis.h"
#include "program/roster_place.h"
#include "storage/random_number.h"
#include "teams/team_left.h"

namespace ZqPlayAnalysis {

using detail::Ix;
using detail::Position;

namespace {

void Blank(AnalysisWindow& w) {
  for (int row = 2; row <= 6; ++row) w.DefGrid[Ix(row)].fill(std::string(999, '-'));
  for (int row = 1; row <= 5; ++row) w.ResultGrid[Ix(row)].fill(std::string(999, '-'));
}

void Warn(AnalysisWindow& w, const char* text) {
  w.LineupWarning = text;
  w.LineupWarningVisible = true;
}

bool ValidLineups(const GameState& g) {
  for (Side side : kSides) {
    for (int k = 1; k <= 5; ++k) {
      const int pl = g.OnCourt[side][Ix(k)];
      if (pl == 0) return false;
      for (int j = k + 1; j <= 5; ++j) {
        if (g.OnCourt[side][Ix(j)] == pl) return false;
      }
    }
  }
  return true;
}

void ResultRow(Program& p, AnalysisWindow& w, int slot) {
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  ZQGAMECALLS::SetWhatIfMode(p, 1);
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{1});
  const int pl = g.OnCourt[Side::Visitor][Ix(slot)];
  ZQGAMECALLS::SetOffenseSide(p, Side::Visitor);
  ZQGAMECALLS::GiveBallTo(p, RosterPlace{pl}, slot);
  const int own = Position(w.LocationIndex[Ix(slot)]) + 1;
  ZQGAMECALLS::SetNaturalShotOption(p, Side::Visitor, RosterPlace{pl}, own);  // (ShotLocation)
  double locationFactor = 1;
  auto& row = w.ResultGrid[Ix(slot)];
  row[0] = p.settings.PositionAbbrev[Ix(slot)];
  row[1] = detail::Player(p, Side::Visitor, pl).LastName.trimmed();
  auto option = [&] { return g.ShotOption[Side::Visitor][Ix(pl)]; };
  switch (w.PlayTab) {
    case PlayTabKind::Inside:
      ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{pl}, 1);
      if (own == 2) locationFactor = 0.6;
      if (own == 3) locationFactor = 0.2;
      break;
    case PlayTabKind::Outside:
      ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{pl}, 2);
      if (own != 2) locationFactor = 0.6;
      break;
    case PlayTabKind::Three:
      ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{pl}, 3);
      if (own == 2) locationFactor = 0.6;
      if (own == 1) locationFactor = 0.2;
      break;
    default:
      break;
  }
  const bool drive = w.PlayTab == PlayTabKind::Drive;
  // The call of the play analysed; the odds routine gives it back when it is done, so it stays.
  static constexpr OffenseCall kShotCalls[] = {OffenseCall::Inside, OffenseCall::Outside, OffenseCall::Three};
  if (drive)
    ZQGAMECALLS::SetOffenseCall(p, OffenseCall::Drive);
  else if (option() >= 1 && option() <= 3)
    ZQGAMECALLS::SetOffenseCall(p, kShotCalls[Ix(option() - 1)]);
  ZQGAMECALLS::SetWhatIfMode(p, 1);
  p.playAids.OddsSlot = slot;  // (AnalysisSlot)
  ZqSetHelpList::BuildOptionOddsText(p, pl, {drive, Position(w.OpenIndex[Ix(slot)])});
  const double f = p.playAids.OddsOpenFactor * locationFactor;
  p.playAids.OddsOpenFactor = f;
  const int make = !drive && option() == 3 ? s.ThreePointChance : s.TwoPointChance;
  const auto cells = ResultCells(s.ShotChance, make, s.TurnoverChance, s.FoulChance, f);
  std::copy(cells.begin(), cells.end(), row.begin() + 2);
  if (drive && option() == 1) std::fill(row.begin() + 1, row.end(), std::string(99, '-'));
  ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{pl}, own);
}

// The defender score of every pair, one random fraction per pair in order.
void Suggest(Program& p) {
  const GameState& g = p.session.game;
  const Side def = g.DefenseSide == Side::Visitor ? Side::Visitor : Side::Home;
  const Side att = Opposite(def);
  detail::StraightMatchups(p, def);
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, def);
  double score[6][6] = {};
  for (int o = 1; o <= 5; ++o) {
    const PlayerRecord& q = detail::Player(p, att, g.OnCourt[att][Ix(o)]);
    int year = q.BaseYear;
    if (year < 1930 || year >= 2050) year = 2013;
    const int r = q.RealInsidePct;
    const double u = 0.001238602 * year + (0.019325 - 0.000012571 * year) * r - 1.716306;
    const double m = InsideMultiplier(r);
    const double offense = q.OffenseRating;
    for (int d = 1; d <= 5; ++d) {
      const PlayerRecord& e = detail::Player(p, def, g.OnCourt[def][Ix(d)]);
      double v = m * (u * e.ManDefense + (1 - u) * e.InsideDefense);
      v += e.ForceTurnoverRating / 6.0;
      v -= std::abs(o - d) / 10.0;
      v *= std::sqrt(offense);
      v += 0.7 * ZQLOAD::RandomFraction(p);
      score[o][d] = v;
    }
  }
  std::array<int, 5> order{1, 2, 3, 4, 5};
  double best = 0;
  bool found = false;
  std::array<int, 5> bestOrder{};
  do {  // the 120 assignments in the order of nested loops, slot 1 outermost
    double total = 0;
    for (int o = 1; o <= 5; ++o) total += score[o][order[Ix(o - 1)]];
    if (total > best) {
      best = total;
      bestOrder = order;
      found = true;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  if (found) ZQGAMECALLS::SetMatchups(p, def, bestOrder);
  ZQGAMECALLS::PlayMatchups(p, def);
}

}  // namespace

double InsideMultiplier(int realInside) {
  struct Point {
    int r;
    double m;
  };
  static constexpr Point kPoints[] = {{20, 0.92}, {30, 0.97}, {40, 1.0},  {50, 1.10},
                                      {60, 1.10}, {70, 1.14}, {80, 1.14}, {90, 1.15}};
  if (realInside <= kPoints[0].r) return kPoints[0].m;
  for (std::size_t i = 1; i < std::size(kPoints); ++i) {
    if (realInside <= kPoints[i].r) {
      const Point a = kPoints[i - 1], b = kPoints[i];
      return a.m + (b.m - a.m) * (realInside - a.r) / (b.r - a.r);
    }
  }
  return 1.15;
}

std::array<std::string, 5> ResultCells(int shotChance, int makeChance, int turnoverChance, int foulChance,
                                       double f) {
  std::array<std::string, 5> c;
  c[0] = numtext::Format(shotChance / 10.0 * f, "##0.0");
  c[1] = numtext::Format(makeChance / 1000.0, "#.000");
  c[2] = numtext::Format(turnoverChance / 10.0 * f, "##0.0");
  c[3] = numtext::Format(foulChance / 10.0 * f, "##0.0");
  const double other = 100 - numtext::Val(c[0]) - numtext::Val(c[2]) - numtext::Val(c[3]);
  c[4] = numtext::Format(std::clamp(numtext::CInt(other), 0, 100), "##0.0") + " ";
  return c;
}

void UpdateGrid(Program& p, AnalysisWindow& w) {
  if (w.Loading) return;
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  ZQGAMECALLS::MarkGameNotInProgress(p);
  w.LineupWarningVisible = false;
  w.DefGrid[0] = {"Def-In", "Def-Out", "Def-3", "Dbl-In", "Dbl-Out", "Dbl-3"};
  Blank(w);
  if (!ValidLineups(g)) return Warn(w, " Invalid Lineups! ");
  int balls = 0;
  for (int k = 1; k <= 5; ++k) balls += w.OpenIndex[Ix(k)] == 4 ? 1 : 0;
  if (balls >= 2) return Warn(w, " Only One Player May Hold The Ball! ");
  for (int k = 1; k <= 5; ++k) {
    const int off = g.OnCourt[Side::Visitor][Ix(k)], def = g.OnCourt[Side::Home][Ix(k)];
    ZQGAMECALLS::SetPlayerCondition(p, Side::Visitor, RosterPlace{off}, 100 - Position(w.TiredIndex[Ix(k)]),
                                    Position(w.UsageIndex[Ix(k)]));
    ZQGAMECALLS::SetPlayerCondition(p, Side::Home, RosterPlace{def}, 100 - Position(w.DefTiredIndex[Ix(k)]),
                                    Position(w.DefUsageIndex[Ix(k)]));
  }
  int held = 0;
  for (int k = 1; k <= 5; ++k) held += s.SlotOpenStatus[Ix(k)] == 4 ? 1 : 0;
  if (held > 1) return Warn(w, " No More Than One Player May Have The Ball! ");
  for (int k = 1; k <= 5; ++k) {
    const int pl = g.OnCourt[Side::Visitor][Ix(k)];
    ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{pl}, Position(w.LocationIndex[Ix(k)]) + 1);
    const int open = Position(w.OpenIndex[Ix(k)]);
    ZQGAMECALLS::SetSlotOpenStatus(p, k, open == 4 ? 3 : open);
    auto& row = w.DefGrid[Ix(k + 1)];
    auto name = [](int code) { return kCoverageNames[Ix(code >= 0 && code <= 6 ? code : 0)]; };
    row[0] = name(s.CoverageInside[Side::Visitor][Ix(pl)]);
    row[1] = name(s.CoverageOutside[Side::Visitor][Ix(pl)]);
    row[2] = name(s.CoverageThree[Side::Visitor][Ix(pl)]);
    row[3] = s.DoubleTeamInside[Side::Visitor][Ix(pl)] == 1 ? "Yes" : "No";
    row[4] = s.DoubleTeamOutside[Side::Visitor][Ix(pl)] == 1 ? "Yes" : "No";
    row[5] = s.DoubleTeamThree[Side::Visitor][Ix(pl)] == 1 ? "Yes" : "No";
  }
  ZQGAMETOOLS::CalculateCourtRatings(p);
  BySide<double> passing{};  // (TeamPassingValue)
  for (Side side : kSides) {
    double minutes = 0, weighted = 0;
    for (int pl = 1; pl <= 30; ++pl) {
      const PlayerRecord& r = p.teamSlots.Player(side, pl);
      if (r.TeamNumber != p.teamSlots.SlotTeam[side]) continue;
      const int m = r.Stats[1].Minutes;
      minutes += m;
      weighted += static_cast<double>(r.PassingRating) * m;
    }
    passing[side] = weighted / (minutes + 1) * 5;
  }
  ZQGAMECALLS::SetExpectedPassingTotals(p, passing);
  ZQGAMECALLS::SetOffenseSide(p, Side::Visitor);
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{1});
  int doubled = 0;
  for (int k = 1; k <= 5; ++k) {
    const int pl = g.OnCourt[Side::Visitor][Ix(k)];
    const int o = g.ShotOption[Side::Visitor][Ix(pl)];
    if ((o == 1 && s.DoubleTeamInside[Side::Visitor][Ix(pl)] == 1) ||
        (o == 2 && s.DoubleTeamOutside[Side::Visitor][Ix(pl)] == 1) ||
        (o == 3 && s.DoubleTeamThree[Side::Visitor][Ix(pl)] == 1))
      ++doubled;
  }
  ZQGAMECALLS::SetDoubleTeamCount(p, doubled);
  ZQGAMECALLS::StartAnalysisPlay(p);
  for (int slot = 1; slot <= 5; ++slot) ResultRow(p, w, slot);
}

void DisplayMatchupGrid(Program& p, AnalysisWindow& w) {
  const GameState& g = p.session.game;
  w.OffenseMatchupList.clear();
  w.DefenseMatchupList.clear();
  ZQGAMECALLS::SetDefenseSide(p, Side::Home);
  const bool zone = g.DefenseType[Side::Home] > 0;
  // A zone: every defender guards his own court slot in the lists; the matchups in play stay.
  if (zone) ZQGAMECALLS::SetMatchups(p, Side::Home, {1, 2, 3, 4, 5});
  const auto& abbrev = p.settings.PositionAbbrev;
  for (int k = 1; k <= 5; ++k) {
    std::string offense = abbrev[Ix(k)];
    const int pl = g.OnCourt[Side::Visitor][Ix(k)];
    if (pl != 0) offense += " " + p.teamSlots.Player(Side::Visitor, pl).LastName.trimmed();
    w.OffenseMatchupList.push_back(offense);
    const int m = std::clamp(g.DefenseMatchups[Side::Home][Ix(k)], 1, 5);
    const int d = g.OnCourt[Side::Home][Ix(m)];
    std::string line;
    if (d != g.OnCourt[Side::Home][Ix(k)]) line = "*";
    line += numtext::Right("   " + abbrev[Ix(m)], 2) + " ";
    if (d != 0) {
      const PlayerRecord& e = p.teamSlots.Player(Side::Home, d);
      line += e.LastName.trimmed() + numtext::Str(static_cast<int>(e.ManDefense)) + "/" +
              numtext::Str(static_cast<int>(e.InsideDefense));
    }
    w.DefenseMatchupList.push_back(line);
  }
  w.DefenseMatchupListEnabled = !zone;
  w.MatchByPositionEnabled = true;
  w.ComputerSuggestEnabled = !zone;
}

void MatchByPositionCommand_Click(Program& p, AnalysisWindow& w) {
  detail::StraightMatchups(p, p.session.game.DefenseSide == Side::Visitor ? Side::Visitor : Side::Home);
  DisplayMatchupGrid(p, w);
  UpdateGrid(p, w);
}

void ComputerSuggestMatchupsCommand_Click(Program& p, AnalysisWindow& w) {
  Suggest(p);
  DisplayMatchupGrid(p, w);
  UpdateGrid(p, w);
}

void DefenseMatchupList_MouseDown(Program& p, AnalysisWindow&, int row) {
  p.strategy.MatchupDragFrom = row >= 0 && row <= 4 ? row + 1 : 0;
}

void DefenseMatchupList_MouseUp(Program& p, AnalysisWindow& w, int row) {
  StrategyState& st = p.strategy;
  if (st.MatchupDragFrom < 1 || st.MatchupDragFrom > 5) return;
  const GameState& g = p.session.game;
  const Side def = g.DefenseSide == Side::Visitor ? Side::Visitor : Side::Home;
  st.MatchupDragTo = row >= 0 && row <= 4 ? row + 1 : 0;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, def);
  if (st.MatchupDragTo >= 1 && st.MatchupDragTo != st.MatchupDragFrom)
    ZQGAMECALLS::SwapMatchups(p, def, st.MatchupDragFrom, st.MatchupDragTo);
  st.MatchupDragFrom = 0;
  ZQGAMECALLS::PlayMatchups(p, Side::Home);
  DisplayMatchupGrid(p, w);
  UpdateGrid(p, w);
}

}  // namespace ZqPlayAnalysis
