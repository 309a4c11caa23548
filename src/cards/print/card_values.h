// What both card layouts print of a player and his team: the players picked in the window, the photo
// that may be drawn, the texts of the values and the fixed sizes of the picture holder.
#pragma once

#include <string>
#include <vector>

#include "program/team_slot.h"

struct PlayerRecord;
struct Program;
struct StatLine;
struct TeamRecord;

namespace ZQPrintPlayerCards {

inline constexpr int kMaxCards = 100;
// The window's picture holder, which stretches every picture it takes to its own size.
inline constexpr double kHolderWidth = 1125;
inline constexpr double kHolderHeight = 1230;

// The roster places (of the slot shown) of the player list's selected rows, in list order: row r
// stands for RosterOrder[r + 1]. Rows past RosterRowCount and places outside the slot are left out; at
// most kMaxCards.
std::vector<int> SelectedPlaces(const Program& p, const std::vector<bool>& selected);
const PlayerRecord& CardPlayer(const Program& p, TeamSlot slot, int place);
// Team `team`; a blank team when the number is outside the table.
const TeamRecord& CardTeam(const Program& p, int team);
// Statistics line `line` (1 real, 2 replay, 3 the last game) of the player's overall statistics; another
// line number reads line 1.
const StatLine& CardStats(const PlayerRecord& r, int line);

// The trimmed first name, one blank and the trimmed last name.
std::string CardName(const PlayerRecord& r);
// PositionAbbrev of a position code; nothing for 0 or a code outside 1..5.
std::string PositionText(const Program& p, int code);
// The player's photo in the photo folder when it can be used: a bare file name of a file there of more
// than 50 bytes, found without regard to case. Empty otherwise. Nothing is created or changed.
std::string UsablePhoto(const Program& p, const PlayerRecord& r);

// A count right-aligned in four characters, a longer number keeping its last four: "  82", "2345".
std::string CountText(int n);
// made / attempted as "#.000" (".456", "1.000"); .000 when attempted is below 1.
std::string RatioText(int made, int attempted);
// points / games as "#0.0" right-aligned in four characters (" 8.5", "21.3"); 0.0 when games is below 1.
std::string AverageText(int points, int games);
// The number as digits; "10+" when `capped` and it is above 10.
std::string RatingText(int n, bool capped);

}  // namespace ZQPrintPlayerCards
