// The team import "Import Team" and the player import "Import A Player To <team>" as logic: a team with
// its roster, or one player, of the league in another folder (any folder, only read) is copied into the
// open league under new player numbers after the last record of its player file.
// LeagueFolder names the open league before and after every call.
#pragma once

#include <string>
#include <vector>

#include "program/roster_place.h"
#include "program/team_slot.h"

struct Program;

namespace exchange_import {

// One row of a team list: the team number and the row's text.
struct TeamRow {
  int Team = 0;
  std::string Text;
};

// Why copying the players that team `team` of the league in `folder` names at its roster (only the one
// at `place` when it is 1 to 30) would take a record that league's player file cuts short ("" when it
// would not), as the clause of a message (ZQLOAD::CutRosterRecordText).
std::string CutRecordProblem(const Program& p, const std::string& folder, int team, int place);

}  // namespace exchange_import

namespace ZQIMPORTTEAM {

// TEAMLIST of `folder`: every team in use, by number, the row its 20-character name (none for a folder
// without a team file).
std::vector<exchange_import::TeamRow> FillTeamList(const Program& p, const std::string& folder);

// "&Import Team": team `chosen` of `folder` with its roster into the empty slot `target` of the open
// league (team record and players written under the league journal), the league's teams reloaded and
// the dashboard marked for a refresh. Players take N + their roster place, N the record count of the
// player file; a copy that would pass 32000 players is refused, and so is a team whose roster names a
// record that its league's player file cuts short (CutRecordProblem). A write that fails puts the
// league files back and says so. Returns whether the team was imported; every refusal is told. Leaves the
// imported team current (the team chosen, in slot 1, when refused after reading it) for the league
// organisation window.
bool ImportTeam(Program& p, const std::string& folder, int chosen, int target);

}  // namespace ZQIMPORTTEAM

namespace ZqImportPlayer {

// "Import A Player To <name of team `held`>".
std::string Caption(const Program& p, int held);

// TEAMLIST of `folder`: the teams in use sorted by name (an exchange sort by character code), each row
// the season year of that league's team record `current` (the team the window has current: the same
// year on every row) and the team's 20-character name.
std::vector<exchange_import::TeamRow> FillTeamList(const Program& p, const std::string& folder, int current);

// A click on team `team` of `folder`: the team is loaded into slot 2; BatterList's rows (43 characters:
// position, "Last, First", games, assists, rebounds and points per game of his real season), each with
// its roster place.
struct PlayerRow {
  int Place = 0;
  std::string Text;
};
std::vector<PlayerRow> LoadOtherTeam(Program& p, const std::string& folder, int team);

// One row's text for a player.
std::string PlayerLine(const Program& p, TeamSlot slot, int place);

// A double-click on the player at roster place `place` of slot 2 (loaded by LoadOtherTeam): a copy of
// him joins team `held` of the open league (loaded in slot 1) at its first free place, under the number
// after the last record of the player file, his depth ranks cleared, and the team is saved. Tells "Data
// base is full!", "Roster is full!" or "<First> <Last> has been imported!"; a player whose record the
// player file of `folder`, his league, cuts short is refused as the team import refuses his team; a save
// that fails puts the league files and the team in memory back and says so. Returns whether imported.
bool ImportPlayer(Program& p, const std::string& folder, int held, RosterPlace place);

}  // namespace ZqImportPlayer
