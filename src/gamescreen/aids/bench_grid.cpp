#include "gamescreen/aids/bench_grid.h"

#include <cstddef>
#include <optional>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "engine/control/lineup_calls.h"
#include "engine/control/strategy_calls.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZQGAMESCREEN {

namespace {

using base::Ix;

std::string PositionText(const Program& p, int position) {
  const auto& abbrev = p.settings.PositionAbbrev;
  return position >= 0 && position < static_cast<int>(abbrev.size()) ? abbrev[Ix(position)] : "";
}

// A rating with its literal: the number after one blank ("Inside " + " 7"); above 100 the "10+" text
// where there is one.
std::string RatingCaption(const std::string& literal, double shown, int rating, const char* above100) {
  if (rating > 100 && above100 != nullptr) return above100;
  return literal + numtext::Str(shown);
}

// Minutes per game of a statistics line, 0 without games.
double MinutesPerGame(const StatLine& line) {
  return line.Games == 0 ? 0.0 : static_cast<double>(line.Minutes) / line.Games;
}

bool InFive(const Program& p, Side side, int player) {
  for (int j = 1; j <= 5; ++j) {
    if (p.session.game.OnCourt[side][Ix(j)] == player) return true;
  }
  return false;
}

// The photo shown: the player's picture, or the logo of the team the panel was built for when his photo
// name names no picture, looked up in the photo folder (a "\" in the name names a subfolder of it);
// empty when the name would leave the folder or no such file exists.
std::string CardPhoto(const Program& p, const PlayerRecord& r) {
  std::string name = r.PhotoFile.trimmed();
  const std::string ext = numtext::UCase(numtext::Right(name, 3));
  if (ext != "WMF" && ext != "BMP" && ext != "JPG" && ext != "GIF") {
    const int team = p.session.bench.BenchTeam;
    name = team >= 0 && team < static_cast<int>(p.league.Teams.size())
               ? p.league.Teams[Ix(team)].LogoFile.trimmed()
               : "";
  }
  return base::ExistingPath(base::PathInFolder(p.folders.PhotoFolder, name));
}

void StoreSwitch(Program& p, ZQGAMECALLS::SideOption option, bool checked) {
  if (const std::optional<Side> side = p.session.game.DecidingSide)
    ZQGAMECALLS::SetSideOption(p, *side, option, checked ? 1 : 0);
}

}  // namespace

BenchGridClick DeadBallBenchGrid_Click(Program& p, int row, int col) {
  const GameState& g = p.session.game;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, TeamSlot::OfSideOrZero(g.DecidingSide));
  BenchGridClick out;
  if (!g.DecidingSide || row < 1 || row > 5) return out;
  const Side side = *g.DecidingSide;
  if (col >= 4 && col <= 12 && col % 2 == 0) {
    const int sub = p.session.bench.BenchCells[Ix(row)][Ix((col - 2) / 2)];
    if (sub > 0) ZQGAMECALLS::PutOnCourt(p, side, row, RosterPlace{sub});
    out.Act = BenchGridAct::RedrawBench;
  } else if (col >= 0 && col <= 3) {
    out = {BenchGridAct::OnePlayerSub, side, row, g.OnCourt[side][Ix(row)]};
    p.roster.SelectedPlayer = static_cast<std::int16_t>(out.Player);
  }
  return out;
}

BenchCardView BenchCard(const Program& p, Side side, int player, const BenchGridGeometry& geometry) {
  const PlayerRecord& r = p.teamSlots.Player(side, player);
  const DeadBallBenchView& bench = p.session.bench.BenchView;
  BenchCardView v;
  v.Left = numtext::CInt(geometry.PanelWidth / 2.0 - geometry.CardWidth / 2.0);
  v.Top = geometry.PanelHeight - geometry.CardHeight - 80;

  std::string positions = PositionText(p, r.PrimaryPosition);
  if (r.SecondaryPosition != 0) positions += " " + PositionText(p, r.SecondaryPosition);
  if (r.SpotPosition != 0) positions += " " + PositionText(p, r.SpotPosition);
  v.NameCaption = numtext::Trim(r.FirstName.trimmed() + " " + r.LastName.trimmed() + " " + positions);

  v.NameBackColor = bench.TitleForeColor;
  v.NameForeColor = bench.TitleBackColor;
  v.CardBackColor = bench.TitleBackColor;
  v.CardForeColor = bench.TitleForeColor;
  v.StatForeColor = bench.TitleForeColor;
  const int team = p.teamSlots.SlotTeam[side];
  if (team >= 0 && team < static_cast<int>(p.league.Teams.size())) {
    const TeamRecord& t = p.league.Teams[Ix(team)];
    v.AccentColor = t.ThirdColor;
    v.AbbrevCaption = t.Abbreviation.trimmed();
  }

  auto& c = v.StatCaptions;
  c[1] = RatingCaption("Offense", r.OffenseRating / 10.0, r.OffenseRating, "Offense 10+");
  c[2] = RatingCaption("Inside ", r.InsideRating, r.InsideRating, nullptr);
  c[3] = RatingCaption("Outside ", r.OutsideRating, r.OutsideRating, nullptr);
  c[4] = RatingCaption("Three ", r.ThreeRating, r.ThreeRating, nullptr);
  c[5] = RatingCaption("Passing ", r.PassingRating, r.PassingRating, "Passing 10+");
  c[6] = RatingCaption("Drive ", r.DriveRating, r.DriveRating, nullptr);
  c[7] = RatingCaption("Fastbreak ", r.FastbreakRating, r.FastbreakRating, nullptr);
  c[8] = RatingCaption("Reb-Off ", r.OffReboundRating, r.OffReboundRating, "Reb-Off 10+");
  c[9] = RatingCaption("Def-Out ", r.ManDefense, r.ManDefense, "Def-Out 10+");
  c[10] = RatingCaption("Def-Inside ", r.InsideDefense, r.InsideDefense, "Def-Inside 10+");
  c[11] = RatingCaption("Def-Force To ", r.ForceTurnoverRating, r.ForceTurnoverRating, "Def-Force To 10+");
  c[12] = RatingCaption("Reb-Def ", r.DefReboundRating, r.DefReboundRating, "Reb-Def 10+");

  const int today =
      static_cast<int>(numtext::Int(p.session.game.PlayingTime[side][Ix(player)] / 600.0 + 0.5));
  v.PlayingTimeCaption =
      "Playing Time:   Real " + numtext::Format(MinutesPerGame(r.Stats[kRealSet]), "#0.0") + "    Comp " +
      numtext::Format(MinutesPerGame(r.Stats[kReplaySet]), "#0.0") + "    Today " + std::to_string(today);
  v.PhotoPath = CardPhoto(p, r);
  return v;
}

