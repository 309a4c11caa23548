#include "league/fiction/fictional_player.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "league/fiction/fiction_draws.h"
#include "league/fiction/fiction_ratings.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/team_left.h"

namespace ZqFictionTools {
namespace {

constexpr int kMinimumLastNames = 10;
constexpr const char* kResetScratchFile = "Temp1500";

// Entry `n` of a name list, trimmed; a list without that entry gives an empty name.
std::string ListEntry(const std::vector<std::string>& list, int n) {
  if (n < 1 || static_cast<std::size_t>(n) >= list.size()) return "";
  return numtext::Trim(list[static_cast<std::size_t>(n)]);
}

// The lowest roster place 1..30 of the team that holds no player, or 0 when the roster is full.
int EmptyRosterPlace(const TeamRecord& team) {
  for (int place = 1; place <= 30; ++place) {
    if (team.Roster[place] == 0) return place;
  }
  return 0;
}

}  // namespace

BodyTables DrawBodyTables(Program& p, int year) {
  BodyTables b;
  b.MeanAge = {0, 26.3, 26.2, 26.0, 26.5, 26.5};
  b.MeanHeight = {0, 74.9, 76.8, 79.1, 81.1, 83.11};
  b.MeanWeight = {0, 192.6, 202.7, 213.8, 232.2, 247.1};
  for (std::size_t position = 1; position <= 5; ++position) {
    for (const int mark : {1990, 1980, 1970, 1960, 1950}) {
      if (year <= mark + Draw(p, 10)) {
        b.MeanHeight[position] -= 0.5;
        b.MeanWeight[position] -= 3;
      }
    }
  }
  return b;
}

void DrawSecondaryPositions(Program& p, PlayerRecord& player, int primary) {
  int secondary = 0, spot = 0;
  switch (primary) {
    case 1:
      if (Draw(p, 3) == 1) {
        secondary = 2;
        if (Draw(p, 5) == 1) spot = 3;
      }
      break;
    case 2:
      if (Draw(p, 3) == 1) {
        // A neighbouring position: the point guard's or the small forward's.
        secondary = Draw(p, 2) == 1 ? 1 : 3;
        if (Draw(p, 5) == 1) {
          secondary = 1, spot = 3;
          if (Draw(p, 2) == 1) secondary = 3, spot = 1;
        }
      }
      break;
    case 3:
    case 4: {
      // A small forward leans to the guards' and the power forward's side, a power forward to the small
      // forward's and the centre's.
      const int lower = primary - 1, upper = primary + 1;
      if (Draw(p, 3) == 1) {
        secondary = lower;
        if (Draw(p, 2) == 1) secondary = upper;
        if (Draw(p, 5) == 1) {
          secondary = lower, spot = upper;
          if (Draw(p, 2) == 1) secondary = upper, spot = lower;
        }
      }
      break;
    }
    case 5:
      if (Draw(p, 3) == 1) {
        secondary = 4;
        if (Draw(p, 5) == 1) spot = 3;
      }
      break;
    default:
      break;
  }
  player.SecondaryPosition = static_cast<std::uint8_t>(secondary);
  player.SpotPosition = static_cast<std::uint8_t>(spot);
}

void DrawUniformNumber(Program& p, PlayerRecord& player) {
  int n = Draw(p, 16) - 1;
  if (Draw(p, 3) == 1) {
    const int tens = Draw(p, 5);
    n = 10 * tens + Draw(p, 6) - 1;
  }
  const int bar = Draw(p, 3);
  const int coin = Draw(p, 2);
  if (player.PrimaryPosition >= 2 + bar && coin == 1) {
    const int tens = 2 + Draw(p, 3);
    n = 10 * tens + Draw(p, 6) - 1;
  }
  player.UniformNumber.set(std::to_string(n));
}

int DrawBodyPosition(Program& p, const PlayerRecord& player) {
  const int d = Draw(p, 4);
  return d == 1 && player.SecondaryPosition > 0 ? player.SecondaryPosition : player.PrimaryPosition;
}

void DrawAge(Program& p, PlayerRecord& player, int quality, const BodyTables& body, int bodyPosition) {
  const double meanAge = body.MeanAge[static_cast<std::size_t>(std::clamp(bodyPosition, 0, 5))];
  int age = 0;
  switch (quality) {
    case 0:
    case 3:
      age = static_cast<int>(std::floor(meanAge + Spread(p, 9) + 0.5));
      break;
    case 1:
      age = 19 + Draw(p, 4);
      if (Draw(p, 10) == 1) age = 18 + Draw(p, 4);
      break;
    case 2:
      age = static_cast<int>(std::floor(meanAge + Spread(p, 7) + 0.5));
      if (Draw(p, 30) == 1) age += Draw(p, 4);
      break;
    default:
      break;
  }
  if (age <= 18) age = 17 + Draw(p, 4);
  if (age >= 36) age = 34 + Draw(p, 5);
  {
    const int d = Draw(p, 10);
    if (age >= 38 && d == 1) age += Draw(p, 3);
  }
  player.Age = numtext::ToByte(age);
}

int DrawHeightAndWeight(Program& p, PlayerRecord& player, const BodyTables& body, int bodyPosition) {
  const std::size_t j = static_cast<std::size_t>(std::clamp(bodyPosition, 1, 5));
  double h = body.MeanHeight[j] + Spread(p, 5);
  if (Draw(p, 10) == 1) h += Spread(p, 3);
  const double ratio = h / body.MeanHeight[j];
  const int inches = static_cast<int>(std::floor(h + 0.5));
  player.HeightFeet = numtext::ToByte(std::floor(inches / 12.0));
  player.HeightInches = numtext::ToByte(inches - 12 * player.HeightFeet);

  int weight = static_cast<int>(std::floor(ratio * body.MeanWeight[j] + Spread(p, 15) + 0.5));
  if (Draw(p, 5) == 1) weight = static_cast<int>(std::floor(weight + Spread(p, 5) + 0.5));
  {
    const int d = Draw(p, 10);
    const int bar = 3 + Draw(p, 2);
    if (d == 1 && static_cast<int>(j) >= bar)
      weight = static_cast<int>(std::floor(weight + Spread(p, 10) + 0.5));
  }
  player.Weight = numtext::ToInt16(weight);
  return inches;
}

GeneratedPlayer GenerateFictionalPlayer(Program& p, const GenerateTarget& target) {
  FictionState& f = p.fiction;
  GeneratedPlayer result;
  if (f.FictionLastNameCount < kMinimumLastNames) {
    p.prompts->Message("Missing VLT Fiction Data Files!", "Missing VLT Fiction Data Files!");
    return result;
  }
  // The record is reset through the empty scratch record file "Temp1500" of the program folder,
  // which is made (or emptied) here and stays there.
  {
    std::ofstream scratch(base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, kResetScratchFile)),
                          std::ios::binary | std::ios::trunc);
  }
  const std::string playerPath = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  const auto fileCount = static_cast<int>(
      std::floor(static_cast<double>(base::FileLength(playerPath)) / kPlayerRecordLength + 0.5));
  if (fileCount >= kMaxPlayerRecord) {
    p.prompts->Message("The player file holds " + std::to_string(kMaxPlayerRecord) +
                           " players: no more players can be created!",
                       "Player File Full!");
    result.outcome = GenerateOutcome::PlayerFileFull;
    return result;
  }

  // The new player is built in memory from an empty record.
  PlayerRecord player{};
  const BodyTables body = DrawBodyTables(p, f.FictionYear);
  const int year = std::clamp<int>(f.FictionYear, 1920, 2100);
  player.TeamNumber = static_cast<std::int16_t>(target.team);
  player.BaseYear = static_cast<std::int16_t>(year);
  player.PrimaryPosition = numtext::ToByte(f.FictionPosition);
  DrawSecondaryPositions(p, player, f.FictionPosition);

  const std::string last = ListEntry(f.FictionLastNames, Draw(p, f.FictionLastNameCount));
  const std::string first = ListEntry(f.FictionFirstNames, Draw(p, f.FictionFirstNameCount));
  player.LastName.set(last);
  player.FirstName.set(first);
  player.ShortName.set(last);
  if (Draw(p, 100) <= 95) {
    player.College.set(ListEntry(f.FictionColleges, Draw(p, f.FictionCollegeCount)));
  } else {
    player.College.set("None");
  }

  // Up to date for the team loader, which then keeps the uniform number; with his team all season.
  player.VersionMarker17 = 155;
  player.VersionMarker19 = 33;
  player.AvailableStartMonth = 1, player.AvailableStartDay = 1;
  player.AvailableEndMonth = 12, player.AvailableEndDay = 31;
  DrawUniformNumber(p, player);

  const int bodyPosition = DrawBodyPosition(p, player);
  DrawAge(p, player, f.FictionQuality, body, bodyPosition);
  const int height = DrawHeightAndWeight(p, player, body, bodyPosition);

  const ZQLOAD::EraFigures era = ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, year);
  const PlayingTime time =
      DrawTalentAndPlayingTime(p, player, f.FictionQuality, bodyPosition, era.GamesPerTeam);
  DrawSeasonStatistics(p, player, time, height, body, era);

  // Ratings and salary, rated as a pro of the league's type in his season.
  TeamRecord& freeAgents = p.league.Teams.at(kFreeAgentTeam);
  freeAgents.TeamType.set("P");
  if (p.league.Teams.at(1).InUse == 1) freeAgents.TeamType = p.league.Teams.at(1).TeamType;
  freeAgents.SeasonYear = static_cast<std::int16_t>(year);
  player.PlayerType.set("P");
  player.Sex.set("M");
  RateFictionalPlayer(p, target.slot, target.place, player);
  if (player.OffenseRating > 100) player.OffenseRating = 100;

  // A league team's roster place: the one the team window holds empty, or the lowest empty place of the
  // team file's roster. Without one he goes to free agency.
  int team = target.team;
  const bool leagueTeam = team >= 1 && team <= kLeagueTeams;
  TeamRecord& teamRecord = p.league.Teams.at(static_cast<std::size_t>(leagueTeam ? team : 0));
  int place = 0;
  const std::string teamPath = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTeamFileName);
  if (leagueTeam && target.rosterMode) {
    if (target.place >= 1 && target.place <= 30 && teamRecord.Roster[target.place] == 0) place = target.place;
  } else if (leagueTeam) {
    base::RecordFile teams(teamPath, kTeamRecordLength);
    teams.readRecord(team, teamRecord);
    place = EmptyRosterPlace(teamRecord);
  }
  if (leagueTeam && place == 0) team = kFreeAgentTeam;

  // Filing: a new record at the end of the player file, and with it the team file's roster.
  const int id = fileCount + 1;
  player.TeamNumber = static_cast<std::int16_t>(team);
  player.PlayerId = static_cast<std::int16_t>(id);
  {
    storage::LeagueJournalScope scope(p);
    base::RecordFile players(playerPath, kPlayerRecordLength, &scope.journal());
    players.writeRecord(id, player);
    if (leagueTeam && place > 0 && !target.rosterMode) {
      teamRecord.Roster[place] = static_cast<std::int16_t>(id);
      base::RecordFile teams(teamPath, kTeamRecordLength, &scope.journal());
      teams.writeRecord(team, teamRecord);
    }
    scope.Commit();
  }
  LeagueState& league = p.league;
  if (league.AllPlayers.size() <= static_cast<std::size_t>(id))
    league.AllPlayers.resize(static_cast<std::size_t>(id) + 1);
  league.AllPlayers[static_cast<std::size_t>(id)] = player;
  league.AllPlayersCount = id;
  dashboard::NotePlayerFileCount(p, fileCount);

  // Booking.
  TeamSlots& ts = p.teamSlots;
  result.outcome = GenerateOutcome::Created;
  result.playerId = id;
  result.team = team;
  if (leagueTeam && place > 0 && target.rosterMode) {
    ++f.AssignedPlayerCount;
    teamRecord.Roster[place] = static_cast<std::int16_t>(id);
    ts.Player(target.slot, place) = player;
    result.slot = target.slot, result.place = place;
  } else if (leagueTeam && place > 0) {
    ++f.AssignedPlayerCount;
    LeaveSlotOneWorkedOn(p);
    ts.SlotTeam[kLeagueRunSlot] = static_cast<std::int16_t>(team);
    ts.Player(kLeagueRunSlot, place) = player;
    result.slot = kLeagueRunSlot, result.place = place;
    ++f.TeamPlayerCount[static_cast<std::size_t>(team)];
    AddPositionMinutes(f, team, player);
  } else if (team == kFreeAgentTeam) {
    ++f.FreeAgentCount;
    // Spreading over the league, the slot place given is free to hold him; the team window's places
    // hold its players.
    if (!target.rosterMode) {
      ts.Player(target.slot, target.place) = player;
      result.slot = target.slot, result.place = target.place;
    }
  }
  return result;
}

void AddPositionMinutes(FictionState& f, int team, const PlayerRecord& player) {
  auto& minutes = f.TeamPositionMinutes.at(static_cast<std::size_t>(team));
  const int m = player.Stats.get(kRealSet).Minutes;
  // Each share is rounded by itself; a position named twice counts twice.
  for (const auto& [position, share] : {std::pair<int, double>{player.PrimaryPosition, 0.75},
                                        {player.SecondaryPosition, 0.2},
                                        {player.SpotPosition, 0.05}}) {
    if (position < 1 || position > 5) continue;
    std::int32_t& at = minutes[static_cast<std::size_t>(position)];
    at = numtext::CLng(at + share * m);
  }
}

void LeaveTeamRatedFor(Program& p, int team) { ZQLOADTEAM::LeaveCurrentTeam(p, team); }

void LeaveSlotOneWorkedOn(Program& p) { ZQLOADTEAM::LeaveSlotCurrent(p, kLeagueRunSlot); }

}  // namespace ZqFictionTools
