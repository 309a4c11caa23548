// The team choice window ZQGameTeams2008: the visiting and home team, each picked from the team list of
// a league folder, the game date, and the period, clock, score and situation a scenario game starts
// from. What the window shows is held in TeamChoice; the window draws it and forwards the user's acts
// to the procedures here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program/game_tables.h"
#include "program/side.h"
#include "storage/records/team_record.h"

struct Program;

namespace ZQGameTeams2008 {

constexpr int kListTeams = 720;  // team numbers a folder's team file holds

// A label's text with its text and background colours (red + 256 green + 65536 blue).
struct ColoredLabel {
  std::string Caption;
  std::int32_t ForeColor = 16777215;
  std::int32_t BackColor = 255;
};

// The window's controls and its own values, the tables by side.
struct TeamChoice {
  std::string Caption;
  BySide<std::string> TeamDir;  // the folder whose team file each side's list shows
  // Each side's list: the team numbers in list order and the names shown (20 characters, padded).
  BySide<std::vector<int>> ListTeamNumbers;
  BySide<std::vector<std::string>> TeamList;
  // The team records of the folder each side's list shows, by team number 0..720.
  BySide<std::vector<TeamRecord>> FolderTeams;
  int FolderChangeBusy = 0;
  BySide<ColoredLabel> TeamLabel;
  // Each side's roster summary: its lines and its text and background colours.
  BySide<std::vector<std::string>> RosterLines;
  BySide<std::int32_t> RosterForeColor{}, RosterBackColor{16777215, 16777215};
  bool LeagueGamePictureVisible = false;
  // The calendar's shown year and month (the window keeps them in step with its calendar, and turns its
  // calendar to them when activation changes them; a month of 0 is not known).
  int MonthViewYear = 0;
  int MonthViewMonth = 0;
  // The scenario controls.
  bool ScenarioFrameVisible = false;
  std::vector<std::string> ScenarioPeriodList;
  int ScenarioPeriodIndex = -1;  // -1 = nothing chosen
  std::string ScenarioMinutesText, ScenarioSecondsText;
  BySide<std::string> ScenarioPointsText;
  BySide<ColoredLabel> ScenarioPointsLabel;
  std::vector<std::string> ScenarioSituationList;
  int ScenarioSituationIndex = -1;
  // Hides the window; the window installs it. Tests may leave it empty.
  std::function<void()> Hide;
  bool Hidden = false;  // the window was hidden by Play or Cancel since it was last shown
};

// Loading, once per run: both sides' folders at the open league, labels in red and white, and the
// calendar opened in the league's season (SeasonCalendarPage).
void Load(Program& p, TeamChoice& c);
// Activation, every time the window is shown: the scenario controls, the caption, both coaches the
// user and both lists read again from the open league. The teams chosen at the last use stay chosen,
// and the calendar stays on the page the user left it.
void Activate(Program& p, TeamChoice& c);
// Sets a side's folder; a path that differs from the list's runs the folder change.
void SetTeamDir(Program& p, TeamChoice& c, Side side, const std::string& folder);
// The folder change: the side loses its team and its list shows the in-use teams of the folder's team
// file (none when the folder has no team file).
void ChangeFolder(Program& p, TeamChoice& c, Side side);
// The in-use team numbers of `teams` (indexed by team number) in name order: the full 20-character
// names compared character code by character code, by an exchange sort.
std::vector<int> TeamsByName(const std::vector<TeamRecord>& teams);
// The league's season year, as the auto-play calendar takes it: that of the lowest-numbered team in use
// whose season year is above 1900, else the schedule's.
int LeagueSeasonYear(const Program& p);
// The calendar's first page, in the league's season, which runs from July of its season year to June of
// the next: a calendar that shows another month (or, its month not known, a year outside the season's
// two) turns to the month of the game date chosen, or to October, where a season begins, in the season.
void SeasonCalendarPage(const Program& p, TeamChoice& c);
// A click on the calendar: the game date and its season month order (September 1 .. August 12).
void ClickDate(Program& p, TeamChoice& c, int year, int month, int day);
// The checks of the scenario texts, run on every change of their text.
void MinutesChanged(const Program& p, TeamChoice& c);
void SecondsChanged(const Program& p, TeamChoice& c);
void PointsChanged(TeamChoice& c, Side side);
// Cancel: no game; the open league's settings and teams are read again and the window hides.
void Cancel(Program& p, TeamChoice& c);

// A click on entry `listIndex` (0-based; -1 = none) of a side's list: the team is loaded from the
// list's folder into the side's slot and its caption, colours and roster summary are shown.
void PickTeam(Program& p, TeamChoice& c, Side side, int listIndex);
// A side's caption: the season year and the team name, with the won-lost record in a league game.
std::string TeamCaption(const Program& p, int team);
// The roster summary of the team in a side's slot: a header and one line per regular player, by
// minutes per game from 55 down to 5.
std::vector<std::string> RosterSummary(const Program& p, Side side);

}  // namespace ZQGameTeams2008
