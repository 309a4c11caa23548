// A new draft league: a new league folder in the seasons folder, its teams taken from a league or made
// as numbered placeholder teams (or none), its players taken from a league as free agents (or none),
// every team set to the chosen season year, injuries and statistics cleared and default rules written.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZqCreateNewDraftLeague {

// The folder lists' first entry: no folder chosen.
inline const std::string kDashLine(99, '-');

struct NewLeagueRequest {
  std::string name;      // the new folder's name as typed
  std::string yearText;  // the season year as typed or chosen
  int teamOption = 0;    // 0 "None", 1 "Import Teams From Existing League", 2 "Create New Teams"
  std::string teamFolder = kDashLine;
  int divisions = 2;         // 1..4
  int teamsPerDivision = 8;  // 1..10
  int playerOption = 0;      // 0 "None", 1 "Import Players From Existing League"
  std::string playerFolder = kDashLine;
};

// The entries of the two folder lists: the dash line, then the names of the main window's season list
// (p.folders.SeasonFolderNames, entries 1 to 999) that are longer than 2 characters.
std::vector<std::string> FolderEntries(const Program& p);
std::vector<std::string> YearEntries();       // "1920".."2050"
std::vector<std::string> DivisionEntries();   // "1 Division/League".."4 Divisions/League"
std::vector<std::string> TeamCountEntries();  // "1 Team/Division", "2 Teams/Division".."10 Teams/Division"

// "Create League": checks the choices, the name (one folder name, new in the seasons folder), the year
// (a number, as typed) and the source folders (as typed, holding the file taken) before anything is
// made; then builds the league in the new folder and makes it the open league, saying "New Folder
// Created!". Placeholder team k of division d is team 12(d - 1) + k. A failure while building removes
// the new folder, says why and keeps the league that was open. True when the league was made.
bool CreateLeague(Program& p, const NewLeagueRequest& request);

// Of each group of players of the open league's player file with the same first and last name (as
// stored), every one whose real minutes plus field-goal attempts are below the group's most gets team 0;
// the pool table is refilled from the file and the changed file written back.
void DeletePartialPlayers(Program& p);

}  // namespace ZqCreateNewDraftLeague
