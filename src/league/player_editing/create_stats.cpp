// The player editor's "Create Stats": a season line for the statistic boxes from the era averages of the
// player's base season, split over the five players on court, scaled by his playing time and by ten
// attribute levels, then the rating lists from the same levels.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "league/player_editing/player_editor.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/era_lookup.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace ZqModifyPlayer {

namespace {

enum Attribute { kScoring, kReb, kAssists, kSteals, kBlocks, kPf, kDrawFta, kInside, kOutside, kThree };

// Halves go up: the whole part of x + 0.5.
double Rounded(double x) { return std::floor(x + 0.5); }
std::string Box(double whole) { return std::to_string(static_cast<long long>(whole)); }

// The level-to-rating scales, each cut down to a whole number.
int ScaleA(int d) { return static_cast<int>(std::floor(1.5 * d + 5 + 0.5)); }
int ScaleB(int d) { return static_cast<int>(std::floor(1.4 * d + 5.4 + 0.5)); }
int ScaleC(int d) { return static_cast<int>(std::floor(1.4 * d + 2.7 + 0.5)); }

// A share of two era averages; 0 when the season has none to share.
double Share(double made, double attempts) { return attempts != 0 ? made / attempts : 0.0; }

bool CollegeSlot(const Program& p, TeamSlot slot) {
  const int team = p.teamSlots.SlotTeam[slot];
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return false;
  return p.league.Teams.at(base::Ix(team)).TeamType.str() == "C";
}

}  // namespace

void Editor::CreateStatsCommand_Click() {
  Form& f = form;
  if (!f.AllowStatEditing) {
    Tell("Stat Editing Not Allowed! Check 'Allow Stat Editing'.", "Invalid Choice!");
    return;
  }
  const int g = f.Games, m = f.Minutes;
  if (g < 1) {
    Tell("Please Select A Minimum Of 1 Game!", "Invalid Choice!");
    return;
  }
  if (m < 1) {
    Tell("Please Select A Minimum Of 1 Minute/Game!", "Invalid Choice!");
    return;
  }
  if (f.Primary < 1) {
    Tell("You Must Select A Primary Position!");
    return;
  }
  if (f.HeightFeet < 1) {
    Tell("You Must Select A Height!");
    return;
  }

  int level[kAttributeLists];
  int d[kAttributeLists];
  for (int k = 0; k < kAttributeLists; ++k) {
    level[k] = std::clamp(f.Attributes[base::Ix(k)], 0, 6);
    d[k] = level[k] - kAverageLevel;
  }
  const bool college = CollegeSlot(p_, slot_);
  // A base year outside the era tables reads the nearest season.
  const ZQLOAD::EraFigures e =
      ZQLOAD::EraRow(p_, college ? ZQLOAD::EraTable::College : ZQLOAD::EraTable::Pro, Player().BaseYear);
  const int gameLength = p_.league.LeagueRules.PeriodsPerGame * p_.league.LeagueRules.MinutesPerPeriod;

  f.Stats[0] = Box(g);
  if (m >= gameLength) f.Stats[1] = Box(g);
  const double minutes = static_cast<double>(g) * m;
  f.Stats[2] = Box(minutes);
  for (int k = 3; k < kStatBoxes; ++k) f.Stats[base::Ix(k)].clear();

  const double full = minutes / (college ? 40.0 : 48.0);
  const double scoring = 1 + 0.25 * d[kScoring], three = 1 + 0.25 * d[kThree];
  const double draw = 1 + 0.3 * d[kDrawFta], reb = 1 + 0.3 * d[kReb], ast = 1 + 0.3 * d[kAssists];
  const double steals = 1 + 0.3 * d[kSteals], fouls = 1 + 0.3 * d[kPf];
  const double blocks = d[kBlocks] <= 0 ? 1 + 0.3 * d[kBlocks] : 1 + 0.5 * (d[kBlocks] - 1);

  const double points = std::floor((2.0 * e.FGM + e.FTM + e.ThreePM) / 5 * full * scoring);
  const double ftPct = Share(e.FTM, e.FTA) + 0.04 * d[kOutside];
  const double fta = e.FTA / 5.0 * full * draw;
  const double ftaBox = Rounded(fta), ftmBox = Rounded(fta * ftPct);
  f.Stats[7] = Box(ftaBox);
  f.Stats[8] = Box(ftmBox);
  double threesMade = 0, threesAttempted = 0;
  if (e.ThreePA > 0) {
    const double pct = Share(e.ThreePM, e.ThreePA) + 0.03 * d[kThree];
    const double attempts = e.ThreePA / 5.0 * full * three;
    threesAttempted = Rounded(attempts);
    threesMade = Rounded(attempts * pct);
    f.Stats[5] = Box(threesAttempted);
    f.Stats[6] = Box(threesMade);
  }
  const double twosMade = Rounded((points - 3 * threesMade - ftmBox) / 2);
  const double twoPct =
      Share(static_cast<double>(e.FGM) - e.ThreePM, static_cast<double>(e.FGA) - e.ThreePA) +
      0.02 * (level[kInside] - level[kOutside]) + 0.01 * level[kInside] * (level[kInside] - 3) +
      0.01 * level[kOutside] * (level[kOutside] - 3);
  // Without a two-point percentage the attempts are the makes.
  const double twosAttempted = twoPct > 0 ? Rounded(twosMade / twoPct) : twosMade;
  f.Stats[3] = Box(twosAttempted + threesAttempted);
  f.Stats[4] = Box(twosMade + threesMade);
  const double rebounds = e.Reb / 5.0 * full * reb;
  f.Stats[9] = Box(Rounded(rebounds));
  f.Stats[10] = Box(Rounded(0.33 * rebounds));
  f.Stats[11] = Box(Rounded(e.Ast / 5.0 * full * ast));
  f.Stats[12] = Box(Rounded(e.TO / 5.0 * full / ast));
  f.Stats[13] = Box(Rounded(e.Stl / 5.0 * full * steals));
  f.Stats[14] = Box(Rounded(e.Blk / 5.0 * full * blocks));
  f.Stats[15] = Box(Rounded(e.PF / 5.0 * full * fouls));
  SetRatingsFromAttributes();
}

