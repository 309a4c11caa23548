// The new blank league: a league folder in the seasons folder with blank teams laid out in divisions,
// optional fictional players and a computer schedule, opened as the league at once.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQCREATEBLANKLEAGUE {

// The window's choices. List values are the positions of the chosen entries (first entry = 0); a list
// with no entry chosen holds -1.
struct NewLeagueRequest {
  std::string folderText;             // the new folder's name as typed; also the league name
  int yearPosition = 100;             // "1920".."2050": the season year is 1920 + the position
  int divisions = 0;                  // "None", "1 Division", "2 Divisions".."8 Divisions"
  int teamsPerDivision = 0;           // "None", "1 Team", "2 Teams".."10 Teams"
  bool randomCities = false;          // "Random Cities!" rather than "Team 1, 2, 3, etc"
  std::string quantityText = "None";  // "None", "1".."99", "100".."5000": its number value
  int position = 0;                   // "Mixed Positions", "PG".."C"
  int quality = 3;     // "Replacement Value", "Rookie Mix", "Veteran Mix", "Veteran/Rookie Mix"
  int maxPerTeam = 0;  // "None", "1".."30"
  bool generateSchedule = false;
};

// The entries of the window's lists, in order.
std::vector<std::string> YearEntries();
std::vector<std::string> DivisionEntries();
std::vector<std::string> TeamsPerDivisionEntries();
std::vector<std::string> QuantityEntries();
std::vector<std::string> MaxAssignEntries();

// True when the city list is long enough to name teams by random cities (10 names or more).
bool RandomCitiesOffered(const Program& p);

// The seasons folder as the window's label shows it, ending with a separator.
std::string SeasonsFolderLabel(const Program& p);

// The whole creation. The choices are checked first, and a refusal is told to the user with nothing
// created; an existing folder holding files is overwritten only after two confirmations. Then the
// folder is made the open league (the settings keep it), its league files start empty, the rules name
// the league, the teams are built and coloured, the rules are opened again as those of a league of the
// teams' season (with the shot clock, overtimes, fouls to foul out and three-point line of that season),
// the fictional players are created and, when asked, the schedule, in the league's season year. A
// folder or file that cannot be made or written is reported and ends the creation.
// NewLeagueBatch is set while the generators run and cleared when the creation ends. Returns true when
// the league was created (the window then hides).
bool CreateLeague(Program& p, const NewLeagueRequest& request);

// The computer schedule of a new league: 82 games a team, 2 against each divisional opponent, from
// October 30 of the season year p.league.SeasonYear, written to the league's schedule file in date
// order. Fewer than two teams get the generator's message and no games. Errors writing the file reach
// the caller (base::FileError).
void GenerateNewLeagueSchedule(Program& p);

// Draws an unused city name for a new team: seven draws a pass, the first cities of the list by far
// the most likely (the shipped list begins with the largest cities, not in alphabetical order, so that
// new leagues are not all named from its first letter), repeated until a usable city (an unused name of three
// characters or more) comes up. After many passes without one the lowest-numbered usable city is taken, so
// the draw always ends. `used` holds one flag per city number 0..FictionCityCount; the city taken is marked.
// Returns "" when no usable city is left.
std::string DrawCity(Program& p, std::vector<bool>& used);

// The home text colour of a new team: red, green and blue drawn 0..255, drawn again while two of them
// exceed 200.
int DrawTeamColor(Program& p);

}  // namespace ZQCREATEBLANKLEAGUE