BenchGridMove DeadBallBenchGrid_MouseMove(Program& p, const BenchGridGeometry& geometry, int x, int y) {
  BenchGridMove out;
  if (p.session.game.ComputerPlaysUntil != StopPoint::None) return out;
  out.HideBoxPanel = true;
  const std::optional<Side> side = p.session.game.DecidingSide;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, TeamSlot::OfSideOrZero(side));
  if (geometry.RowHeight <= 0 || y < 0) return out;
  int row = y / geometry.RowHeight;
  if (row > 5) row = 5;

  // W(n): the summed widths of columns 0..n.
  auto W = [&geometry](int n) {
    int sum = 0;
    for (int c = 0; c <= n; ++c) sum += geometry.ColumnWidth[Ix(c)];
    return sum;
  };
  int k = 1;
  if (x > W(4)) k = 2;
  if (x > W(6)) k = 3;
  if (x > W(8)) k = 4;
  if (x > W(10)) k = 5;
  BenchState& b = p.session.bench;
  int player = 0;
  if (row >= 1 && side) {
    player = x < W(2) ? p.session.game.OnCourt[*side][Ix(row)] : b.BenchCells[Ix(row)][Ix(k)];
  }
  if (player == 0) {
    b.BenchHoverPlayer = 0;
    b.BenchHoverSide = side;
    out.Card = BenchCardChange::Hide;
    return out;
  }
  if (!side || (player == b.BenchHoverPlayer && side == b.BenchHoverSide)) return out;
  b.BenchHoverPlayer = player;
  b.BenchHoverSide = side;
  out.Card = BenchCardChange::Show;
  out.View = BenchCard(p, *side, player, geometry);
  return out;
}

void DeadBallBenchPicture_MouseMove(Program& p) {
  p.session.bench.BenchHoverPlayer = 0;
  p.session.bench.BenchHoverSide = std::nullopt;
}

void DeadBallAutoSubWhenTiredCheck_Click(Program& p, bool checked) {
  StoreSwitch(p, ZQGAMECALLS::SideOption::AutoSubTired, checked);
}
void DeadballAutoSubWhenFoulTroubleCheck_Click(Program& p, bool checked) {
  StoreSwitch(p, ZQGAMECALLS::SideOption::AutoSubFoulTrouble, checked);
}
void DeadballUseRotationGridCheck_Click(Program& p, bool checked) {
  StoreSwitch(p, ZQGAMECALLS::SideOption::UseRotationGrid, checked);
}

BenchCloseResult DeadballBenchXlabel_Click(Program& p, bool panelVisible) {
  const GameState& g = p.session.game;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, TeamSlot::OfSideOrZero(g.DecidingSide));
  BenchCloseResult out;
  if (!g.DecidingSide) return out;
  const Side side = *g.DecidingSide;

  const auto& court = g.OnCourt[side];
  bool valid = true;
  for (int j = 1; j <= 5; ++j) {
    if (court[Ix(j)] == 0) valid = false;
    for (int k = j + 1; k <= 5; ++k) {
      if (court[Ix(j)] == court[Ix(k)]) valid = false;
    }
  }
  if (!valid) {
    p.prompts->Message("Invalid Lineup!", "Invalid Lineup!");
    return out;
  }

  // A player who must be on court for what comes next.
  auto mustPlay = [&](int player, const char* what) {
    if (InFive(p, side, player)) return true;
    const PlayerRecord& r = p.teamSlots.Player(side, player);
    const std::string text = r.FirstName.trimmed() + " " + r.LastName.trimmed() + what;
    p.prompts->Message(text, text);
    out.Redraw = true;
    return false;
  };
  if (side == g.OffenseSide && IsFreeThrow(g.Situation) &&
      !mustPlay(g.BallHandler, " must be in the game to shoot!"))
    return out;
  const int jumper = p.session.flow.JumpBallPlayer[side];
  if (jumper >= 1 && !mustPlay(jumper, " must be in the game for the jump ball!")) return out;

  if (panelVisible && p.exchange.NetClientSide) out.Send = LineupSend::ClientLineup;
  if (panelVisible && p.exchange.NetHostSide) out.Send = LineupSend::HostLineup;
  p.session.screen.DeadBallBenchPictureVisible = false;
  out.Closed = true;
  return out;
}

}  // namespace ZQGAMESCREEN
