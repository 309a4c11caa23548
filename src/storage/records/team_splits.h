// The split records of a team (TeamRecord::SplitRecords): which won-lost pair counts which games. The
// booking of a finished game raises them and the standings report prints them.
#pragma once

inline constexpr int kOvertimeSplit = 1;        // games past the regulation periods
inline constexpr int kVs500PlusSplit = 2;       // against a team at or above .500 before the game
inline constexpr int kVs500MinusSplit = 3;      // against a team below .500 before the game
inline constexpr int kCloseSplit = 4;           // decided by 3 points or fewer
inline constexpr int kWideSplit = 5;            // decided by 10 points or more
inline constexpr int kLeadingAtHalfSplit = 6;   // leading at half time
inline constexpr int kTrailingAtHalfSplit = 7;  // trailing at half time
inline constexpr int k100Split = 8;             // scoring 100 points or more
inline constexpr int kOpp100Split = 9;          // the opponent scoring 100 points or more
