#include "league/roster/roster_views.h"

#include <cstdint>
#include <functional>
#include <optional>

#include "base/index.h"
#include "base/numtext.h"
#include "league/ratings/efficiency_rating.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "storage/defense_value.h"
#include "storage/records/player_record.h"
#include "teams/default_salary.h"

namespace ZQROSTER {

namespace {

using base::Ix;

struct ColumnTitle {
  int Col;
  const char* Title;
  int Width;  // 0: the view's common width stays
};

// Cols = `cols`, columns 4.. `common` wide, then the listed titles and widths.
template <std::size_t N>
void LayOut(RosterGridModel& grid, int cols, int common, const ColumnTitle (&titles)[N]) {
  grid.SetCols(cols);
  for (int c = 4; c < cols; ++c) grid.SetWidth(c, common);
  for (const ColumnTitle& t : titles) {
    grid.Text(0, t.Col) = t.Title;
    if (t.Width != 0) grid.SetWidth(t.Col, t.Width);
  }
}

std::string Digits(int n) { return std::to_string(n); }

// Height in inches, empty below 1 (the Info view's rewrite shows it in feet and inches after the sort).
std::string HeightInches(const PlayerRecord& pl) {
  const int inches = 12 * pl.HeightFeet + pl.HeightInches;
  return inches < 1 ? std::string() : Digits(inches);
}

// The salary in thousands that the rules' salary display chooses: the value salary, or the user's.
std::int64_t ShownSalary(const Program& p, const PlayerRecord& pl) {
  return p.league.LeagueRules.SalaryValue == 1 ? pl.RealSalary : pl.Salary;
}

// The player's year in the league ("   R" for a rookie), or his class year at college.
std::string YearInLeague(const PlayerRecord& pl) {
  if (pl.PlayerType.str() == "C") return pl.CollegeYear.str();
  int count = 0;
  if (pl.DebutYear >= 1931 && pl.DebutYear <= 2050 && pl.BaseYear >= pl.DebutYear) {
    count = pl.BaseYear - pl.DebutYear + 1;
  }
  if (count == 0 && pl.Age >= 17 && pl.Age <= 24) count = 1;
  if (count >= 2 || pl.Age > 24) return Digits(count);
  return "   R";
}

void RealTitles(Program&, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {
      {2, "Roster", 0},     {4, "Pos", 725},   {5, "   Ht", 380},    {6, "  G", 350},   {7, "   Min", 0},
      {8, "     FG%", 500}, {9, " 3P%", 500},  {10, "    FT%", 500}, {11, "  Reb", 0},  {12, "  Ast", 0},
      {13, "    Bk", 0},    {14, "    St", 0}, {15, "    To", 0},    {16, "    Pf", 0}, {17, "  Avg", 450}};
  LayOut(grid, 18, 480, kTitles);
}

void RealCells(Program&, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const StatLine& s = pl.Stats[row.Line];
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  cell(5) = HeightInches(pl);
  cell(6) = Digits(s.Games);
  cell(7) = Digits(s.Minutes);
  cell(8) = numtext::Format(row.Rates.FieldGoalPct, ".#00");
  cell(9) = numtext::Format(row.Rates.ThreePointPct, ".#00");
  cell(10) = numtext::Format(row.Rates.FreeThrowPct, ".#00");
  cell(11) = Digits(s.Rebounds);
  cell(12) = Digits(s.Assists);
  cell(13) = Digits(s.BlockedShots);
  cell(14) = Digits(s.Steals);
  cell(15) = Digits(s.Turnovers);
  cell(16) = Digits(s.PersonalFouls);
  cell(17) = numtext::Format(s.Games < 1 ? 0.0 : static_cast<double>(s.Points()) / s.Games, "#0.0");
}

void RealPer48Titles(Program&, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {
      {2, "Roster", 0},  {4, "Pos", 725},        {5, "   Ht", 380}, {6, "   G", 350},
      {7, "   Min", 0},  {8, "       FG%", 600}, {9, "3P%", 600},   {10, "       FT%", 600},
      {11, "FGA", 410},  {12, "3PA", 410},       {13, "FTA", 410},  {14, "  Reb", 0},
      {15, "   Ast", 0}, {16, "    Bk", 0},      {17, "    St", 0}, {18, "    To", 0},
      {19, "    Pf", 0}, {20, "  Avg", 450}};
  LayOut(grid, 21, 480, kTitles);
}

void RealPer48Cells(Program&, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const ZQFORMULAS::PlayerRates& r = row.Rates;
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  cell(5) = HeightInches(pl);
  cell(6) = Digits(pl.Stats[row.Line].Games);
  cell(7) = numtext::Format(r.MinutesPerGame, "#0.0");
  cell(8) = numtext::Format(r.FieldGoalPct, ".#00");
  cell(9) = numtext::Format(r.ThreePointPct, ".#00");
  cell(10) = numtext::Format(r.FreeThrowPct, ".#00");
  cell(11) = numtext::Format(r.FieldGoalsAttPer48, "###.0");
  cell(12) = numtext::Format(r.ThreesAttPer48, "###.0");
  cell(13) = numtext::Format(r.FreeThrowsAttPer48, "###.0");
  cell(14) = numtext::Format(r.ReboundsPer48, "#0.0");
  cell(15) = numtext::Format(r.AssistsPer48, "#0.0");
  cell(16) = numtext::Format(r.BlocksPer48, "#0.0");
  cell(17) = numtext::Format(r.StealsPer48, "#0.0");
  cell(18) = numtext::Format(r.TurnoversPer48, "#0.0");
  cell(19) = numtext::Format(r.FoulsPer48, "#0.0");
  cell(20) = numtext::Format(r.PointsPer48, "#0.0");
}

void ReplayTitles(Program&, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {{4, "Pos", 750},        {5, "   Ht", 380},    {6, "   G", 350},
                                            {7, "   Min", 480},     {8, "     FG%", 600}, {9, "3P%", 600},
                                            {10, "      FT%", 600}, {11, "  Reb", 480},   {12, "  Ast", 480},
                                            {13, "    Bk", 480},    {14, "    St", 480},  {15, "    To", 480},
                                            {16, "    Pf", 450},    {17, "  Avg", 480}};
  LayOut(grid, 18, 480, kTitles);
}

// The replay season's averages; a player without replay games has no statistics cells.
void ReplayCells(Program&, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const StatLine& s = pl.Stats[kReplaySet];
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  cell(5) = HeightInches(pl);
  for (int c = 6; c < grid.Cols(); ++c) cell(c).clear();
  if (s.Games < 1) return;
  const double g = s.Games;
  const auto perGame = [g](int n) { return numtext::Format(n / g, "#0.0"); };
  const auto pct = [](int made, int attempted) {
    return attempted >= 1 ? numtext::Format(static_cast<double>(made) / attempted, "#.000") : std::string();
  };
  cell(6) = Digits(s.Games);
  cell(7) = perGame(s.Minutes);
  cell(8) = pct(s.FieldGoalsMade, s.FieldGoalsAttempted);
  cell(9) = pct(s.ThreesMade, s.ThreesAttempted);
  cell(10) = pct(s.FreeThrowsMade, s.FreeThrowsAttempted);
  cell(11) = perGame(s.Rebounds);
  cell(12) = perGame(s.Assists);
  cell(13) = perGame(s.BlockedShots);
  cell(14) = perGame(s.Steals);
  cell(15) = perGame(s.Turnovers);
  cell(16) = perGame(s.PersonalFouls);
  cell(17) = perGame(s.Points());
}

void HighsTitles(Program&, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {
      {2, "Highs", 0},     {4, "Pos", 750},     {5, "   Min", 0},    {6, "  FGM", 0},
      {7, "   FGA", 0},    {8, "  F3M", 0},     {9, "   F3A", 0},    {10, "  FTM", 0},
      {11, "   FTA", 0},   {12, "OReb", 0},     {13, "   Reb", 0},   {14, "    Ast", 0},
      {15, "      St", 0}, {16, "      Bk", 0}, {17, "      To", 0}, {18, "    Pts", 0}};
  LayOut(grid, 19, 480, kTitles);
}

// The replay season's single-game highs; none for a player without replay games.
void HighsCells(Program&, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  if (pl.Stats[kReplaySet].Games < 1) {
    for (int c = 5; c <= 18; ++c) cell(c).clear();
    return;
  }
  const StatLine h = pl.Highs[2];
  const int values[] = {
      h.Minutes,        h.FieldGoalsMade,      h.FieldGoalsAttempted, h.ThreesMade,    h.ThreesAttempted,
      h.FreeThrowsMade, h.FreeThrowsAttempted, h.OffensiveRebounds,   h.Rebounds,      h.Assists,
      h.Steals,         h.BlockedShots,        h.Turnovers,           pl.PointsHigh[2]};
  for (int c = 5; c <= 18; ++c) cell(c) = Digits(values[c - 5]);
}

// The offense rating, kept in tenths, on the 0..10 scale.
std::string Tenths(int rating) {
  const double v = numtext::Int(rating / 10.0 + 0.5);
  return Digits(static_cast<int>(v > 10 ? 10 : v));
}
std::string Capped(int rating) { return rating > 10 ? "10+" : Digits(rating); }

void RatingsTitles(Program&, RosterGridModel& grid) {
  if (grid.ColWidths[3] != 0) grid.SetWidth(2, 1400);  // the season column is shown
  static constexpr ColumnTitle kTitles[] = {
      {4, "Pos", 750},   {5, "Off", 320},   {6, "  In", 320},  {7, "Out", 330},     {8, "3", 320},
      {9, "Drv", 350},   {10, "Fast", 410}, {11, "Pass", 470}, {12, "Dunk", 430},   {13, "Clutch", 530},
      {14, "Dur", 330},  {15, "Spo", 380},  {16, " In%", 380}, {17, " DOut", 460},  {18, "  DIn", 380},
      {19, " DTo", 380}, {20, "OReb", 460}, {21, "DReb", 460}, {22, "Overall", 600}};
  LayOut(grid, 23, 0, kTitles);
}

void OffenseTitles(Program&, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {{4, "Pos", 750},     {5, "Off", 330},   {6, "  In", 330},
                                            {7, "Out", 350},     {8, "3", 330},     {9, "Drv", 350},
                                            {10, "Fast", 410},   {11, "Pass", 480}, {12, "Dunk", 420},
                                            {13, "Clutch", 580}, {14, "  In%", 440}};
  LayOut(grid, 15, 0, kTitles);
}

void DefenseTitles(Program& p, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {
      {4, "Pos", 750}, {5, " DOut", 510}, {6, "  DIn", 510}, {7, " DTo", 460}};
  LayOut(grid, 13, 0, kTitles);
  for (int pos = 1; pos <= 5; ++pos) {
    const std::string& abbrev = p.settings.PositionAbbrev[Ix(pos)];
    const std::size_t pad = abbrev.size() < 3 ? 3 - abbrev.size() : 0;
    grid.Text(0, 7 + pos) = std::string(pad, ' ') + "  Man-" + abbrev;
    grid.SetWidth(7 + pos, 700);
  }
}

// The shot selections, passing, dunk and clutch, as the Ratings and Offense views show them.
void OffenseRatingCells(const PlayerRecord& pl, const std::function<std::string&(int)>& cell) {
  cell(5) = Tenths(pl.OffenseRating);
  cell(6) = Digits(pl.InsideRating);
  cell(7) = Digits(pl.OutsideRating);
  cell(8) = Digits(pl.ThreeRating);
  cell(9) = Digits(pl.DriveRating);
  cell(10) = Digits(pl.FastbreakRating);
  cell(11) = Capped(pl.PassingRating);
  cell(12) = Digits(pl.DunkRating);
  cell(13) = Digits(pl.ClutchRating);
}

void RatingsCells(Program& p, RosterGridModel& grid, const RosterRowContext& row) {
  PlayerRecord& pl = p.teamSlots.Player(row.Slot, row.Place);
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  if (p.league.LeagueRules.HideRealStats == 1) return;
  OffenseRatingCells(pl, cell);
  const int universal = p.league.LeagueRules.UniversalDurability;
  cell(14) = universal == 0 ? Digits(pl.DurabilityRating)
                            : Digits(universal) + "(" + Digits(pl.DurabilityRating) + ")";
  cell(15) = Digits(pl.SportsmanshipRating);
  cell(16) = Digits(pl.RealInsidePct);
  cell(17) = Digits(pl.ManDefense);
  cell(18) = Digits(pl.InsideDefense);
  cell(19) = Digits(pl.ForceTurnoverRating);
  cell(20) = Capped(pl.OffReboundRating);
  cell(21) = Capped(pl.DefReboundRating);
  cell(22) = numtext::Format(zqratings::DefaultSALARY(p, row.Slot, RosterPlace{row.Place}, false), "##.0");
}

void OffenseCells(Program& p, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  if (p.league.LeagueRules.HideRealStats == 1) return;
  OffenseRatingCells(pl, cell);
  cell(14) = Digits(pl.RealInsidePct);
}

void DefenseCells(Program& p, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  if (p.league.LeagueRules.HideRealStats == 1) return;
  cell(5) = Digits(pl.ManDefense);
  cell(6) = Digits(pl.InsideDefense);
  cell(7) = Digits(pl.ForceTurnoverRating);
  for (int pos = 1; pos <= 5; ++pos) {
    cell(7 + pos).clear();
    if (pos != pl.PrimaryPosition && pos != pl.SecondaryPosition && pos != pl.SpotPosition) continue;
    ZQLOAD::SetOverallDefenseSource(p, "PLAYER");
    cell(7 + pos) = numtext::Format(ZQLOAD::CalculateOverallDefense(p, pos, row.Place, row.Slot), "#0.0");
  }
}

void InfoTitles(Program&, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {{4, "Pos", 730},
                                            {5, "   Ht", 380},
                                            {6, " Wt", 370},
                                            {7, "Age", 360},
                                            {8, "  No", 360},
                                            {9, " Yr", 330},
                                            {10, " School", 2350},
                                            {11, " Notes", 1450},
                                            {12, "         Salary", 950},
                                            {13, "SALARY SORT COLUMN", 0}};
  LayOut(grid, 14, 0, kTitles);
}

void InfoCells(Program& p, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  cell(5) = HeightInches(pl);  // in inches until the height pass, so that the column sorts by height
  cell(6) = Digits(pl.Weight);
  cell(7) = pl.Age != 0 ? Digits(pl.Age) : std::string();
  cell(8) = pl.UniformNumber.str();
  cell(9) = YearInLeague(pl);
  cell(10) = " " + pl.College.str();
  cell(11) = " " + pl.Notes.str();
  const std::int64_t thousands = ShownSalary(p, pl);
  cell(12) = std::to_string(thousands * 1000);
  cell(13) = std::to_string(thousands);
}

void SpecialTitles(Program&, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {
      {4, "Pos", 750},      {5, " Tendex", 770},   {6, "Effective%", 770},  {7, " Pts/FGA", 770},
      {8, "    Two%", 770}, {9, "  FT Rate", 770}, {10, "    Pts/36", 770}, {11, "        PER", 770}};
  LayOut(grid, 12, 0, kTitles);
}

void SpecialCells(Program& p, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const StatLine& s = pl.Stats[row.Line];
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  const double points = s.Points();
  const double fga = s.FieldGoalsAttempted;
  const double tendex = points - (s.FieldGoalsAttempted - s.FieldGoalsMade) -
                        (s.FreeThrowsAttempted - s.FreeThrowsMade) / 2.0 + 1.25 * s.Assists -
                        1.25 * s.Turnovers + s.Rebounds + s.BlockedShots + 1.25 * s.Steals -
                        s.PersonalFouls / 2.0;
  double games48 = s.Minutes / 48.0;
  if (games48 < 1) games48 = 1;
  cell(5) = numtext::Format(tendex / games48, "#0.0");
  cell(6) = numtext::Format(fga >= 1 ? (s.FieldGoalsMade + 0.5 * s.ThreesMade) / fga : 0.0, "#.000");
  cell(7) = numtext::Format(fga >= 1 ? points / fga : 0.0, "#.000");
  const double twoAttempts = s.FieldGoalsAttempted - s.ThreesAttempted;
  cell(8) =
      numtext::Format(twoAttempts >= 1 ? (s.FieldGoalsMade - s.ThreesMade) / twoAttempts : 0.0, "#.000");
  cell(9) = numtext::Format(fga >= 1 ? s.FreeThrowsAttempted / fga * 100 : 0.0, "##0.0");
  cell(10) = numtext::Format(s.Minutes >= 1 ? points / s.Minutes * 36 : 0.0, "##0.0");
  const zqratings::PlayerPer per = zqratings::CalculatePlayerPer(p, row.Slot, row.Place);
  cell(11) = numtext::Format(per[Ix(row.Line)], "#0.0");
}

void StatusTitles(Program& p, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {
      {4, "Pos", 750},        {5, "Start", 700}, {6, "End", 700}, {7, "Inj Return", 1500},
      {8, "Play (Min)", 800}, {9, " Rest", 500}, {10, "  Now", 0}};
  LayOut(grid, 11, 0, kTitles);
  grid.SetWidth(10, p.session.flags.GameInProgress ? 500 : 0);
}

// Dates as month * 100 + day while the rows are sorted; RewriteDates shows them as text afterwards.
void StatusCells(Program& p, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  cell(5) = Digits(pl.AvailableStartMonth * 100 + pl.AvailableStartDay);
  cell(6) = Digits(pl.AvailableEndMonth * 100 + pl.AvailableEndDay);
  cell(7).clear();
  if (pl.InjuryReturnMonth >= 1) cell(7) = Digits(pl.InjuryReturnMonth * 100 + pl.InjuryReturnDay);
  cell(8) = numtext::Format(p.teamSlots.MinutesTarget[row.Slot][Ix(row.Place)] / 600.0, "#0.0");
  cell(9) = numtext::Format(p.teamSlots.RestTarget[row.Slot][Ix(row.Place)] / 600.0, "#0.0");
  const std::optional<Side> side = row.Slot.GameSide();
  if (p.session.flags.GameInProgress && side) {
    cell(10) = Digits(numtext::CInt(p.session.game.Energy[*side][row.Place])) + "%";
  }
}

void UsageTitles(Program&, RosterGridModel& grid) {
  static constexpr ColumnTitle kTitles[] = {
      {4, "Pos", 750},       {5, "Games - Replay", 1250}, {6, "  Real", 500},
      {7, "        %", 550}, {8, "   Pace", 600},         {9, "Min - Replay", 1000},
      {10, "  Real", 500},   {11, "        %", 550},      {12, "   Pace", 600}};
  LayOut(grid, 13, 0, kTitles);
}

void UsageCells(Program& p, RosterGridModel& grid, const RosterRowContext& row) {
  const PlayerRecord& pl = *row.Player;
  const auto cell = [&](int c) -> std::string& { return grid.Text(row.Row, c); };
  cell(4) = row.PositionText;
  const bool hideReal = p.league.LeagueRules.HideRealStats == 1;
  const int club = p.teamSlots.SlotTeam[row.Slot];
  const TeamRecord* team =
      club >= 0 && club < static_cast<int>(p.league.Teams.size()) ? &p.league.Teams[Ix(club)] : nullptr;
  const int played = team != nullptr ? team->Wins + team->Losses : 0;
  const int scheduled = row.TeamScheduleGames;
  // The share so far, in the share's column, and its pace over the whole schedule in the next one.
  const auto block = [&](int col, int replay, int real, bool shareShown) {
    cell(col) = Digits(replay);
    if (!hideReal) cell(col + 1) = Digits(real);
    double share = shareShown && real >= 1 ? static_cast<double>(replay) / real : 0.0;
    cell(col + 2) = numtext::Format(share * 100, "##0.0");
    if (scheduled > 0 && played > 0) share = share * scheduled / played;
    cell(col + 3) = share > 0 ? numtext::Format(share * 100, "##0.0") : std::string();
  };
  block(5, pl.Stats[kReplaySet].Games, pl.Stats[kRealSet].Games, !hideReal);
  block(9, pl.Stats[kReplaySet].Minutes, pl.Stats[kRealSet].Minutes, true);
}

}  // namespace

RosterView ViewForCaption(const std::string& caption) {
  if (caption == "Real") return {RealTitles, RealCells};
  if (caption == "Real/48" || caption == "Real/40") return {RealPer48Titles, RealPer48Cells};
  if (caption == "Replay") return {ReplayTitles, ReplayCells};
  if (caption == "Highs") return {HighsTitles, HighsCells};
  if (caption == "Info") return {InfoTitles, InfoCells};
  if (caption == "Special") return {SpecialTitles, SpecialCells};
  if (caption == "Status") return {StatusTitles, StatusCells};
  if (caption == "Usage") return {UsageTitles, UsageCells};
  if (caption == "Ratings") return {RatingsTitles, RatingsCells};
  if (caption == "Offense") return {OffenseTitles, OffenseCells};
  if (caption == "Defense") return {DefenseTitles, DefenseCells};
  return {};
}

}  // namespace ZQROSTER

