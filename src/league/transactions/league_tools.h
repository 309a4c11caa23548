// The league tools: whole-league jobs run between seasons or while setting a league up (draft, coaching,
// team set-up and photo-name tools) and the per-team usage and availability resets they share with the
// usage window. Each job that writes several league files runs under the league journal: all or
// nothing.
#pragma once

#include <string>

#include "league/tools/statistics_zeroing.h"
#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace ZQLEAGUETOOLS {

// SetStartStop: every place 1..30 of slot `slot` (empty or not) available September 1 through
// August 31. Nothing is saved.
void SetStartStop(Program& p, TeamSlot slot);

// The usage preferences of one player from his real-life minutes a game: preferred minutes and
// positions, blowout, crunch-time and tired flags, weighed against a game of 48 minutes (40 for a
// college player).
void SetRealLifeUsage(PlayerRecord& player);
// SetRealLifeUsagePLAYER: the same for every player of slot `slot` whose team number is `team`.
// Nothing is saved.
void SetRealLifeUsagePLAYER(Program& p, TeamSlot slot, int team);

// DaysOff: loads and saves every team whose name is not blank, through slot 1, with CurrentDay 0.
void DaysOff(Program& p);

// The roster-limit check box of the coaching tools: its caption, and whether it is offered.
std::string RosterLimitCaption(const Program& p);
bool RosterLimitOffered(const Program& p);

struct DraftToolChoices {
  bool ReleaseAllPlayers = false;  // "Release All Players"
  bool DeleteAllTeams = false;     // "Delete All Teams"
};
// "Execute &Draft Tools": asks "Execute Draft Tools?"; on Yes releases every league player to free
// agency (his first team's abbreviation kept, depth and rotation cleared), empties every roster and the
// draft's picks, and deletes every team and the schedule, as chosen; shows "Draft Tools Complete!".
// True when the tools ran (the window then hides). The busy pointer shows while the tools work, not over
// the question or the message (so too for the coaching and team set-up tools).
bool DraftTools(Program& p, const DraftToolChoices& choices, const BusyPointer& busy = {});

struct CoachingToolChoices {
  bool ClearDepth = false;                  // "Clear Depth Charts"
  bool ClearRotations = false;              // "Clear Rotations"
  bool ComputerDepth = false;               // "Computer Depth Charts"
  bool GamePlans = false;                   // "Computer Game Plans"
  bool ComputerSpecialtyLineups = false;    // "Computer Specialty Lineups"
  bool SetStartStop = false;                // "Set All Players Available Sept 1 Through Aug 31"
  bool RealLifeUsage = false;               // "Set All Players To Real Life Usage"
  bool SetAllRostersToLeagueLimit = false;  // "Set All Rosters To League Limit (N)"
  bool SetAllPlayersActive = false;         // "Set All Players Active"
};
// "Execute &Coaching Tools": for every team in use, loaded into slot 1, the chosen tools in their order,
// then the team saved; then every player made active when chosen; shows "Coaching Tools Complete!".
void CoachingTools(Program& p, const CoachingToolChoices& choices, const BusyPointer& busy = {});

struct TeamSetupChoices {
  bool ClearPreviousTeamAbbreviations = false;
  bool SetTeamType = false;
  int TeamType = 0;   // position in "Pro", "College", "ABA", "Olympic"; -1 none
  int TeamDraft = 0;  // position in "Stock", "Draft"
  int TeamSex = 0;    // position in "Men", "Women"
  bool SetTeamYear = false;
  int Year = -1;  // position in 1946..2050; -1 none
  bool SetStrengthOfSchedule = false;
  int StrengthOfSchedule = -1;  // position in 0..10; -1 none
  bool AssignTeamLogo = false;
  bool AssignCourtGraphic = false;
  bool ResetSalaries = false;
};
// "Execute Team Setup Tools": asks "Execute Team Setup Tools?"; on Yes sets up every team in use as
// chosen and saves it, then recomputes every player's salary when chosen. True when the tools ran.
bool TeamSetupTools(Program& p, const TeamSetupChoices& choices, const BusyPointer& busy = {});

struct PhotoChoices {
  bool FirstLast = false, LastFirst = false, CommaFirstLast = false, CommaLastFirst = false;
  bool YearPrefix = false, YearSuffix = false;
  std::string FileType = "jpg";
};
// A player's photo name in the chosen format (the first checked one), without the file type.
std::string PhotoName(const PhotoChoices& choices, const std::string& first, const std::string& last,
                      int year);
// "Default &Photo Names": exactly one format must be checked (else "You must select a photo format!" or
// "You may select only one photo format!"); asks with an example; on Yes names every league player's and
// free agent's photo, cut to 25 characters; shows "Player Photos Have Been Reset!". True when named.
bool DefaultPhotoNames(Program& p, const PhotoChoices& choices);

}  // namespace ZQLEAGUETOOLS
