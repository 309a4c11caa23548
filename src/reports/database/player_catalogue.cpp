// The category catalogue: each named statistic category's cell for one player.
#include <algorithm>
#include <cstdint>
#include <map>

#include "base/index.h"
#include "base/numtext.h"
#include "league/ratings/efficiency_rating.h"
#include "program/program.h"
#include "reports/database/player_database.h"
#include "teams/default_salary.h"

namespace ZQVIEWDATAPLAYER {

namespace {

using base::Ix;

// The catalogue's rows by the upper-case name of their category.
const std::map<std::string, int>& CatalogueRows() {
  static const std::map<std::string, int> kRows = [] {
    const std::pair<int, const char*> names[] = {
        {1, "Games Played"},
        {2, "Games Started"},
        {3, "Minutes"},
        {4, "Field Goals Made"},
        {5, "Field Goal Attempts"},
        {6, "Field Goal%"},
        {7, "Three Pointers Made"},
        {8, "Three Point Attempts"},
        {9, "Three Point%"},
        {10, "Free Throws Made"},
        {11, "Free Throw Attempts"},
        {12, "Free Throw%"},
        {13, "Total Rebounds"},
        {14, "Off Rebounds"},
        {15, "Def Rebounds"},
        {16, "Assists"},
        {17, "Turnovers"},
        {18, "Steals"},
        {19, "Blocked Shots"},
        {20, "Personal Fouls"},
        {21, "Disqualified"},
        {22, "Points"},
        {30, "Minutes/Game"},
        {31, "Field Goals Made/Game"},
        {32, "Field Goal Attempts/Game"},
        {33, "Three Pointers Made/Game"},
        {34, "Three Point Attempts/Game"},
        {35, "Free Throws Made/Game"},
        {36, "Free Throw Attempts/Game"},
        {37, "Total Rebounds/Game"},
        {38, "Off Rebounds/Game"},
        {39, "Def Rebounds/Game"},
        {40, "Assists/Game"},
        {41, "Turnovers/Game"},
        {42, "Steals/Game"},
        {43, "Blocked Shots/Game"},
        {44, "Personal Fouls/Game"},
        {45, "Points/Game"},
        {50, "Minutes/48"},
        {51, "Field Goals Made/48"},
        {52, "Field Goal Attempts/48"},
        {53, "Three Pointers Made/48"},
        {54, "Three Point Attempts/48"},
        {55, "Free Throws Made/48"},
        {56, "Free Throw Attempts/48"},
        {57, "Total Rebounds/48"},
        {58, "Off Rebounds/48"},
        {59, "Def Rebounds/48"},
        {60, "Assists/48"},
        {61, "Turnovers/48"},
        {62, "Steals/48"},
        {63, "Blocked Shots/48"},
        {64, "Personal Fouls/48"},
        {65, "Points/48"},
        {70, "Minutes/High"},
        {71, "Field Goals Made/High"},
        {72, "Field Goal Attempts/High"},
        {73, "Three Pointers Made/High"},
        {74, "Three Point Attempts/High"},
        {75, "Free Throws Made/High"},
        {76, "Free Throw Attempts/High"},
        {77, "Total Rebounds/High"},
        {78, "Off Rebounds/High"},
        {79, "Assists/High"},
        {80, "Turnovers/High"},
        {81, "Steals/High"},
        {82, "Blocked Shots/High"},
        {83, "Points/High"},
        {90, "Minutes/Home"},
        {91, "Field Goals Made/Home"},
        {92, "Field Goal Attempts/Home"},
        {93, "Field Goal%/Home"},
        {94, "Three Pointers Made/Home"},
        {95, "Three Point Attempts/Home"},
        {96, "Three Point%/Home"},
        {97, "Free Throws Made/Home"},
        {98, "Free Throw Attempts/Home"},
        {99, "Free Throw%/Home"},
        {100, "Total Rebounds/Home"},
        {101, "Off Rebounds/Home"},
        {102, "Def Rebounds/Home"},
        {103, "Assists/Home"},
        {104, "Turnovers/Home"},
        {105, "Steals/Home"},
        {106, "Blocked Shots/Home"},
        {107, "Personal Fouls/Home"},
        {108, "Points/Home"},
        {110, "Minutes/Road"},
        {111, "Field Goals Made/Road"},
        {112, "Field Goal Attempts/Road"},
        {113, "Field Goal%/Road"},
        {114, "Three Pointers Made/Road"},
        {115, "Three Point Attempts/Road"},
        {116, "Three Point%/Road"},
        {117, "Free Throws Made/Road"},
        {118, "Free Throw Attempts/Road"},
        {119, "Free Throw%/Road"},
        {120, "Total Rebounds/Road"},
        {121, "Off Rebounds/Road"},
        {122, "Def Rebounds/Road"},
        {123, "Assists/Road"},
        {124, "Turnovers/Road"},
        {125, "Steals/Road"},
        {126, "Blocked Shots/Road"},
        {127, "Personal Fouls/Road"},
        {128, "Points/Road"},
        {140, "Inside Attempts"},
        {141, "Inside Made"},
        {142, "Inside Percentage"},
        {143, "Inside Pts/Game"},
        {144, "Outside Attempts"},
        {145, "Outside Made"},
        {146, "Outside Percentage"},
        {147, "Outside Pts/Game"},
        {148, "Fastbreak Attempts"},
        {149, "Fastbreak Made"},
        {150, "Fastbreak Percentage"},
        {151, "Fastbreak Pts/Game"},
        {152, "Drive Attempts"},
        {153, "Drive Made"},
        {154, "Drive Percentage"},
        {155, "Drive Pts/Game"},
        {156, "Off-Reb Attempts"},
        {157, "Off-Reb Made"},
        {158, "Off-Reb Percentage"},
        {159, "Off-Reb Pts/Game"},
        {200, "Offense"},
        {201, "Offense-Inside"},
        {202, "Offense-Outside"},
        {203, "Three"},
        {204, "Drive"},
        {205, "Fastbreak"},
        {206, "Passing"},
        {207, "Rebounding-Def"},
        {208, "Rebounding-Off"},
        {210, "Defense-Outside"},
        {211, "Defense-Inside"},
        {212, "Defense-Force To"},
        {213, "Overall"},
        {250, "Double-Double"},
        {251, "Triple-Double"},
        {252, "Quad-Double"},
        {265, "Salary"},
        {280, "Tendex"},
        {281, "Player Efficiency Rating"},
        {300, "Hidden Salary"},
        {301, "G-Real"},
        {303, "Min-Real"},
        {305, "FG%-Real"},
        {307, "3P%-Real"},
        {309, "FT%-Real"},
        {311, "Reb-Real"},
        {313, "Ast-Real"},
        {315, "Avg-Real"},
    };
    std::map<std::string, int> rows;
    for (const auto& [number, name] : names) rows[numtext::UCase(name)] = number;
    return rows;
  }();
  return kRows;
}

std::string Whole(int v) { return std::to_string(v); }
std::string F1(double v) { return numtext::Format(v, "#0.0"); }
std::string Ratio(int made, int attempts) {
  return numtext::Format(attempts < 1 ? 0.0 : double(made) / attempts, "#.##0");
}
// A sum, difference or product of the counts that leaves the signed 16-bit range ends the player's row:
// the slots after it stay unwritten.
struct Overflow {};
int Short(long long v) {
  if (v < INT16_MIN || v > INT16_MAX) throw Overflow{};
  return static_cast<int>(v);
}
int PointsOf(const StatLine& s) {
  return Short(Short(Short(2 * s.FieldGoalsMade) + s.FreeThrowsMade) + s.ThreesMade);
}
int AtMost10(int v) { return std::min(v, 10); }

void FillCells(Program& p, PlayerRecord& player, int report, int set, std::vector<std::string>& cells) {
  const SetupRecord& setup = p.settings.QXsetup;
  if (p.league.LeagueRules.HideRealStats == 1 &&
      (setup.PlayerViewLayout == 10 || setup.PlayerViewLayout == 11))
    return;
  if (report < 0 || report > 100) return;
  set = set == 2 ? 2 : 1;
  const StatLine s = player.Stats[set];
  const StatLine h = player.HomeStats[set];
  const StatLine hi = player.Highs[set];
  const StatLine real = player.Stats[1];
  const StatLine replay = player.Stats[2];
  const double games = std::max<int>(s.Games, 1);
  const double per48 = s.Minutes / 48.0 > 0 ? s.Minutes / 48.0 : 9999;
  // Each figure is computed by the category that shows it, so that only its own overflow ends the row.
  auto points = [&s] { return PointsOf(s); };
  auto road = [](int total, int home) { return Short(total - home); };
  auto roadFgm = [&] { return road(s.FieldGoalsMade, h.FieldGoalsMade); };
  auto roadFga = [&] { return road(s.FieldGoalsAttempted, h.FieldGoalsAttempted); };
  auto roadTpm = [&] { return road(s.ThreesMade, h.ThreesMade); };
  auto roadTpa = [&] { return road(s.ThreesAttempted, h.ThreesAttempted); };
  auto roadFtm = [&] { return road(s.FreeThrowsMade, h.FreeThrowsMade); };
  auto roadFta = [&] { return road(s.FreeThrowsAttempted, h.FreeThrowsAttempted); };
  auto roadPoints = [&] { return Short(Short(Short(2 * roadFgm()) + roadFtm()) + roadTpm()); };
  const int salary = p.league.LeagueRules.SalaryValue == 1 ? player.RealSalary : player.Salary;
  const auto& rows = CatalogueRows();

  std::size_t column = 0;
  auto put = [&cells](std::size_t at, std::string text) {
    if (cells.size() <= at) cells.resize(at + 1);
    cells[at] = std::move(text);
  };
  for (int slot = 1; slot <= kKeySlots; ++slot) {
    const int c = setup.PlayerViewLayoutColumns(report, slot);
    if (c < 1 || c > 350) continue;
    const std::size_t at = column++;
    if (cells.size() <= at) cells.resize(at + 1);
    std::string name = numtext::RTrim(numtext::UCase(p.settings.StatisticNames[Ix(c)]));
    const auto row = rows.find(name);
    if (row == rows.end()) continue;
    const int n = row->second;
    switch (n) {
      case 1:
        put(at, Whole(s.Games));
        break;
      case 2:
        put(at, Whole(s.GamesStarted));
        break;
      case 3:
        put(at, Whole(s.Minutes));
        break;
      case 4:
        put(at, Whole(s.FieldGoalsMade));
        break;
      case 5:
        put(at, Whole(s.FieldGoalsAttempted));
        break;
      case 6:
        put(at, Ratio(s.FieldGoalsMade, s.FieldGoalsAttempted));
        break;
      case 7:
        put(at, Whole(s.ThreesMade));
        break;
      case 8:
        put(at, Whole(s.ThreesAttempted));
        break;
      case 9:
        put(at, Ratio(s.ThreesMade, s.ThreesAttempted));
        break;
      case 10:
        put(at, Whole(s.FreeThrowsMade));
        break;
      case 11:
        put(at, Whole(s.FreeThrowsAttempted));
        break;
      case 12:
        put(at, Ratio(s.FreeThrowsMade, s.FreeThrowsAttempted));
        break;
      case 13:
        put(at, Whole(s.Rebounds));
        break;
      case 14:
        put(at, Whole(s.OffensiveRebounds));
        break;
      case 15:
        put(at, Whole(Short(s.Rebounds - s.OffensiveRebounds)));
        break;
      case 16:
        put(at, Whole(s.Assists));
        break;
      case 17:
        put(at, Whole(s.Turnovers));
        break;
      case 18:
        put(at, Whole(s.Steals));
        break;
      case 19:
        put(at, Whole(s.BlockedShots));
        break;
      case 20:
        put(at, Whole(s.PersonalFouls));
        break;
      case 21:
        put(at, Whole(s.Disqualifications));
        break;
      case 22:
        put(at, Whole(points()));
        break;
      case 30:
      case 50:
        put(at, F1(s.Minutes / (n == 30 ? games : per48)));
        break;
      case 31:
      case 51:
        put(at, F1(s.FieldGoalsMade / (n == 31 ? games : per48)));
        break;
      case 32:
      case 52:
        put(at, F1(s.FieldGoalsAttempted / (n == 32 ? games : per48)));
        break;
      case 33:
      case 53:
        put(at, F1(s.ThreesMade / (n == 33 ? games : per48)));
        break;
      case 34:
      case 54:
        put(at, F1(s.ThreesAttempted / (n == 34 ? games : per48)));
        break;
      case 35:
      case 55:
        put(at, F1(s.FreeThrowsMade / (n == 35 ? games : per48)));
        break;
      case 36:
      case 56:
        put(at, F1(s.FreeThrowsAttempted / (n == 36 ? games : per48)));
        break;
      case 37:
      case 57:
        put(at, F1(s.Rebounds / (n == 37 ? games : per48)));
        break;
      case 38:
      case 58:
        put(at, F1(s.OffensiveRebounds / (n == 38 ? games : per48)));
        break;
      case 39:
      case 59:
        put(at, F1(Short(s.Rebounds - s.OffensiveRebounds) / (n == 39 ? games : per48)));
        break;
      case 40:
      case 60:
        put(at, F1(s.Assists / (n == 40 ? games : per48)));
        break;
      case 41:
      case 61:
        put(at, F1(s.Turnovers / (n == 41 ? games : per48)));
        break;
      case 42:
      case 62:
        put(at, F1(s.Steals / (n == 42 ? games : per48)));
        break;
      case 43:
      case 63:
        put(at, F1(s.BlockedShots / (n == 43 ? games : per48)));
        break;
      case 44:
      case 64:
        put(at, F1(s.PersonalFouls / (n == 44 ? games : per48)));
        break;
      case 45:
      case 65:
        put(at, F1(points() / (n == 45 ? games : per48)));
        break;
      case 70:
        put(at, Whole(hi.Minutes));
        break;
      case 71:
        put(at, Whole(hi.FieldGoalsMade));
        break;
      case 72:
        put(at, Whole(hi.FieldGoalsAttempted));
        break;
      case 73:
        put(at, Whole(hi.ThreesMade));
        break;
      case 74:
        put(at, Whole(hi.ThreesAttempted));
        break;
      case 75:
        put(at, Whole(hi.FreeThrowsMade));
        break;
      case 76:
        put(at, Whole(hi.FreeThrowsAttempted));
        break;
      case 77:
        put(at, Whole(hi.Rebounds));
        break;
      case 78:
        put(at, Whole(hi.OffensiveRebounds));
        break;
      case 79:
        put(at, Whole(hi.Assists));
        break;
      case 80:
        put(at, Whole(hi.Turnovers));
        break;
      case 81:
        put(at, Whole(hi.Steals));
        break;
      case 82:
        put(at, Whole(hi.BlockedShots));
        break;
      case 83:
        put(at, Whole(player.PointsHigh[set]));
        break;
      case 90:
        put(at, Whole(h.Minutes));
        break;
      case 91:
        put(at, Whole(h.FieldGoalsMade));
        break;
      case 92:
        put(at, Whole(h.FieldGoalsAttempted));
        break;
      case 93:
        put(at, Ratio(h.FieldGoalsMade, h.FieldGoalsAttempted));
        break;
      case 94:
        put(at, Whole(h.ThreesMade));
        break;
      case 95:
        put(at, Whole(h.ThreesAttempted));
        break;
      case 96:
        put(at, Ratio(h.ThreesMade, h.ThreesAttempted));
        break;
      case 97:
        put(at, Whole(h.FreeThrowsMade));
        break;
      case 98:
        put(at, Whole(h.FreeThrowsAttempted));
        break;
      case 99:
        put(at, Ratio(h.FreeThrowsMade, h.FreeThrowsAttempted));
        break;
      case 100:
        put(at, Whole(h.Rebounds));
        break;
      case 101:
        put(at, Whole(h.OffensiveRebounds));
        break;
      case 102:
        put(at, Whole(Short(h.Rebounds - h.OffensiveRebounds)));
        break;
      case 103:
        put(at, Whole(h.Assists));
        break;
      case 104:
        put(at, Whole(h.Turnovers));
        break;
      case 105:
        put(at, Whole(h.Steals));
        break;
      case 106:
        put(at, Whole(h.BlockedShots));
        break;
      case 107:
        put(at, Whole(h.PersonalFouls));
        break;
      case 108: {
        const int homePoints = PointsOf(h);
        put(at, Whole(homePoints));
        put(at + 1, F1(homePoints / double(std::max<int>(h.Games, 1))));
        break;
      }
      case 110:
        put(at, Whole(road(s.Minutes, h.Minutes)));
        break;
      case 111:
        put(at, Whole(roadFgm()));
        break;
      case 112:
        put(at, Whole(roadFga()));
        break;
      case 113:
        put(at, Ratio(roadFgm(), roadFga()));
        break;
      case 114:
        put(at, Whole(roadTpm()));
        break;
      case 115:
        put(at, Whole(roadTpa()));
        break;
      case 116:
        put(at, Ratio(roadTpm(), roadTpa()));
        break;
      case 117:
        put(at, Whole(roadFtm()));
        break;
      case 118:
        put(at, Whole(roadFta()));
        break;
      case 119:
        put(at, Ratio(roadFtm(), roadFta()));
        break;
      case 120:
        put(at, Whole(road(s.Rebounds, h.Rebounds)));
        break;
      case 121:
        put(at, Whole(road(s.OffensiveRebounds, h.OffensiveRebounds)));
        break;
      case 122:
        put(at,
            Whole(Short(Short(s.Rebounds - s.OffensiveRebounds) - Short(h.Rebounds - h.OffensiveRebounds))));
        break;
      case 123:
        put(at, Whole(road(s.Assists, h.Assists)));
        break;
      case 124:
        put(at, Whole(road(s.Turnovers, h.Turnovers)));
        break;
      case 125:
        put(at, Whole(road(s.Steals, h.Steals)));
        break;
      case 126:
        put(at, Whole(road(s.BlockedShots, h.BlockedShots)));
        break;
      case 127:
        put(at, Whole(road(s.PersonalFouls, h.PersonalFouls)));
        break;
      case 128: {
        const int total = roadPoints();
        put(at, Whole(total));
        put(at + 1, F1(total / double(std::max(Short(s.Games - h.Games), 1))));
        break;
      }
      case 140:
      case 141:
      case 142:
      case 143:
      case 144:
      case 145:
      case 146:
      case 147:
      case 148:
      case 149:
      case 150:
      case 151:
      case 152:
      case 153:
      case 154:
      case 155:
      case 156:
      case 157:
      case 158:
      case 159: {
        const int kind = (n - 140) / 4;  // inside, outside, fastbreak, drive, put-back
        const int attempts[5] = {player.InsideAttempts[2], player.OutsideAttempts[2],
                                 player.FastbreakAttempts[2], player.DriveAttempts[2],
                                 player.PutbackAttempts[2]};
        const int made[5] = {player.InsideMade[2], player.OutsideMade[2], player.FastbreakMade[2],
                             player.DriveMade[2], player.PutbackMade[2]};
        const int k = Ix(kind) < 5 ? kind : 0;
        switch ((n - 140) % 4) {
          case 0:
            put(at, Whole(attempts[k]));
            break;
          case 1:
            put(at, Whole(made[k]));
            break;
          case 2:
            put(at, Ratio(made[k], attempts[k]));
            break;
          default:
            put(at, F1(Short(2 * made[k]) / games));
            break;
        }
        break;
      }
      case 200:
        put(at, Whole(AtMost10(static_cast<int>(numtext::Int(player.OffenseRating / 10.0 + 0.5)))));
        break;
      case 201:
        put(at, Whole(player.InsideRating));
        break;
      case 202:
        put(at, Whole(player.OutsideRating));
        break;
      case 203:
        put(at, Whole(player.ThreeRating));
        break;
      case 204:
        put(at, Whole(player.DriveRating));
        break;
      case 205:
        put(at, Whole(player.FastbreakRating));
        break;
      case 206:
        put(at, Whole(AtMost10(player.PassingRating)));
        break;
      case 207:
        put(at, Whole(AtMost10(player.DefReboundRating)));
        break;
      case 208:
        put(at, Whole(AtMost10(player.OffReboundRating)));
        break;
      case 210:
        put(at, Whole(AtMost10(player.ManDefense)));
        break;
      case 211:
        put(at, Whole(player.InsideDefense));
        break;
      case 212:
        put(at, Whole(AtMost10(player.ForceTurnoverRating)));
        break;
      case 213:
        // Valued in the player table itself, which keeps the valuation's corrections of the record.
        put(at, numtext::Format(zqratings::DefaultSALARY(p, player, zqratings::RatingSource::Data, false),
                                "##.0"));
        break;
      case 250:
        put(at, Whole(player.DoubleDoubles));
        break;
      case 251:
        put(at, Whole(player.TripleDoubles));
        break;
      case 252:
        put(at, Whole(player.QuadDoubles));
        break;
      case 265: {
        const long long dollars = static_cast<long long>(salary) * 1000;
        if (dollars < INT32_MIN || dollars > INT32_MAX) throw Overflow{};
        put(at, dollars == 0 ? std::string() : numtext::Format(static_cast<double>(dollars), "###,###,###"));
        break;
      }
      case 280: {
        const double t = points() - Short(s.FieldGoalsAttempted - s.FieldGoalsMade) -
                         Short(s.FreeThrowsAttempted - s.FreeThrowsMade) / 2.0 + 1.25 * s.Assists -
                         1.25 * s.Turnovers + s.Rebounds + s.BlockedShots + 1.25 * s.Steals -
                         s.PersonalFouls / 2.0;
        put(at, F1(t / std::max(1.0, s.Minutes / 48.0)));
        break;
      }
      case 281:
        put(at, F1(zqratings::CalculatePlayerPer(p, player, zqratings::RatingSource::Data)[Ix(set)]));
        break;
      case 300:
        put(at, Whole(salary));
        break;
      case 301:
        put(at, Whole(real.Games));
        put(at + 1, Whole(replay.Games));
        break;
      case 303:
      case 305:
      case 307:
      case 309:
      case 311:
      case 313:
      case 315: {
        const StatLine* lines[2] = {&real, &replay};
        for (int i = 0; i < 2; ++i) {
          const StatLine& l = *lines[i];
          std::string text;
          if (n == 303 && l.Games > 0) text = F1(l.Minutes / double(l.Games));
          if (n == 305 && l.FieldGoalsAttempted > 0)
            text = numtext::Format(l.FieldGoalsMade / double(l.FieldGoalsAttempted), "#.000");
          if (n == 307 && l.ThreesAttempted > 0)
            text = numtext::Format(l.ThreesMade / double(l.ThreesAttempted), "#.000");
          if (n == 309 && l.FreeThrowsAttempted > 0)
            text = numtext::Format(l.FreeThrowsMade / double(l.FreeThrowsAttempted), "#.000");
          if (n == 311 && l.Games > 0) text = F1(l.Rebounds / double(l.Games));
          if (n == 313 && l.Games > 0) text = F1(l.Assists / double(l.Games));
          if (n == 315 && l.Games > 0) text = F1(PointsOf(l) / double(l.Games));
          if (!text.empty()) put(at + Ix(i), text);
        }
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace

std::vector<std::string> CategoryCells(Program& p, PlayerRecord& player, int report, int set) {
  std::vector<std::string> cells;
  try {
    FillCells(p, player, report, set, cells);
  } catch (const Overflow&) {
  }
  return cells;
}

}  // namespace ZQVIEWDATAPLAYER