namespace ZQROSTER {

namespace {

// The player of a grid row by the place in its column 0; nullptr when the row names none below
// `lowest` or past 30.
const PlayerRecord* RowPlayer(const Program& p, TeamSlot slot, const RosterGridModel& grid, int row,
                              int lowest = 1) {
  const int place = numtext::CInt(numtext::Val(grid.Text(row, 0)));
  if (place < lowest || place > 30) return nullptr;
  return &p.teamSlots.Player(slot, place);
}

}  // namespace

void RewriteHeightAndSalary(const Program& p, TeamSlot slot, RosterGridModel& grid) {
  for (int c = 1; c < static_cast<int>(grid.HeaderTitles.size()) && c < grid.Cols(); ++c) {
    const std::string title = numtext::Trim(grid.HeaderTitles[Ix(c)]);
    if (title != "Ht" && title != "Salary") continue;
    for (int r = 0; r < grid.Rows(); ++r) {
      const PlayerRecord* pl = RowPlayer(p, slot, grid, r);
      if (pl == nullptr) continue;
      if (title == "Ht") {
        grid.Text(r, c) =
            pl->HeightFeet == 0 ? std::string() : Digits(pl->HeightFeet) + "-" + Digits(pl->HeightInches);
      } else {
        grid.Text(r, c) = numtext::Format(static_cast<double>(ShownSalary(p, *pl) * 1000), "###,###,##0");
      }
    }
  }
}

}  // namespace ZQROSTER

