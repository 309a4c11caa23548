// The card's statistics grids: each cleared and written anew from the player record on each display.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "cards/playercard/player_card.h"
#include "league/ratings/efficiency_rating.h"
#include "program/program.h"
#include "storage/defense_value.h"
#include "teams/default_salary.h"
#include "teams/man_inside_defense.h"

namespace ZQPLAYERCARD {

namespace {

using base::Ix;
using numtext::Format;

std::string Whole(int v) { return std::to_string(v); }
std::string PerGame(double v) { return Format(v, "#0.0"); }
std::string Pct(double v) { return Format(v, "#.000"); }
std::string Share(double v) { return Format(v, "##0.0"); }
int Twips(double v) { return numtext::CInt(v); }

double Ratio(double made, double attempts) { return attempts > 0 ? made / attempts : 0.0; }

// Text size of the grids that scale with the window: 8 points at the window's designed width.
double ScaledPoints(int windowWidth) { return static_cast<float>(windowWidth) * 8.0f / 17100.0f; }

// The headers of the per-game grids (columns 1 to 18).
constexpr std::array<const char*, 18> kPerGameHeaders = {
    "  Min", " FGM", "  FGA", "  FG%", "  F3M",   "  F3A",  "  3P%",  "  FTM",   "  FTA",
    "  FT%", "Oreb", "  Reb", "  Ast", "     St", "    Bk", "    To", "     Pf", "   Avg"};

// A per-game row of `line` in columns 1 to 18.
void PerGameRow(GridView& g, int row, const StatLine& s) {
  const double n = s.Games;
  const std::array<std::string, 18> v = {PerGame(s.Minutes / n),
                                         PerGame(s.FieldGoalsMade / n),
                                         PerGame(s.FieldGoalsAttempted / n),
                                         Pct(Ratio(s.FieldGoalsMade, s.FieldGoalsAttempted)),
                                         PerGame(s.ThreesMade / n),
                                         PerGame(s.ThreesAttempted / n),
                                         Pct(Ratio(s.ThreesMade, s.ThreesAttempted)),
                                         PerGame(s.FreeThrowsMade / n),
                                         PerGame(s.FreeThrowsAttempted / n),
                                         Pct(Ratio(s.FreeThrowsMade, s.FreeThrowsAttempted)),
                                         PerGame(s.OffensiveRebounds / n),
                                         PerGame(s.Rebounds / n),
                                         PerGame(s.Assists / n),
                                         PerGame(s.Steals / n),
                                         PerGame(s.BlockedShots / n),
                                         PerGame(s.Turnovers / n),
                                         PerGame(s.PersonalFouls / n),
                                         PerGame(s.Points() / n)};
  for (int c = 1; c <= 18; ++c) g.Set(row, c, v[Ix(c - 1)]);
}

std::string TenPlus(int v) { return v > 10 ? "10+" : Whole(v); }

}  // namespace

GridView::GridView(int rows, int cols)
    : Cells(Ix(rows), std::vector<std::string>(Ix(cols))), Widths(Ix(cols), -1) {}

void GridView::Set(int row, int col, std::string text) {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return;
  Cells[Ix(row)][Ix(col)] = std::move(text);
}

const std::string& GridView::At(int row, int col) const {
  static const std::string kEmpty;
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return kEmpty;
  return Cells[Ix(row)][Ix(col)];
}

GridView PlayoffSeriesGrid(const PlayerRecord& r, int gridWidth) {
  GridView g(2, 11);
  for (int c = 0; c <= 10; ++c) g.Widths[Ix(c)] = Twips(gridWidth * 0.0895);
  const std::array<const char*, 11> headers = {"       G", "    Min",  "    FG%", "    3P%",
                                               "    FT%",  "    Reb",  "    Ast", "      St",
                                               "      Bk", "      To", "    Avg"};
  for (int c = 0; c <= 10; ++c) g.Set(0, c, headers[Ix(c)]);
  const PlayoffTotals& s = r.PlayoffTotals;
  const double n = s.Games;
  if (s.Games < 1) return g;
  const int points = 2 * s.FieldGoalsMade + s.ThreesMade + s.FreeThrowsMade;
  const std::array<std::string, 11> v = {Whole(s.Games),
                                         PerGame(s.Minutes / n),
                                         Pct(Ratio(s.FieldGoalsMade, s.FieldGoalsAttempted)),
                                         Pct(Ratio(s.ThreesMade, s.ThreesAttempted)),
                                         Pct(Ratio(s.FreeThrowsMade, s.FreeThrowsAttempted)),
                                         PerGame(s.Rebounds / n),
                                         PerGame(s.Assists / n),
                                         PerGame(s.Steals / n),
                                         PerGame(s.BlockedShots / n),
                                         PerGame(s.Turnovers / n),
                                         PerGame(points / n)};
  for (int c = 0; c <= 10; ++c) g.Set(1, c, v[Ix(c)]);
  return g;
}

GridView RatingsGrid(Program& p, TeamSlot slot, int place) {
  GridView g(25, 3);
  g.Widths = {1500, 450, 0};
  PlayerRecord& r = p.teamSlots.Player(slot, place);
  const RulesRecord& rules = p.league.LeagueRules;
  const auto row = [&](int i, const char* label, std::string value) {
    g.Set(i, 0, label);
    g.Set(i, 1, std::move(value));
  };
  row(0, "Offense", TenPlus(static_cast<int>(numtext::Int(r.OffenseRating / 10.0 + 0.5))));
  row(1, "Inside", Whole(r.InsideRating));
  row(2, "Outside", Whole(r.OutsideRating));
  row(3, "Drive", Whole(r.DriveRating));
  row(4, "Three", Whole(r.ThreeRating));
  row(5, "Fastbreak", Whole(r.FastbreakRating));
  row(6, "Passing", TenPlus(r.PassingRating));
  row(7, "Dunk", Whole(r.DunkRating));
  row(8, "Clutch", Whole(r.ClutchRating));
  row(9, "Real Inside%", Whole(r.RealInsidePct));
  row(11, "Durability",
      rules.UniversalDurability != 0
          ? Whole(rules.UniversalDurability) + "(" + Whole(r.DurabilityRating) + ")"
          : Whole(r.DurabilityRating));
  row(12, "Sportsmanship", Whole(r.SportsmanshipRating));
  row(14, "Def - Outside", Whole(r.ManDefense));
  row(15, "Def - Inside", Whole(r.InsideDefense));
  if (rules.HideRealStats == 1)
    for (int i = 0; i <= 24; ++i) g.Set(i, 1, "");
  ZQLOAD::SetOverallDefenseSource(p, ZQLOAD::kDefenseSourcePlayer);
  // Derived after rows 14 and 15 are written: a first display shows the values stored before it there,
  // while the position rows below already use the derived ones.
  if (r.DefenseMarker != 99) ZQLOADTEAM::DeriveManInsideDefense(r);
  int at = 16;
  for (int pos : {static_cast<int>(r.PrimaryPosition), static_cast<int>(r.SecondaryPosition),
                  static_cast<int>(r.SpotPosition)}) {
    if (pos == 0) continue;
    g.Set(at, 0, pos >= 1 && pos <= 5 ? p.settings.PositionNames[Ix(pos)] : "");
    g.Set(at, 1, PerGame(ZQLOAD::CalculateOverallDefense(p, pos, place, slot)));
    ++at;
  }
  row(19, "Def - Force To", Whole(r.ForceTurnoverRating));
  row(21, "Reb - Def", TenPlus(r.DefReboundRating));
  row(22, "Reb - Off", TenPlus(r.OffReboundRating));
  const double overall = zqratings::DefaultSALARY(p, r, zqratings::RatingSource::Player, false);
  row(24, "Overall", Format(overall, "##.0"));
  return g;
}

GridView TotalsGrid(const Program& p, TeamSlot slot, int place) {
  GridView g(4, 23);
  const PlayerRecord& r = p.teamSlots.Player(slot, place);
  g.Set(1, 0, "Real");
  g.Set(2, 0, "Replay");
  g.Set(3, 0, "Game");
  const std::array<const char*, 22> headers = {
      " G",    "GS",   "  Min", " FGM",  " FGA",    " FG%",   " F3M",   "  F3A",  "  3P%",  "  FTM", "  FTA",
      "  FT%", "Oreb", " Reb",  "  Ast", "     St", "    Bk", "    To", "    Pf", "    Dq", "  Pts", "  Avg"};
  for (int c = 1; c <= 22; ++c) g.Set(0, c, headers[Ix(c - 1)]);
  g.Widths[0] = 730;
  g.Widths[1] = g.Widths[2] = 330;
  for (int c = 3; c <= 22; ++c) g.Widths[Ix(c)] = 510;
  const int last = p.session.flags.GameInProgress ? 3 : 2;
  for (int row = 1; row <= last; ++row) {
    if (row == 1 && p.league.LeagueRules.HideRealStats == 1) continue;
    const StatLine s = r.Stats[row];
    const int points = s.Points();
    int minutes = s.Minutes;
    if (row == 3) {
      const std::optional<Side> side = slot.GameSide();
      const int tenths = side ? p.session.game.PlayingTime[*side][place] : 0;
      minutes = static_cast<int>(numtext::Int(tenths / 600.0 + 0.5));
    }
    const std::array<std::string, 22> v = {Whole(s.Games),
                                           Whole(s.GamesStarted),
                                           Whole(minutes),
                                           Whole(s.FieldGoalsMade),
                                           Whole(s.FieldGoalsAttempted),
                                           Pct(Ratio(s.FieldGoalsMade, s.FieldGoalsAttempted)),
                                           Whole(s.ThreesMade),
                                           Whole(s.ThreesAttempted),
                                           Pct(Ratio(s.ThreesMade, s.ThreesAttempted)),
                                           Whole(s.FreeThrowsMade),
                                           Whole(s.FreeThrowsAttempted),
                                           Pct(Ratio(s.FreeThrowsMade, s.FreeThrowsAttempted)),
                                           Whole(s.OffensiveRebounds),
                                           Whole(s.Rebounds),
                                           Whole(s.Assists),
                                           Whole(s.Steals),
                                           Whole(s.BlockedShots),
                                           Whole(s.Turnovers),
                                           Whole(s.PersonalFouls),
                                           row == 3 ? std::string() : Whole(s.Disqualifications),
                                           Whole(points),
                                           PerGame(row == 3      ? points
                                                   : s.Games > 0 ? double(points) / s.Games
                                                                 : 0.0)};
    for (int c = 1; c <= 22; ++c) g.Set(row, c, v[Ix(c - 1)]);
  }
  return g;
}

GridView GameGrid(const Program& p, const PlayerRecord& r, int gridWidth, int windowWidth) {
  GridView g(3, 19);
  for (int c = 1; c <= 18; ++c) g.Widths[Ix(c)] = Twips(gridWidth * 0.05);
  g.Widths[0] = Twips(gridWidth * 0.1);
  g.Set(1, 0, "Real");
  g.Set(2, 0, "Replay");
  for (int c = 1; c <= 18; ++c) g.Set(0, c, kPerGameHeaders[Ix(c - 1)]);
  g.FontPoints = ScaledPoints(windowWidth);
  for (int row = 1; row <= 2; ++row) {
    if (row == 1 && p.league.LeagueRules.HideRealStats == 1) continue;
    const StatLine s = r.Stats[row];
    if (s.Games > 0) PerGameRow(g, row, s);
  }
  return g;
}

GridView HomeRoadGrid(PlayerRecord& r, const GridView& gameGrid) {
  GridView g(3, 19);
  for (int c = 0; c <= 18; ++c)
    g.Widths[Ix(c)] = c < static_cast<int>(gameGrid.Widths.size()) ? gameGrid.Widths[Ix(c)] : -1;
  g.Set(1, 0, "Road");
  g.Set(2, 0, "Home");
  for (int c = 1; c <= 18; ++c) g.Set(0, c, kPerGameHeaders[Ix(c - 1)]);
  StatLine road = r.RoadStats[kReplaySet];
  if (road.Games > 0) {
    const int fouls = r.Stats[kReplaySet].PersonalFouls - r.HomeStats[kReplaySet].PersonalFouls;
    road.PersonalFouls = numtext::ToInt16(fouls);
    r.RoadStats[kReplaySet] = road;
    PerGameRow(g, 1, road);
  }
  const StatLine home = r.HomeStats[kReplaySet];
  if (home.Games > 0) PerGameRow(g, 2, home);
  return g;
}

GridView HiGrid(const PlayerRecord& r, int windowWidth) {
  GridView g(2, 14);
  for (int c = 0; c <= 13; ++c) g.Widths[Ix(c)] = 510;
  const std::array<const char*, 14> headers = {"  Min",  " FGM",   "  FGA",  "  F3M", "  F3A",
                                               "  FTM",  "  FTA",  "Oreb",   "  Reb", "   Ast",
                                               "    St", "    Bk", "    To", "   Pts"};
  for (int c = 0; c <= 13; ++c) g.Set(0, c, headers[Ix(c)]);
  g.FontPoints = ScaledPoints(windowWidth);
  const StatLine s = r.Highs[2];
  const std::array<int, 14> v = {
      s.Minutes,        s.FieldGoalsMade,      s.FieldGoalsAttempted, s.ThreesMade,   s.ThreesAttempted,
      s.FreeThrowsMade, s.FreeThrowsAttempted, s.OffensiveRebounds,   s.Rebounds,     s.Assists,
      s.Steals,         s.BlockedShots,        s.Turnovers,           r.PointsHigh[2]};
  for (int c = 0; c <= 13; ++c) g.Set(1, c, Whole(v[Ix(c)]));
  return g;
}

GridView ShotGrid(const PlayerRecord& r, int gridWidth) {
  GridView g(9, 5);
  const std::array<const char*, 5> headers = {"Shots", " Made", "     Att", "     Pct", "Usage"};
  for (int c = 0; c <= 4; ++c) g.Set(0, c, headers[Ix(c)]);
  g.Widths[0] = Twips(gridWidth * 0.31);
  for (int c = 1; c <= 4; ++c) g.Widths[Ix(c)] = Twips(gridWidth * 0.17);
  struct Kind {
    const char* label;
    int attempts, made;
  };
  const std::array<Kind, 8> kinds = {
      Kind{"Off-Reb(2)", r.PutbackAttempts[kReplaySet], r.PutbackMade[kReplaySet]},
      Kind{"Off-Reb(3)", r.PutbackThreeAttempts[kReplaySet], r.PutbackThreeMade[kReplaySet]},
      Kind{"Inside", r.InsideAttempts[kReplaySet], r.InsideMade[kReplaySet]},
      Kind{"Outside", r.OutsideAttempts[kReplaySet], r.OutsideMade[kReplaySet]},
      Kind{"Three(Play)", r.PlayThreeAttempts[kReplaySet], r.PlayThreeMade[kReplaySet]},
      Kind{"Drive", r.DriveAttempts[kReplaySet], r.DriveMade[kReplaySet]},
      Kind{"Fastbreak(2)", r.FastbreakAttempts[kReplaySet], r.FastbreakMade[kReplaySet]},
      Kind{"Fastbreak(3)", r.FastbreakThreeAttempts[kReplaySet], r.FastbreakThreeMade[kReplaySet]}};
  const double base = std::max<int>(1, r.Stats[kReplaySet].FieldGoalsAttempted);
  for (int row = 1; row <= 8; ++row) {
    const Kind& k = kinds[Ix(row - 1)];
    g.Set(row, 0, k.label);
    if (k.attempts <= 0) continue;
    g.Set(row, 1, Whole(k.made));
    g.Set(row, 2, Whole(k.attempts));
    g.Set(row, 3, Pct(static_cast<double>(k.made) / k.attempts));
    g.Set(row, 4, Share(k.attempts / base * 100.0));
  }
  return g;
}

GridView QuarterPointsGrid(const PlayerRecord& r, int gridWidth) {
  GridView g(6, 3);
  g.Set(0, 0, "Period");
  g.Set(0, 1, "      Pts");
  g.Set(0, 2, "      Avg");
  const std::array<const char*, 5> labels = {"1st", "2nd", "3rd", "4th", "       OT"};
  for (int n = 1; n <= 5; ++n) g.Set(n, 0, labels[Ix(n - 1)]);
  g.Widths = {Twips(gridWidth * 0.32), Twips(gridWidth * 0.32), Twips(gridWidth * 0.33)};
  const double games = std::max<int>(1, r.Stats[kReplaySet].Games);
  for (int n = 1; n <= 5; ++n) {
    const int points = r.PeriodPoints(n, kReplaySet);
    g.Set(n, 1, Whole(points));
    g.Set(n, 2, PerGame(points / games));
  }
  return g;
}

GridView PositionGrid(const Program& p, const PlayerRecord& r, int gridWidth) {
  GridView g(6, 4);
  g.Set(0, 1, "    G");
  g.Set(0, 2, "     Min");
  g.Set(0, 3, "    Avg");
  for (int n = 1; n <= 5; ++n) g.Set(n, 0, p.settings.PositionAbbrev[Ix(n)]);
  g.Widths = {Twips(gridWidth * 0.2), Twips(gridWidth * 0.2), Twips(gridWidth * 0.3), Twips(gridWidth * 0.3)};
  for (int n = 1; n <= 5; ++n) {
    const int games = r.PositionGames[n];
    if (games < 1) continue;
    g.Set(n, 1, Whole(games));
    g.Set(n, 2, PerGame(static_cast<double>(r.PositionMinutes[n]) / games));
    g.Set(n, 3, PerGame(static_cast<double>(r.PositionPoints[n]) / games));
  }
  return g;
}

GridView TripleDoubleGrid(const Program& p, const PlayerRecord& r) {
  GridView g(23, 2);
  g.Widths = {1700, 500};
  const RulesRecord& rules = p.league.LeagueRules;
  const int gameLength = static_cast<std::uint8_t>(rules.PeriodsPerGame * rules.MinutesPerPeriod);
  const StatLine s = r.Stats[kReplaySet];
  const auto rate = [](double v, double divisor) { return divisor > 0 ? v / divisor * 100.0 : 0.0; };
  const std::array<std::string, 23> labels = {"Double-Double",
                                              "Triple-Double",
                                              "Quad-Double",
                                              "Free Throw Streak",
                                              "Long FT Streak",
                                              "Field Goal Streak",
                                              "Long FG Streak",
                                              "Technicals",
                                              "Flagrant 1",
                                              "Flagrant 2",
                                              "Ejections",
                                              "Game MVPs",
                                              "Dunks",
                                              "Shot Share",
                                              "Assist Share",
                                              "Block%",
                                              "Offensive Reb%",
                                              "Defensive Reb%",
                                              "Opponent FGA",
                                              "Opponent FGM",
                                              "Opponent FG%",
                                              "Plus/Minus",
                                              "Plus/Minus/" + Whole(gameLength)};
  const int oppFga = r.OpponentFieldGoalsAttempted[kReplaySet];
  const int oppFgm = r.OpponentFieldGoalsMade[kReplaySet];
  const std::array<std::string, 23> values = {
      Whole(r.DoubleDoubles),
      Whole(r.TripleDoubles),
      Whole(r.QuadDoubles),
      Whole(r.FreeThrowStreak),
      Whole(r.LongFreeThrowStreak),
      Whole(r.FieldGoalStreak),
      Whole(r.LongFieldGoalStreak),
      Whole(s.Technicals),
      Whole(r.FlagrantPoints[kReplaySet] - s.Flagrant2Fouls),
      Whole(s.Flagrant2Fouls),
      Whole(s.Ejections),
      Whole(s.GameMvps),
      Whole(s.Dunks),
      Share(rate(s.FieldGoalsAttempted + s.ThreesAttempted, r.ShotShareBase)),
      Share(rate(s.Assists, r.AssistShareBase)),
      Share(rate(s.BlockedShots, r.BlockBase)),
      Share(rate(s.OffensiveRebounds, r.OffReboundChances)),
      Share(rate(s.Rebounds - s.OffensiveRebounds, r.DefReboundChances)),
      Whole(oppFga),
      Whole(oppFgm),
      Pct(Ratio(oppFgm, oppFga)),
      Whole(r.CourtPoints),
      Share(s.Minutes > 0 ? static_cast<double>(r.CourtPoints) / s.Minutes * gameLength : 0.0)};
  for (int i = 0; i <= 22; ++i) {
    g.Set(i, 0, labels[Ix(i)]);
    g.Set(i, 1, values[Ix(i)]);
  }
  // The on-court shares need counters that cover his whole season.
  if (r.Reserved1454 != 99 || r.AssistShareBase < s.Assists)
    for (int i = 13; i <= 16; ++i) g.Set(i, 1, "   n/a");
  for (int i = 0; i <= 12; ++i)
    if (numtext::Val(g.At(i, 1)) == 0) g.Set(i, 1, "");
  return g;
}

GridView SpecialGrid(Program& p, TeamSlot slot, RosterPlace place, int gridWidth) {
  const zqratings::PlayerPer per = zqratings::CalculatePlayerPer(p, slot, place.Number());
  const PlayerRecord& r = p.teamSlots.Player(slot, place);
  GridView g(3, 8);
  g.Set(1, 0, "Real");
  g.Set(2, 0, "Replay");
  const std::array<const char*, 7> headers = {"   Tendex", " Effective%", "  Pts/FGA",   "      Two%",
                                              "  FT Rate", "     Pts/36", "         PER"};
  for (int c = 1; c <= 7; ++c) g.Set(0, c, headers[Ix(c - 1)]);
  g.Widths[0] = Twips(gridWidth * 0.11);
  for (int c = 1; c <= 7; ++c) g.Widths[Ix(c)] = Twips(gridWidth * 0.885 / 7);
  for (int row = 1; row <= 2; ++row) {
    if (row == 1 && p.league.LeagueRules.HideRealStats == 1) continue;
    const StatLine s = r.Stats[row];
    const double pts = s.Points();
    double tendex = pts;
    tendex -= s.FieldGoalsAttempted - s.FieldGoalsMade;
    tendex -= (s.FreeThrowsAttempted - s.FreeThrowsMade) / 2.0;
    tendex += 1.25 * s.Assists;
    tendex -= 1.25 * s.Turnovers;
    tendex += s.Rebounds + s.BlockedShots + 1.25 * s.Steals;
    tendex -= s.PersonalFouls / 2.0;
    const double games48 = std::max(1.0, s.Minutes / 48.0);
    const int twoAttempts = s.FieldGoalsAttempted - s.ThreesAttempted;
    g.Set(row, 1, PerGame(tendex / games48));
    g.Set(row, 2, Pct(Ratio(s.FieldGoalsMade + 0.5 * s.ThreesMade, s.FieldGoalsAttempted)));
    g.Set(row, 3, Pct(Ratio(pts, s.FieldGoalsAttempted)));
    g.Set(row, 4, Pct(Ratio(s.FieldGoalsMade - s.ThreesMade, twoAttempts)));
    g.Set(row, 5, Share(Ratio(s.FreeThrowsAttempted, s.FieldGoalsAttempted) * 100.0));
    g.Set(row, 6, Share(s.Minutes > 0 ? pts / s.Minutes * 36.0 : 0.0));
    g.Set(row, 7, PerGame(per[Ix(row)]));
  }
  return g;
}

}  // namespace ZQPLAYERCARD
