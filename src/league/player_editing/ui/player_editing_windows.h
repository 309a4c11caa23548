// The openers of the player-editing windows, for the roster screen, the transactions window and the
// main menu. Each window is made the first time, as a child of the owner's main window, and kept: its
// commands only hide it, so that what it keeps between showings (the player editor's statistic-editing
// switch, the real team statistics' type) lives on. Each Show shows its window modally over `owner`.
#pragma once

#include "program/team_slot.h"

class QWidget;
struct Program;

namespace ui {

class ZQEDITRATINGS;
class ZQEDITROSTER;
class ZQEDITSTATS;
class ZQPOSITIONS;
class ZQREALTEAM;
class ZqModifyPlayer;
class ZqMoveMultiplePlayers;

// The kept windows, set up for their next showing (made when there is none yet).
ZQPOSITIONS& PositionsEditor(Program& p, QWidget* owner, TeamSlot slot);
ZQEDITROSTER& RosterInformationGrid(Program& p, QWidget* owner, TeamSlot slot);
ZQEDITSTATS& StatisticsGrid(Program& p, QWidget* owner, TeamSlot slot, int line);
ZQEDITRATINGS& RatingsGrid(Program& p, QWidget* owner, TeamSlot slot);
ZQREALTEAM& RealTeamStats(Program& p, QWidget* owner);
// The player at `place` of team slot `slot`, of the team the roster screen left current.
ZqModifyPlayer& PlayerEditor(Program& p, QWidget* owner, TeamSlot slot, int place);
// The players of team slot `slot` (the team the roster screen left current) in the roster screen's order.
ZqMoveMultiplePlayers& MoveMultiplePlayers(Program& p, QWidget* owner, TeamSlot slot);

// "Real Life Positions", "General Player Information", "Player Statistics" (line 1, the real one),
// "Player Ratings", "Real Team Stats", "Modify Player" and "Release/Delete Multiple Players".
void ShowPositionsEditor(Program& p, QWidget* owner, TeamSlot slot);
void ShowRosterInformationGrid(Program& p, QWidget* owner, TeamSlot slot);
void ShowStatisticsGrid(Program& p, QWidget* owner, TeamSlot slot, int line = 1);
void ShowRatingsGrid(Program& p, QWidget* owner, TeamSlot slot);
void ShowRealTeamStats(Program& p, QWidget* owner);
void ShowPlayerEditor(Program& p, QWidget* owner, TeamSlot slot, int place);
void ShowMoveMultiplePlayers(Program& p, QWidget* owner, TeamSlot slot);

}  // namespace ui
