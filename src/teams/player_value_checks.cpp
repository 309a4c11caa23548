#include "teams/player_value_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "program/league_limits.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace ZQLOADTEAM {
namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

bool IsAnyOf(const std::string& letter, std::initializer_list<std::string_view> letters) {
  return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

// Picture types by the last three letters of the name.
bool IsPictureName(const std::string& trimmed) {
  static constexpr std::array<std::string_view, 5> kTypes = {"WMF", "BMP", "JPG", "GIF", "JPE"};
  const std::string last3 = numtext::UCase(numtext::Right(trimmed, 3));
  return std::find(kTypes.begin(), kTypes.end(), last3) != kTypes.end();
}

}  // namespace

void CheckScheduleStrength(PlayerRecord& r, const TeamRecord& team) {
  if (IsAnyOf(r.PlayerType.str(), {"C", "O"}) && r.StrengthOfSchedule == 0) {
    r.StrengthOfSchedule = team.ScheduleStrength;
  }
}

void CheckPlayerType(PlayerRecord& r) {
  if (!IsAnyOf(r.PlayerType.str(), {"P", "C", "A", "O"})) r.PlayerType = "P";
}

void CheckSex(PlayerRecord& r) {
  if (!IsAnyOf(r.Sex.str(), {"M", "W"})) r.Sex = "M";
}

void CheckOpponentShooting(PlayerRecord& r) {
  int fga = r.OpponentFieldGoalsAttempted[kReplaySet];
  int fgm = r.OpponentFieldGoalsMade[kReplaySet];
  if (!InRange(fga, 0, 4000)) fga = 0;
  if (!InRange(fgm, 0, 4000)) fgm = 0;
  if (fgm > fga) fga = fgm = 0;
  r.OpponentFieldGoalsAttempted[kReplaySet] = static_cast<std::int16_t>(fga);
  r.OpponentFieldGoalsMade[kReplaySet] = static_cast<std::int16_t>(fgm);
}

void CheckShareBases(PlayerRecord& r) {
  const bool valid = InRange(r.ShotShareBase, 0, 20000) && InRange(r.BlockBase, 0, 20000) &&
                     InRange(r.AssistShareBase, 0, 10000) && InRange(r.DefReboundChances, 0, 10000) &&
                     InRange(r.OffReboundChances, 0, 10000);
  if (!valid) {
    r.ShotShareBase = r.BlockBase = r.AssistShareBase = r.OffReboundChances = r.DefReboundChances = 0;
  }
}

void CheckShotSelection(PlayerRecord& r) {
  for (std::uint8_t& level : r.ShotSelection) {
    if (!InRange(level, 1, 5)) level = 3;
  }
}

void CheckPhotoFile(PlayerRecord& r, const TeamRecord& team) {
  // The name is kept as stored; the readers that open it refuse one that would leave the photo folder.
  if (IsPictureName(r.PhotoFile.trimmed())) return;
  r.PhotoFile = team.LogoFile.trimmed();
}

void CheckPlayerIds(PlayerRecord& r, TeamRecord& team, int place) {
  if (place < 1 || place > 30) return;
  if (team.Roster[place] > kMaxPlayerRecord || r.PlayerId > kMaxPlayerRecord) {
    team.Roster[place] = 0;
    r.TeamNumber = 0;
    r.PlayerId = 0;
  }
}

void CheckDepthRanks(PlayerRecord& r) {
  for (std::uint8_t& rank : r.DepthRank) {
    if (rank > 6) rank = 0;
  }
}

void CheckBaseYear(PlayerRecord& r, const TeamRecord& team) {
  if (r.BaseYear < 1900) r.BaseYear = team.SeasonYear;
}

void CheckPositions(PlayerRecord& r) {
  for (std::uint8_t* position : {&r.PrimaryPosition, &r.SecondaryPosition, &r.SpotPosition}) {
    if (*position > 5) *position = 0;
  }
}

}  // namespace ZQLOADTEAM
