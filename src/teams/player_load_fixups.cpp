#include "teams/player_load_fixups.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/random_number.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/version_marker.h"
#include "teams/man_inside_defense.h"

namespace ZQLOADTEAM {
namespace {

// The player at `place` of the loaded slot and the team being loaded.
struct Target {
  PlayerRecord& player;
  TeamRecord& team;
};

Target TargetAt(Program& p, LoadedSlot at, int place) {
  return {p.teamSlots.Player(at.slot, place), p.league.Teams.at(static_cast<std::size_t>(at.team))};
}

// A text field's bytes as stored, one byte a character (a never-written zero byte reads as a blank).
template <std::size_t N>
std::string Raw(const FixedText<N>& f) {
  std::string s(f.bytes, N);
  std::replace(s.begin(), s.end(), '\0', ' ');
  return s;
}
template <std::size_t N>
void SetRaw(FixedText<N>& f, const std::string& raw) {
  const std::size_t n = std::min(raw.size(), N);
  std::memcpy(f.bytes, raw.data(), n);
  std::memset(f.bytes + n, ' ', N - n);
}

// --- first fix-ups ---

// When the first three characters of the last name and of the short name differ, the last name
// becomes the short name up to its first comma (within the length of the trimmed short name).
void LastNameFromShortName(PlayerRecord& r) {
  const std::string last = Raw(r.LastName);
  const std::string shortField = Raw(r.ShortName);
  const std::string shortTrimmed = numtext::Trim(shortField);
  if (last.compare(0, 3, shortField, 0, 3) == 0 || shortTrimmed.size() < 3) return;
  std::string text;
  for (std::size_t k = 0; k < shortTrimmed.size(); ++k) {
    if (shortField[k] == ',') break;
    text += shortField[k];
    SetRaw(r.LastName, text);
  }
}

// During a league game a day-to-day player may come back early or stay out a little longer.
void ReturnDateDrift(Program& p, PlayerRecord& r) {
  if (!p.session.flags.GameInProgress || p.session.flags.GameType != GameType::League ||
      r.InjuryReturnMonth == 0 || r.InjuryQuestionable != 1) {
    return;
  }
  const int month = p.session.game.CurrentMonthOrder;
  const int day = p.session.game.CurrentDay;
  const int a = static_cast<int>(ZQLOAD::RandomNumber(p, 2));
  if (a == 1 && r.InjuryReturnMonth == month) {
    const int b = static_cast<int>(ZQLOAD::RandomNumber(p, 7));
    if (day + b >= r.InjuryReturnDay) {
      r.InjuryReturnMonth = 0;
      r.InjuryReturnDay = 0;
    }
  }
  const int c = static_cast<int>(ZQLOAD::RandomNumber(p, 4));
  const int d = static_cast<int>(ZQLOAD::RandomNumber(p, 3));
  if (c == 1 && r.InjuryReturnMonth == month && r.InjuryReturnDay <= day && r.DurabilityRating <= d + 6) {
    const int extra = static_cast<int>(ZQLOAD::RandomNumber(p, 3));
    if (day > 25) {
      // A return month of 12 becomes 13: the availability pass of the load clears it.
      r.InjuryReturnMonth = numtext::ToByte(r.InjuryReturnMonth + 1);
      r.InjuryReturnDay = static_cast<std::uint8_t>(extra);
    } else {
      r.InjuryReturnDay = numtext::ToByte(r.InjuryReturnDay + extra);
    }
  }
}

void CollegeName(PlayerRecord& r) {
  const std::string college = r.College.trimmed();
  const std::string upper = numtext::UCase(college);
  if (upper == "NULL" || upper == "NONE") {
    r.College.clear();
  } else if (college == "murraystate") {
    r.College = "Murray State";
  } else if (college == "newmexico") {
    r.College = "New Mexico";
  }
}

// The default photo name, first_last.jpg. The readers of the photo open only a name inside the photo
// folder, so a name built or stored here never leads outside it.
std::string DefaultPhotoName(const PlayerRecord& r) {
  return r.FirstName.trimmed() + "_" + r.LastName.trimmed() + ".jpg";
}

void PhotoName(PlayerRecord& r) {
  if (r.PhotoFile.trimmed() == "zqdefault.WMF") r.PhotoFile = DefaultPhotoName(r);
  if (r.PhotoFile.trimmed().find('/') != std::string::npos) r.PhotoFile = DefaultPhotoName(r);
  if (r.VersionMarker6 != 99 && r.BaseYear >= 2013) {
    r.VersionMarker6 = 99;
    r.PhotoFile = DefaultPhotoName(r);
  }
}

// --- upgrades ---

void ShortNameComma(PlayerRecord& r) {
  std::string text = r.ShortName.trimmed();
  if (!text.empty() && text.back() == ',') {
    text.pop_back();
    r.ShortName = text;
  }
}

// The player's copy of his real team's totals (pairs 1..8 = FGA, FGM, FTA, FTM, rebounds, offensive
// rebounds, turnovers, assists; element 1 the team, 2 its opponents).
enum TotalsPair { kFga = 1, kFgm, kFta, kFtm, kReb, kOffReb, kTo, kAst };

bool ValidTotalsCopy(const PlayerRecord& r) {
  auto at = [&r](int pair, int side) { return r.EfficiencyInputs(side, pair); };
  return r.VersionMarker7 == 11 && at(kFga, 1) != 0 && at(kFgm, 1) < at(kFga, 1) && at(kFta, 1) != 0 &&
         at(kFga, 2) != 0 && at(kFgm, 2) < at(kFga, 2) && at(kFta, 2) != 0;
}

void DepthRankShift(PlayerRecord& r) {
  if (!storage::UpgradeMarker(r.VersionMarker10, 55)) return;
  for (std::uint8_t& rank : r.DepthRank) {
    // A rank of 255 cannot go up; it is left for the range check that clears every rank above 6.
    if (rank >= 1 && rank < 255) ++rank;
  }
}

}  // namespace

void CopyRealTeamTotals(PlayerRecord& r, const TeamRecord& t, std::uint8_t marker) {
  if (t.DraftFlag.str() == "D" || ValidTotalsCopy(r)) return;
  const RealTeamLine& own = t.RealTotals[1];
  if (!(own.FieldGoalsAttempted > 0 && own.FieldGoalsMade > 0 && own.FreeThrowsAttempted > 0 &&
        own.FreeThrowsMade > 0)) {
    return;
  }
  r.VersionMarker7 = marker;
  for (int side = 1; side <= 2; ++side) {
    const RealTeamLine& line = t.RealTotals[side];
    r.EfficiencyInputs(side, kFga) = line.FieldGoalsAttempted;
    r.EfficiencyInputs(side, kFgm) = line.FieldGoalsMade;
    r.EfficiencyInputs(side, kFta) = line.FreeThrowsAttempted;
    r.EfficiencyInputs(side, kFtm) = line.FreeThrowsMade;
    r.EfficiencyInputs(side, kTo) = line.Turnovers;
    r.EfficiencyInputs(side, kReb) = line.Rebounds;
    r.EfficiencyInputs(side, kOffReb) = line.OffensiveRebounds;
    r.EfficiencyInputs(side, kAst) = line.Assists;
  }
}

std::span<const std::string> BuiltInFirstNameCallers() { return {}; }

void RunFirstPlayerFixups(Program& p, LoadedSlot at, int place,
                          std::span<const std::string> firstNameCallers) {
  PlayerRecord& r = TargetAt(p, at, place).player;

  if (storage::UpgradeMarker(r.VersionMarker2, 99)) {
    const std::string first = numtext::UCase(r.FirstName.trimmed());
    if (std::find(firstNameCallers.begin(), firstNameCallers.end(), first) != firstNameCallers.end()) {
      r.UseFirstName = 1;
    }
  }
  LastNameFromShortName(r);
  if (storage::UpgradeMarker(r.VersionMarker3, 99)) r.SuspensionsIncurred = 0;
  if (p.league.LeagueRules.Suspensions == 0) r.SuspensionGames = 0;
  ReturnDateDrift(p, r);
  CollegeName(r);
  if (storage::UpgradeMarker(r.VersionMarker14, 99)) {
    for (int position = 1; position <= 5; ++position) {
      r.PositionGames[position] = 0;
      r.PositionMinutes[position] = 0;
      r.PositionPoints[position] = 0;
    }
  }
  if (storage::UpgradeMarker(r.VersionMarker4, 33)) {
    r.InjuryType = 0;
    r.InjuryQuestionable = 0;
    r.SuspensionGames = 0;
  }
  if (storage::UpgradeMarker(r.VersionMarker13, 99)) r.RealSalary = 0;
  if (storage::UpgradeMarker(r.VersionMarker1, 99)) {
    const StatLine& real = r.Stats[kRealSet];
    if (real.Minutes / (real.Games + 0.1) >= 42.99) r.DontPlayWhenTired = 0;
  }
  if (r.Stats[kReplaySet].Games == 0) r.Reserved1454 = 99;
  PhotoName(r);
}

void RunPlayerUpgrades(Program& p, LoadedSlot at, int place) {
  Target target = TargetAt(p, at, place);
  ShortNameComma(target.player);
  if (target.player.DefenseMarker != 99) DeriveManInsideDefense(target.player);
  CopyRealTeamTotals(target.player, target.team, 11);
  DepthRankShift(target.player);
}

void RollShootingForm(Program& p, LoadedSlot at, int place) {
  double& form = p.teamSlots.ShootingForm[at.slot][static_cast<std::size_t>(place)];
  form = 0;
  // The two fractions come straight from the program's generator, the one ZQLOAD::RandomNumber uses.
  if (ZQLOAD::RandomNumber(p, 5) == 1) {
    const float r1 = ZQLOAD::RandomFraction(p);
    const float r2 = ZQLOAD::RandomFraction(p);
    form = r2 * 0.035 - r1 * 0.035;
  }
  if (ZQLOAD::RandomNumber(p, 15) == 1) {
    const float r1 = ZQLOAD::RandomFraction(p);
    const float r2 = ZQLOAD::RandomFraction(p);
    form = r2 * 0.055 - r1 * 0.055;
  }
}

void RunPlayerTypeFixups(Program& p, LoadedSlot at, int place) {
  Target target = TargetAt(p, at, place);
  PlayerRecord& r = target.player;
  const TeamRecord& t = target.team;
  if (r.PlayerType.str() == "D") r.PlayerType = "P";
  if (r.VersionMarker12 != 55 && r.TeamNumber == at.team) {
    r.VersionMarker12 = 55;
    r.PlayerType = t.TeamType.str();
    r.Sex = "M";
    if (t.Sex.str() == "W") r.Sex = "W";
  }
}

}  // namespace ZQLOADTEAM