namespace ZQROSTER {

namespace {

// The first three letters of a season month's name; a month past the season's twelve has none.
std::string MonthShort(const Program& p, int month) {
  if (month < 0 || month > 12) return "";
  return numtext::Left(p.phrases.MonthNames[Ix(month)], 3);
}

std::string InjuryReturnText(const Program& p, const PlayerRecord& pl) {
  std::string text = MonthShort(p, pl.InjuryReturnMonth) + " " + Digits(pl.InjuryReturnDay);
  if (pl.InjuryQuestionable == 1) text += "?";
  // An injury code past the table has no name.
  const int code = pl.InjuryType;
  if (code >= 1 && code < static_cast<int>(p.settings.InjuryNames.size())) {
    const std::string& name = p.settings.InjuryNames[Ix(code)];
    if (numtext::CharCount(name) >= 3) text += " (" + name + ")";
  }
  if (pl.InjuryReturnMonth == 0) text.clear();
  if (pl.SuspensionGames >= 1) text = "Suspended-" + Digits(pl.SuspensionGames);
  return text;
}

}  // namespace

void RewriteDates(const Program& p, TeamSlot slot, RosterGridModel& grid) {
  for (const char* word : {"Start", "End", "Inj Return"}) {
    for (int c = 1; c < static_cast<int>(grid.HeaderTitles.size()) && c < grid.Cols(); ++c) {
      if (numtext::Trim(grid.HeaderTitles[Ix(c)]) != word) continue;
      for (int r = 0; r < grid.Rows(); ++r) {
        // The empty row of a roster with no player shown reads place 0 and shows its record's dates.
        const PlayerRecord* pl = RowPlayer(p, slot, grid, r, 0);
        if (pl == nullptr) continue;
        const std::string w = word;
        if (w == "Start") {
          grid.Text(r, c) = MonthShort(p, pl->AvailableStartMonth) + " " + Digits(pl->AvailableStartDay);
        } else if (w == "End") {
          grid.Text(r, c) = MonthShort(p, pl->AvailableEndMonth) + " " + Digits(pl->AvailableEndDay);
        } else {
          grid.Text(r, c) = InjuryReturnText(p, *pl);
        }
      }
    }
  }
}

}  // namespace ZQROSTER
