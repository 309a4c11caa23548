// The open league: its rules, its teams with the division and conference tables derived from them, the
// schedule and the results.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "program/league_limits.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"

// The schedule as the last save under a league journal left it, so that the next save under one finds
// the games changed since by comparing the table with it in blocks instead of every game with its slot:
// the games the save passed over and where each one written lies in the file, and the versions of the
// contents the journal knows of the file and of its copy after it (the same bytes). Made by a save that
// compares the games slot by slot (the first one of a journal, or one after a change that moves slots)
// and brought up to date by the saves that use it; good for a later save only while the journal knows
// both files' contents at those versions (nothing has changed them since), the league has the same teams
// and the schedule as many games in the same season year.
struct SavedSchedule {
  std::string schedulePath, copyPath;       // resolved
  std::vector<ScheduleGameRecord> games;    // games 1..count at index g - 1, as the save left them
  std::vector<std::int64_t> slotOffsets;    // each game's slot in the file; -1: not written
  std::vector<std::pair<int, bool>> teams;  // the games' team numbers, each with whether it was in the league
  std::uint64_t scheduleVersion = 0, copyVersion = 0;  // RollbackJournal::ContentsVersion; 0: none
  int seasonYear = 0;
  int written = 0;  // games written
};

struct LeagueState {
  RulesRecord LeagueRules{};
  // The schedule file's name as the rules give it, trimmed; always a bare name in the league folder.
  std::string ScheduleFileName;

  // By team number 0..999.
  std::vector<TeamRecord> Teams = std::vector<TeamRecord>(kTeamNumbers);

  // Derived by ZQLOAD::LoadAllTeams. In the arrays, index 0 and the last index are never set.
  int ActiveTeamCount = 0;                           // teams 1..720 in use
  std::array<int, kLeagueTeams + 2> TeamDivision{};  // division 1..36 of each team number 1..720
  // Entry (d - 1) * 20 + j: the j-th team number (j = 1..20) of division d.
  std::array<int, kLeagueTeams + 2> DivisionTeamSlots{};
  std::array<int, kDivisions + 2> DivisionActive{};     // 1 when division d holds a team in use
  std::array<int, kDivisions + 2> DivisionTeamCount{};  // teams in use in division d
  std::array<int, kDivisions + 2> DivisionHasGames{};   // 1 when a team in use of division d has played
  int ActiveDivisionCount = 0;                          // divisions with DivisionActive = 1
  // Conference of each team number 1..720, group 1 or 2 for a pro team (the rebound's ConferenceGroup).
  std::array<int, kLeagueTeams + 2> TeamConference{};

  // Games 1..ScheduleCount of the schedule file; entry 0 is not used.
  std::vector<ScheduleGameRecord> Schedule = std::vector<ScheduleGameRecord>(kMaxGames + 1);
  int ScheduleCount = 0;
  SavedSchedule ScheduleSaved;  // written by the schedule save alone
  // Rows 1..ResultCount of SCORES; entry 0 is not used.
  std::vector<ScheduleGameRecord> Results = std::vector<ScheduleGameRecord>(kMaxGames + 1);
  int ResultCount = 0;
  // The league-wide player table: entries 1..AllPlayersCount are filled at start-up (entry 0 unused).
  // Sized when filled, so a Program that never loads a league does not hold 50,000 records.
  std::vector<PlayerRecord> AllPlayers;
  int AllPlayersCount = 0;
  int SeasonYear = 0;            // season year of the schedule
  int ScheduleHasAugust = 0;     // 1 when a game of the schedule is dated in month 8
  int ScheduleHasSeptember = 0;  // 1 when a game of the schedule is dated in month 9

  // 1 while the team import loads a team of another league folder; the league opening then does
  // nothing. The rules never set it (the import's Part does not).
  int TeamImportInProgress = 0;
};
