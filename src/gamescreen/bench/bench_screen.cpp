#include "gamescreen/bench/bench_screen.h"

#include <cstddef>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/lineup_calls.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/bench/strategy_lists.h"
#include "program/program.h"
#include "teams/team_left.h"

namespace ZqDeadBallBenchScreen {

namespace {

using base::Ix;

int Fouls(const Program& p, Side side, int player) {
  return p.teamSlots.Player(side, player).Stats[kGameSet].PersonalFouls;
}

int EnergyOf(const Program& p, Side side, int player) {
  return numtext::CInt(p.session.game.Energy[side][Ix(player)]);
}

std::string FoulMark(int fouls) { return fouls > 0 ? "(" + std::to_string(fouls) + ")" : ""; }

bool OnCourt(const Program& p, Side side, int player) {
  for (int j = 1; j <= 5; ++j) {
    if (p.session.game.OnCourt[side][Ix(j)] == player) return true;
  }
  return false;
}

// The key of the free-throw list's order: last name, then first name, as stored.
std::string NameKey(const PlayerRecord& r) {
  return std::string(r.LastName.bytes, 15) + std::string(r.FirstName.bytes, 15);
}

}  // namespace

bool MayComeIn(Program& p, Side side, int player) {
  const PlayerRecord& r = p.teamSlots.Player(side, player);
  if (r.TeamNumber != p.teamSlots.SlotTeam[side]) return false;
  const int dq = p.league.LeagueRules.DisqualificationLevel;
  if (dq != 0 && Fouls(p, side, player) >= dq) return false;
  int& inactive = p.teamSlots.PlayerInactive[side][Ix(player)];
  if (r.Availability == 99) inactive = 1;
  if (inactive == 1) return false;
  if (p.session.possession.InjuredInGame[side][Ix(player)] != 0) return false;
  return !OnCourt(p, side, player);
}

bool ShowBenchScreen(Program& p, bool gameScreenVisible) {
  const GameState& g = p.session.game;
  BenchState& b = p.session.bench;
  GameScreenModel& m = p.session.screen;
  const RulesRecord& rules = p.league.LeagueRules;

  if (b.SkipBenchScreenOnce == 1) {
    b.SkipBenchScreenOnce = 0;
    return false;
  }
  const Situation s = g.Situation;
  if (s == Situation::Offense || s == Situation::Defense || s == Situation::Fastbreak ||
      s == Situation::DefenseCall || s == Situation::OffensiveRebound) {
    return false;
  }
  const OffenseCall call = g.OffenseCall;
  if ((s == Situation::FreeThrowWait || s == Situation::FreeThrowShoot) &&
      (call == OffenseCall::Shoot2 || call == OffenseCall::Shoot3 || call == OffenseCall::Shoot3For2 ||
       call == OffenseCall::Shoot2For2)) {
    return false;
  }

  p.presentation->RefreshGameScreen(p);
  ZQGAMECALLS::SetFreeThrowSub(p, 0);

  // In a head-to-head game each machine shows the panel of its own side only. On the host the side it
  // coaches (NetLocalSide) is NetHostTeam.
  if (p.exchange.NetHostSide && g.DecidingSide != p.session.flow.NetHostTeam) {
    b.BenchOnClient = 1;
    return false;
  }
  if (p.exchange.NetClientSide && g.DecidingSide != p.session.flow.NetOpponentSide) return false;

  ZQGAMETOOLS::LeaveSlotForGameScreen(p, TeamSlot::OfSideOrZero(g.DecidingSide));
  if (!g.DecidingSide) return false;
  const Side side = *g.DecidingSide;
  ZQLOADTEAM::LeaveCurrentTeam(p, p.teamSlots.SlotTeam[side]);
  if (side == g.DefenseSide) ZQGAMECALLS::MarkDefenseBenchVisit(p);

  m.BenchMenuEnabled = true;
  b.BenchHoverPlayer = 0;
  b.BenchHoverSide = std::nullopt;

  DeadBallBenchView& v = b.BenchView;
  v = DeadBallBenchView{};

  // The timeout focus is offered at a timeout and before a period or an overtime begins.
  v.TimeoutFocusShown = g.TimeoutCalled == 1 || g.GameClock == rules.MinutesPerPeriod * 600 ||
                        (g.Period > rules.PeriodsPerGame && g.GameClock == rules.OvertimeMinutes * 600);
  if (v.TimeoutFocusShown) v.TimeoutFocusText = "None";

  const int team = p.teamSlots.SlotTeam[side];
  b.BenchTeam = team;
  if (team >= 0 && team < static_cast<int>(p.league.Teams.size())) {
    const TeamRecord& t = p.league.Teams[Ix(team)];
    v.TeamLabelCaption = " " + t.Nickname.trimmed() + " Bench";
    v.TitleBackColor = t.RoadBackColor;
    v.TitleForeColor = t.RoadForeColor;
    v.AccentColor = t.ThirdColor;
  } else {
    v.TeamLabelCaption = "  Bench";
  }

  const LineupState& l = p.session.lineups;
  v.AutoSubFoulTroubleCheck = l.AutoSubFoulTrouble[side] == 1 ? 1 : 0;
  v.AutoSubTiredCheck = l.AutoSubTired[side] == 1 ? 1 : 0;
  v.UseRotationGridCheck = l.UseRotationGrid[side] == 1 ? 1 : 0;

  // The grid: header, then per court slot the player on court and up to five substitutes.
  auto& cell = v.GridText;
  cell[0][2] = "Lineup";
  for (int k = 1; k <= 5; ++k) cell[0][Ix(2 * k + 2)] = "Sub-" + std::to_string(k);
  for (int j = 1; j <= 5; ++j) {
    cell[Ix(j)][0] = p.settings.PositionAbbrev[Ix(j)];
    const int player = g.OnCourt[side][Ix(j)];
    if (player <= 0) continue;
    const int energy = EnergyOf(p, side, player);
    cell[Ix(j)][1] = std::to_string(energy) + (energy <= 79 ? "*" : "");
    cell[Ix(j)][2] = p.teamSlots.Player(side, player).ShortName.trimmed() + FoulMark(Fouls(p, side, player));
  }
  b.BenchCells = {};
  for (int pos = 1; pos <= 5; ++pos) {
    int n = 0;
    for (int rank = 6; rank >= 1 && n < 5; --rank) {
      for (int i = 1; i <= 30 && n < 5; ++i) {
        if (!MayComeIn(p, side, i)) continue;
        const PlayerRecord& r = p.teamSlots.Player(side, i);
        if (r.DepthRank[pos] != rank) continue;
        ++n;
        b.BenchCells[Ix(pos)][Ix(n)] = i;
        const int energy = EnergyOf(p, side, i);
        cell[Ix(pos)][Ix(2 * n + 2)] =
            r.ShortName.trimmed() + (energy <= 79 ? "*" : "") + FoulMark(Fouls(p, side, i));
        cell[Ix(pos)][Ix(2 * n + 1)] = std::to_string(energy);
      }
    }
  }

  v.TypeList = bench::ListView(p, side, bench::SideList::Type);
  v.OffPaceCombo = bench::ListView(p, side, bench::SideList::Pace);
  v.InsideOffenseList = bench::ListView(p, side, bench::SideList::InsideOffense);
  v.HelpList = bench::ListView(p, side, bench::SideList::Help);
  v.PressureList = bench::ListView(p, side, bench::SideList::Pressure);
  v.CrashBoardsList = bench::ListView(p, side, bench::SideList::CrashBoardsOffense);

  m.DeadBallBenchPictureVisible = m.DeadBallBenchPictureVisible || gameScreenVisible;

  v.FatigueWarningCaption = "  Fatigue Warning: ";
  for (int j = 1; j <= 5; ++j) {
    const int player = g.OnCourt[side][Ix(j)];
    if (player <= 0 || EnergyOf(p, side, player) > 79) continue;
    v.FatigueWarningCaption += p.teamSlots.Player(side, player).ShortName.trimmed() + "  ";
    v.FatigueWarningShown = true;
  }

  // The free-throw shooter's substitute: offered to the shooting side before its last free throw.
  v.FreeThrowShooterSubItems = {"None"};
  v.FreeThrowShooterSubRow = 0;
  b.FreeThrowSubList = {};
  if (call == OffenseCall::Shoot1 && side == g.OffenseSide &&
      (s == Situation::FreeThrowWait || s == Situation::FreeThrowShoot)) {
    int n = 0;
    for (int i = 1; i <= 30; ++i) {
      if (MayComeIn(p, side, i)) b.FreeThrowSubList[Ix(++n)] = i;
    }
    auto& list = b.FreeThrowSubList;
    for (int i = 1; i <= n; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        if (NameKey(p.teamSlots.Player(side, list[Ix(i)])) > NameKey(p.teamSlots.Player(side, list[Ix(j)])))
          std::swap(list[Ix(i)], list[Ix(j)]);
      }
    }
    for (int i = 1; i <= n; ++i) {
      const PlayerRecord& r = p.teamSlots.Player(side, list[Ix(i)]);
      v.FreeThrowShooterSubItems.push_back(r.LastName.trimmed() + ", " + r.FirstName.trimmed());
    }
    v.FreeThrowShooterSubEnabled = n > 0;
  }
  return true;
}

