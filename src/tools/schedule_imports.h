// The maker's schedule imports: a pro season's schedule from a comma-separated text file of the maker's
// folder, and the games between the league's teams out of a college season's schedule.
#pragma once

#include <string>

struct Program;

namespace ZqMakersToolForm {

inline constexpr const char* kProScheduleFileName = "ZQ2018-schedule.txt";
// The college season, a league folder of the seasons folder, whose games the conference import takes.
inline constexpr const char* kCollegeScheduleSeason = "zq2017college";
inline constexpr int kMaxImportedGames = 1230;
// What "Import Schedule" gives when a bad month or an unknown team ends the program.
inline constexpr int kScheduleEndsProgram = -2;

// The month of a date text ("Wed Oct 18 2017"): its characters 5..7 as "Oct".."Apr", else 0.
int ScheduleMonth(const std::string& date);

// The team among 1..99, in use or not, whose name `name` begins with (trimmed, case-sensitive), the
// last one that matches (a blank name matches every name); 0 when none does.
int ScheduleTeam(const Program& p, const std::string& name);

// "Import Schedule": loads the league's schedule and makes its save of no game (the file stays as it is
// and is copied to SKED), then reads at most 1230 games; a file of no game leaves it so. A month outside
// October..April or a team name that matches no team is told and gives kScheduleEndsProgram; a day
// outside 1..31 refuses the import, the user told. Otherwise games 1..N take the file's dates and teams
// (unplayed, computer coached) and the schedule is saved. Returns the games imported, -1 when refused.
int ImportScheduleCommand_Click(Program& p);

// "College Conference Schedule Import": the college season's games whose two teams are, by name, among
// the league's teams 1..20, with the league's team numbers, become the league's schedule (the table and
// the file); tells "<count> Games!". The college season is only read. Returns the games, -1 when it
// cannot be read.
int CollegeConferenceScheduleImportCommand_Click(Program& p);

}  // namespace ZqMakersToolForm
