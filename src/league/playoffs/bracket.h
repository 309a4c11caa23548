// The bracket tree of the playoff window and the tools that change a bracket's seeds and series: the
// rounds and the path of a series' winner, the seed texts, the home court of each game, the seed lists,
// "Clear Seedings", "Set Pairings", the series lengths, re-seeding, the swap of home court in a final
// and "Clear Playoffs". The bracket worked on is the current one, p.sideFiles.PlayoffGame (1 to 5).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

struct Program;
struct PlayoffRecord;

namespace ZqPlayoffs2011 {

inline constexpr int kFinalsBracket = 5;

// Round 1 to 4 of series 1 to 15 (1..8, 9..12, 13..14, 15); 0 outside.
int RoundOfSeries(int series);
// The series whose games must all be decided before `series` may be played: 0..0 for round 1,
// 1..8 for round 2, 9..12 for round 3 and 1..14 for the final.
struct SeriesRange {
  int first = 0;
  int last = -1;
};
SeriesRange PreviousRoundSeries(int series);

// The overall seed (1 to 16) of seed slot 1 to 16: 1, 4, 5, 8, 9, 12, 13, 16, 2, 3, ...
int OverallSeed(int slot);
// The seed slot that holds overall seed 1 to 16 (the reverse of OverallSeed).
int SlotOfOverallSeed(int seed);

// Wins that decide series of round `round` (SeriesLength, also called WinsNeeded); 1 when outside 1..4.
int WinsNeeded(const PlayoffRecord& r, int round);
// Games 1 .. 2 x WinsNeeded - 1 of a series of round `round` that have a date in the record.
int DatedGames(const PlayoffRecord& r, int round);
// Whether game g of a series whose rounds need `wins` wins is played at the road team's court (best
// of 3: game 2; best of 5: 3 and 4; best of 7: 3, 4 and 6).
bool RoadTeamHostsGame(int wins, int game);

// A team number of the record that may index the team table: 1 to 720 and in use.
bool IsLeagueTeam(const Program& p, int team);
// The team's trimmed name, "" for a number that is not a league team.
std::string TeamName(const Program& p, int team);

// Whether any series 1 to 15 of bracket b has a game won.
bool BracketStarted(const PlayoffRecord& r, int b);
// Whether any series of round `round` of bracket b has a game won.
bool RoundStarted(const PlayoffRecord& r, int b, int round);

// The league's teams in use whose trimmed name is longer than one character, in name order by exact
// character codes (the exchange sort of the window's activation).
struct SortedTeamList {
  std::vector<int> Teams;
  std::vector<std::string> Names;  // as stored, blank-padded
};
SortedTeamList BuildSortedTeams(const Program& p);

// Seed list k chose `team` (0 = the blank entry). Gives false when the choice is refused (message
// shown): in the finals bracket, or before the slot above it in the half is filled. Otherwise the slot
// is stored and the record saved.
bool ChooseSeed(Program& p, int slot, int team);

// "Clear Seedings": refused once the current bracket has a game won; asks "Clear all seedings?"; on Yes
// the seeds of all five brackets are emptied, the record saved and loaded again. Gives whether it cleared.
bool ClearSeedings(Program& p);

// The lowest-numbered team in use (trimmed name) seeded twice in brackets 1 to 4, "" when none.
std::string DuplicateSeed(const Program& p);

// Builds the current bracket's series from its seeds (the pairing table of each half, read for as many
// of the half's first slots as the half holds seeded teams, so that a gap leaves its last team out).
// Refuses with a message once the bracket has a game won and on a duplicate seed; does nothing until both
// halves' first seeds are filled. Does not save. Gives whether the series were built.
bool SetPairings(Program& p);

// "Set Pairings": refused in the finals bracket; SetPairings, `drawn` (the window draws the bracket as
// built), then the record saved and loaded again.
bool PairingsCommand(Program& p, const std::function<void()>& drawn = {});

// A series-length choice (1 to 4 wins) for round 1 to 4: refused with a message once the round has
// started. Gives whether it was stored (and saved).
bool SetSeriesLength(Program& p, int round, int wins);

// The re-seed check box: stores 0 or 1 and saves.
void SetReSeed(Program& p, bool on);

// "Swap Home Court Advantage": toggles FinalHomeSwap, exchanges the final's teams and saves.
void SwapFinalHomeCourt(Program& p);

// "Clear Playoffs": after the question, every series of all brackets is emptied (seeds, series lengths,
// re-seeding and the current bracket kept), the record saved and loaded again, and the results file
// rewritten without the rows marked "P" as playoff results. Gives whether it cleared.
bool ClearPlayoffs(Program& p);

// Chooses bracket 1 to 5 as the current one; the record is saved and loaded again.
void ChooseBracket(Program& p, int bracket);

}  // namespace ZqPlayoffs2011
