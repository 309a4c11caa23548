#include "storage/stat_names.h"

#include <string>

#include "program/program.h"

namespace ZQLOAD {
namespace {

// One statistic code with its short name; code 0 means the view has no code for that statistic.
struct Cell {
  int code;
  const char* shortName;
};

// A base statistic and its codes in the six views: total, per game, per 48 minutes, high, home, road.
struct BaseStat {
  const char* name;
  Cell views[6];
};

constexpr const char* kViewSuffix[6] = {"", "/Game", "/48", "/High", "/Home", "/Road"};

constexpr BaseStat kBaseStats[] = {
    {"Games Played", {{1, "G"}, {0, ""}, {0, ""}, {0, ""}, {0, ""}, {0, ""}}},
    {"Games Started", {{2, "GS"}, {0, ""}, {0, ""}, {0, ""}, {0, ""}, {0, ""}}},
    {"Minutes", {{3, "Min"}, {30, "Min"}, {50, "Min"}, {70, "Min"}, {90, "Min"}, {110, "Min"}}},
    {"Field Goals Made", {{4, "FGM"}, {31, "FGM"}, {51, "FGM"}, {71, "FGM"}, {91, "FGM"}, {111, "FGM"}}},
    {"Field Goal Attempts", {{5, "FGA"}, {32, "FGA"}, {52, "FGA"}, {72, "FGA"}, {92, "FGA"}, {112, "FGA"}}},
    {"Field Goal%", {{6, "FG%"}, {0, ""}, {0, ""}, {0, ""}, {93, "FG%"}, {113, "FG%"}}},
    {"Three Pointers Made", {{7, "F3M"}, {33, "F3M"}, {53, "F3M"}, {73, "F3M"}, {94, "F3M"}, {114, "F3M"}}},
    {"Three Point Attempts", {{8, "F3A"}, {34, "F3A"}, {54, "F3A"}, {74, "F3A"}, {95, "F3A"}, {115, "F3A"}}},
    {"Three Point%", {{9, "3P%"}, {0, ""}, {0, ""}, {0, ""}, {96, "F3%"}, {116, "F3%"}}},
    {"Free Throws Made", {{10, "FTM"}, {35, "FTM"}, {55, "FTM"}, {75, "FTM"}, {97, "FTM"}, {117, "FTM"}}},
    {"Free Throw Attempts", {{11, "FTA"}, {36, "FTA"}, {56, "FTA"}, {76, "FTA"}, {98, "FTA"}, {118, "FTA"}}},
    {"Free Throw%", {{12, "FT%"}, {0, ""}, {0, ""}, {0, ""}, {99, "FT%"}, {119, "FT%"}}},
    {"Total Rebounds", {{13, "Reb"}, {37, "Reb"}, {57, "Reb"}, {77, "Reb"}, {100, "Reb"}, {120, "Reb"}}},
    {"Off Rebounds", {{14, "Off"}, {38, "Off"}, {58, "Off"}, {78, "Off"}, {101, "Off"}, {121, "Off"}}},
    {"Def Rebounds", {{15, "Def"}, {39, "Def"}, {59, "Def"}, {0, ""}, {102, "Def"}, {122, "Def"}}},
    {"Assists", {{16, "Ast"}, {40, "Ast"}, {60, "Ast"}, {79, "Ast"}, {103, "Ast"}, {123, "Ast"}}},
    {"Turnovers", {{17, "TO"}, {41, "TO"}, {61, "To"}, {80, "To"}, {104, "To"}, {124, "To"}}},
    {"Steals", {{18, "ST"}, {42, "St"}, {62, "St"}, {81, "St"}, {105, "St"}, {125, "St"}}},
    {"Blocked Shots", {{19, "BK"}, {43, "Bk"}, {63, "Bk"}, {82, "Bk"}, {106, "Bk"}, {126, "Bk"}}},
    {"Personal Fouls", {{20, "PF"}, {44, "Pf"}, {64, "Pf"}, {0, ""}, {107, "Pf"}, {127, "Pf"}}},
    {"Disqualified", {{21, "DQ"}, {0, ""}, {0, ""}, {0, ""}, {0, ""}, {0, ""}}},
    {"Points", {{22, "Pts"}, {45, "Avg"}, {65, "Avg"}, {83, "Pts"}, {108, "Pts"}, {128, "Pts"}}},
    {"Avg", {{0, ""}, {0, ""}, {0, ""}, {0, ""}, {109, "Avg"}, {129, "Avg"}}},
};

struct NamedCode {
  int code;
  const char* name;
  const char* shortName;
};

constexpr NamedCode kRatings[] = {
    {200, "Offense", "Off"},         {201, "Offense-Inside", "In"},
    {202, "Offense-Outside", "Out"}, {203, "Three", "3"},
    {204, "Drive", "Drv"},           {205, "Fastbreak", "FB"},
    {206, "Passing", "Pass"},        {207, "Rebounding-Def", "RebD"},
    {208, "Rebounding-Off", "RebO"}, {210, "Defense-Outside", "D-Out"},
    {211, "Defense-Inside", "D-In"}, {212, "Defense-Force To", "D-To"},
    {213, "Overall", "Rate"},
};

constexpr NamedCode kSpecials[] = {
    {250, "Double-Double", "2x2"},
    {251, "Triple-Double", "3x2"},
    {252, "Quad-Double", "4x2"},
    {253, "Free Throw Streak", "FTs"},
    {265, "Salary", "Salary"},
    {280, "Tendex", "TND"},
    {281, "Player Efficiency Rating", "PER"},
    {300, "Hidden Salary", "Hidden Salary"},
};

}  // namespace

void LoadStatNames(Program& p) {
  auto& names = p.settings.StatisticNames;
  auto& shortNames = p.settings.StatisticShortNames;
  auto put = [&](int code, const std::string& name, const std::string& shortName) {
    names[code] = name;
    shortNames[code] = shortName;
  };

  for (const BaseStat& stat : kBaseStats) {
    for (int view = 0; view < 6; ++view) {
      const Cell& cell = stat.views[view];
      if (cell.code != 0) put(cell.code, std::string(stat.name) + kViewSuffix[view], cell.shortName);
    }
  }

  // Shot types 140..159: attempts, made, percentage and points a game of each type.
  const char* typeNames[5] = {"Inside", "Outside", "Fastbreak", "Drive", "Off-Reb"};
  const char typeLetters[5] = {'i', 'o', 'f', 'd', 'r'};
  for (int t = 0; t < 5; ++t) {
    const std::string type = typeNames[t];
    const std::string letter(1, typeLetters[t]);
    put(140 + 4 * t, type + " Attempts", "FGA" + letter);
    put(141 + 4 * t, type + " Made", "FGM" + letter);
    put(142 + 4 * t, type + " Percentage", "FG%" + letter);
    put(143 + 4 * t, type + " Pts/Game", "AVE" + letter);
  }

  for (const NamedCode& r : kRatings) put(r.code, r.name, r.shortName);
  for (const NamedCode& s : kSpecials) put(s.code, s.name, s.shortName);

  // Real and replay pairs 301..316.
  const char* realReplay[8] = {"G", "Min", "FG%", "3P%", "FT%", "Reb", "Ast", "Avg"};
  for (int k = 0; k < 8; ++k) {
    const std::string x = realReplay[k];
    put(301 + 2 * k, x + "-Real", x + "(Real)");
    put(302 + 2 * k, x + "-Replay", "Rep");
  }
}

}  // namespace ZQLOAD
