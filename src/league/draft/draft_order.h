// The draft order window's logic: which team holds each pick of each round, the number of rounds and
// the style (Loop snakes the order from round to round, Standard repeats it), a random order, clearing
// the open picks and taking back a pick that was made.
#pragma once

#include <string>
#include <vector>

struct Program;
struct PlayerRecord;

namespace ZQDRAFTORDER {

struct DraftOrder {
  std::vector<int> OrderTeams;  // the league's teams by name; the picks of a round are 1..their count
  int EnteringTeam = 0;         // the team a click on an open pick enters, 0 = none chosen
};

// Reads the draft files and lists the league's teams by name.
void Activate(Program& p, DraftOrder& order);

// The rounds the grid shows: the rounds setting, at most 15.
int RoundsShown(const Program& p);

// The grid's texts, rows 0..team count by columns 0..rounds: "Pick n" and "Round n" headings, the
// holding team's name, or for a made pick the team's abbreviation, " - ", the player's short name and
// his position in brackets.
std::vector<std::vector<std::string>> GridTexts(const Program& p, const DraftOrder& order);

// The list entries: the teams' names and the rounds "1".."15".
std::vector<std::string> TeamEntries(const Program& p, const DraftOrder& order);

// Enters `team` at `pick` of every round 2..rounds that has no player yet: the mirrored pick in the
// even rounds of a Loop draft, the same pick otherwise.
void FillEveryRound(Program& p, const DraftOrder& order, int team, int pick);

// A click on the cell of pick `row` (1..team count) and round `col` (1..rounds); a heading does nothing.
// An open pick takes EnteringTeam (asking "Fill this selection for every round?" in round 1); a made
// pick asks "Cancel This Selection?" and on Yes is taken back: the player's team, loaded in slot 1,
// loses him from its roster and is saved, and his record is written as a free agent's, team and player
// together; the pick reopens (its team stays).
void ClickCell(Program& p, DraftOrder& order, int row, int col);

// "&Random Draft Order": refused with "The draft has already begun!" when a pick of the rounds shown
// was made; after "Create random draft order?" every round 1..15 gets each team once, drawn for round 1.
void RandomDraftOrder(Program& p, DraftOrder& order);

// "&Clear Draft Grid": after "Clear all undrafted positions?" every open pick of the rounds shown loses
// its team; the draft files are saved and read again.
void ClearDraftGrid(Program& p, const DraftOrder& order);

// The player-file record `id` (an empty record when the file does not hold it).
PlayerRecord FiledPlayer(const Program& p, int id);

}  // namespace ZQDRAFTORDER
