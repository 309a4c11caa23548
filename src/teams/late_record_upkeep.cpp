#include "teams/late_record_upkeep.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/era_lookup.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/post_load_slot.h"

namespace ZQLOADTEAM {
namespace {

constexpr std::uint8_t kOriginalTeamSet = 22;
constexpr int kTallyLimit = 20000;
constexpr int kPossessionLimit = 25000;

// The ratings that the old scale stored as 0..100, in the order they are converted.
constexpr std::uint8_t PlayerRecord::*kScaledRatings[] = {
    &PlayerRecord::DefReboundRating, &PlayerRecord::OffReboundRating,    &PlayerRecord::ManDefense,
    &PlayerRecord::InsideDefense,    &PlayerRecord::ForceTurnoverRating, &PlayerRecord::InsideRating,
    &PlayerRecord::OutsideRating,    &PlayerRecord::DriveRating,         &PlayerRecord::FastbreakRating,
    &PlayerRecord::PassingRating,    &PlayerRecord::ThreeRating,
};

std::int16_t ThirdOfRebounds(int rebounds) { return numtext::ToInt16(rebounds * 0.333); }

// A missing real total of a pro team: the offensive rebounds a third of the rebounds, the turnovers,
// blocks and steals the era season's figures, rounded.
void FillRealTeamLine(RealTeamLine& line, const ZQLOAD::EraFigures& era) {
  if (line.OffensiveRebounds == 0) line.OffensiveRebounds = ThirdOfRebounds(line.Rebounds);
  if (line.Turnovers == 0) line.Turnovers = numtext::ToInt16(era.TO);
  if (line.BlockedShots == 0) line.BlockedShots = numtext::ToInt16(era.Blk);
  if (line.Steals == 0) line.Steals = numtext::ToInt16(era.Stl);
}

// The trimmed abbreviation of team number `team`.
// Kept (a): a number outside the team table gives a blank; the index would end the load.
std::string AbbreviationOf(const Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return {};
  return p.league.Teams[static_cast<std::size_t>(team)].Abbreviation.trimmed();
}

}  // namespace

void FillRealOffensiveRebounds(Program& p, LoadedSlot at) {
  for (int place = 1; place <= 30; ++place) {
    StatLine& real = p.teamSlots.Player(at.slot, place).Stats[kRealSet];
    if (real.Minutes > 30 && real.Rebounds > 35 && real.OffensiveRebounds == 0) {
      real.OffensiveRebounds = ThirdOfRebounds(real.Rebounds);
    }
  }
}

void CorrectRatingScale(Program& p, LoadedSlot at) {
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = p.teamSlots.Player(at.slot, place);
    if (r.DefReboundRating <= 25 && r.InsideRating <= 10 && r.OutsideRating <= 10) continue;
    for (const auto rating : kScaledRatings) {
      r.*rating = static_cast<std::uint8_t>(numtext::Int(r.*rating / 10.0 + 0.5));
    }
  }
}

void CheckYearsAndRealTeamStatistics(Program& p, LoadedSlot at) {
  TeamSlots& ts = p.teamSlots;
  const int slotTeam = ts.SlotTeam[at.slot];
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = ts.Player(at.slot, place);
    if (r.BaseYear >= 1946) continue;
    r.BaseYear = slotTeam >= 1 && slotTeam <= kLeagueTeams
                     ? p.league.Teams[static_cast<std::size_t>(slotTeam)].SeasonYear
                     : static_cast<std::int16_t>(2011);
  }

  TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(at.team));
  if (team.SeasonYear > 2050) team.SeasonYear = 2005;
  if (team.TeamType.str() == "P") {
    // Kept (a): a season year before the era table (1946) reads its first season; the index ends the load.
    const ZQLOAD::EraFigures era = ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, team.SeasonYear);
    FillRealTeamLine(team.RealTotals[1], era);
    FillRealTeamLine(team.RealTotals[2], era);
  }

  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = ts.Player(at.slot, place);
    if (r.ThreeRating > 10) r.ThreeRating = 10;
  }
}

void KeepTalliesAndOriginalTeam(Program& p, LoadedSlot at) {
  TeamSlots& ts = p.teamSlots;
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = ts.Player(at.slot, place);
    for (int counter = 1; counter <= 4; ++counter) {
      const int tally = r.SignedTallies(kReplaySet, counter);
      if (tally > kTallyLimit) r.SignedTallies(kReplaySet, counter) = kTallyLimit;
      if (tally < -kTallyLimit) r.SignedTallies(kReplaySet, counter) = -kTallyLimit;
    }
  }

  TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(at.team));
  if (team.ScheduleStrength == 0) team.ScheduleStrength = 1;
  for (FieldArray<std::int16_t, 2, 3>* counts : {&team.OpponentPossessions, &team.Possessions}) {
    const int count = (*counts)[kReplaySet];
    if (count < 0 || count > kPossessionLimit) (*counts)[kReplaySet] = 0;
  }

  const int slotTeam = ts.SlotTeam[at.slot];
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = ts.Player(at.slot, place);
    if (r.TeamNumber != at.team) continue;
    if (r.OriginalTeamMarker != kOriginalTeamSet) {
      r.OriginalTeamMarker = kOriginalTeamSet;
      r.OriginalTeam = AbbreviationOf(p, slotTeam);
    }
    if (r.OriginalTeam.trimmed().empty()) r.OriginalTeam = AbbreviationOf(p, at.team);
  }

  // The opening inactive mark follows the inactive mark until the team's first game.
  const bool noGamesYet = team.Wins == 0 && team.Losses == 0;
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = ts.Player(at.slot, place);
    if (noGamesYet) r.SavedAvailability = r.Availability;
    if (r.SavedAvailability != 0 && r.SavedAvailability != 99) r.SavedAvailability = r.Availability;
  }
}

}  // namespace ZQLOADTEAM