void Editor::SetRatingsFromAttributes() {
  Form& f = form;
  int level[kAttributeLists];
  int d[kAttributeLists];
  for (int k = 0; k < kAttributeLists; ++k) {
    level[k] = std::clamp(f.Attributes[base::Ix(k)], 0, 6);
    d[k] = level[k] - kAverageLevel;
  }
  auto set = [&](int list, int index) { f.Ratings[base::Ix(list)] = index < 0 ? -1 : index; };
  set(0, ScaleA(d[kScoring]));
  set(6, ScaleA(d[kAssists]));
  set(1, ScaleA(d[kInside]));
  set(2, ScaleA(d[kOutside]));
  set(3, f.Ratings[2]);
  set(4, ScaleA(d[kThree]));
  set(5, f.Ratings[2]);
  set(7, std::min(ScaleA(d[kInside]), 10));
  set(8, ScaleA(d[kScoring]));
  const PlayerRecord& r = Player();
  // The durability is the share of the pro season's games, whatever the team's tables.
  const double games = numtext::Val(f.Stats[0]);
  const int perTeam = ZQLOAD::EraRow(p_, ZQLOAD::EraTable::Pro, r.BaseYear).GamesPerTeam;
  const int durability =
      perTeam > 0 ? std::min(10, static_cast<int>(std::floor(games * 10 / perTeam + 0.5))) : 0;
  set(9, durability);
  set(10, 5);
  set(11, ScaleA(d[kSteals]));
  set(12, ScaleA(d[kBlocks]));
  set(13, ScaleA(d[kSteals]));
  set(14, ScaleB(d[kReb]));
  set(15, ScaleC(d[kReb]));
  int base = durability;
  if (r.PrimaryPosition == 1 || r.PrimaryPosition == 2) base = 1;
  if (r.PrimaryPosition == 3) base = 3;
  if (r.PrimaryPosition == 4 || r.PrimaryPosition == 5) base = 8;
  const double inside = base + level[kInside] - (level[kOutside] + level[kThree]) / 2.0;
  set(16, std::clamp(numtext::CInt(inside), 0, 10));
}

}  // namespace ZqModifyPlayer