PanelLayout Layout(const LayoutInput& in, int gridHeight) {
  using numtext::CInt;
  PanelLayout out;
  Rect& panel = out.Panel;
  panel = in.Panel;
  panel.Width = in.Court.Width;
  panel.Height = in.Court.Height;
  const int w = panel.Width;
  Rect& title = out.TeamLabel;
  title.Width = CInt(w * 0.98);
  title.Left = CInt((w - title.Width) / 2.0);
  out.Grid = {title.Left, 0, title.Width, gridHeight};
  out.AccentLineX1 = title.Left;
  out.AccentLineX2 = title.Left + title.Width;
  out.Frame3 = in.Frame3;
  out.Frame3.Left = CInt(w / 2.0 - in.Frame3.Width - 200);
  out.Frame4 = in.Frame3;
  out.Frame4.Left = CInt(w / 2.0 + 200);

  const int bw = in.Button.Width;
  auto& left = out.ButtonLeft;
  const double centre = title.Left + title.Width / 2.0;
  left[2] = CInt(centre - bw - 100);
  left[3] = CInt(centre + 100);
  left[0] = left[2] - bw - 200;
  left[5] = left[3] + bw + 200;
  left[1] = left[0];
  left[6] = left[2];
  left[4] = left[3];
  left[7] = left[5];
  out.ChecksLeft = left[0];
  out.Label4 = in.Label4;
  out.Label4.Left = left[3];
  out.FreeThrowList = in.FreeThrowList;
  out.FreeThrowList.Left = out.Label4.Left;
  out.TimeoutFocusLabel = {out.Label4.Left + out.Label4.Width + 200, out.Label4.Top, 0, 0};
  out.TimeoutFocusList = {out.TimeoutFocusLabel.Left, out.FreeThrowList.Top, 0, 0};
  out.XLabel = in.XLabel;
  out.XLabel.Left = w - in.XLabel.Width - 200;
  out.XLabel.Top = panel.Height - in.XLabel.Height - 200;

  // Over the court: centred, at the top of a half court, in the middle of a full court.
  if (in.CourtSize == 0 || in.CourtSize == 1) {
    panel.Left = CInt(in.Court.Left + (in.Court.Width - panel.Width) / 2.0);
    panel.Top =
        in.CourtSize == 0 ? in.Court.Top + 20 : CInt(in.Court.Top + (in.Court.Height - panel.Height) / 2.0);
  }
  out.Shape = {7, 7, panel.Width - 5, panel.Height - 5};

  const int gw = out.Grid.Width;
  out.ColumnWidth[0] = CInt(gw * 0.045);
  const int energyWidth = CInt(gw * 0.048);
  for (int c = 1; c <= 11; c += 2) out.ColumnWidth[Ix(c)] = energyWidth;
  const int nameWidth = CInt((gw - out.ColumnWidth[0] - 6 * energyWidth) / 6.0);
  for (int c = 2; c <= 12; c += 2) out.ColumnWidth[Ix(c)] = nameWidth;
  out.RowHeight = CInt(gridHeight / 6.0 * 0.89);
  return out;
}

}  // namespace ZqDeadBallBenchScreen
