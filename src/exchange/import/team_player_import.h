// The team import "Import Team" and the player import "Import A Player To <team>" as logic: a team with
// its roster, or one player, of another league (a folder inside the seasons folder, only read) is
// copied into the open league under new player numbers after the last record of its player file.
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

}  // namespace exchange_import

namespace ZQIMPORTTEAM {

// TEAMLIST of `folder`: every team in use, by number, the row its 20-character name. Empty for a folder
// that is not another league's.
std::vector<exchange_import::TeamRow> FillTeamList(const Program& p, const std::string& folder);

// "&Import Team": team `chosen` of `folder` with its roster into the empty slot `target` of the open
// league (team record and players written under the league journal), the league's teams reloaded and
// the dashboard marked for a refresh. Players take N + their roster place, N the record count of the
// player file; a copy that would pass 32000 players is refused, and so is a team of a league whose rosters
// do not name the players its player file holds (ZQLOAD::PlayerFileProblem). A write that fails puts the
// league files back and says so. Returns whether the team was imported; every refusal is told. Leaves the
// imported team current (the team chosen, in slot 1, when refused after reading it) for the league
// organisation window.
bool ImportTeam(Program& p, const std::string& folder, int chosen, int target);

}  // namespace ZQIMPORTTEAM

namespace ZqImportPlayer {

// "Import A Player To <name of team `held`>".
std::string Caption(const Program& p, int held);

// TEAMLIST of `folder`: the teams in use sorted by name (an exchange sort by character code), each row
// its season year and 20-character name.
std::vector<exchange_import::TeamRow> FillTeamList(const Program& p, const std::string& folder);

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
// base is full!", "Roster is full!" or "<First> <Last> has been imported!"; a save that fails puts the
// league files and the team in memory back and says so. Returns whether imported.
bool ImportPlayer(Program& p, int held, RosterPlace place);

}  // namespace ZqImportPlayer
