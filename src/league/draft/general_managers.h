// The general managers window's logic: who makes each team's draft picks (0 human, 1 computer) and the
// computer general manager's four preferences 0..10 (1 scoring, 2 rebounding, 3 passing, 4 defence).
#pragma once

#include <array>
#include <string>
#include <vector>

struct Program;

namespace ZQDRAFTGENERALMANAGERS {

// What the window shows of one team.
struct TeamView {
  int option = 1;                  // 1 "Human", 2 "Computer"
  std::string managerCaption;      // the name and " General Manager"
  std::string preferencesCaption;  // the name and " Preferences"
  std::string name;
  std::int32_t textColor = 0, backColor = 0;  // the team's home background and foreground colours
  std::array<int, 5> preferences{};           // 1..4, each 0..10
};

// Reads the draft files and lists the league's teams by name.
std::vector<int> Activate(Program& p);
TeamView ShowTeam(const Program& p, int team);
// Option 1 "Human" or 2 "Computer" for the team.
void ChooseManager(Program& p, int team, int option);
// Preference k (1..4) of the team, kept within 0..10.
void SetPreference(Program& p, int team, int k, int value);
// Every listed team gets a human (0) or computer (1) general manager; preferences stay.
void SetAllManagers(Program& p, const std::vector<int>& teams, int manager);

}  // namespace ZQDRAFTGENERALMANAGERS
