// The maker's new-season tools for players who played for several teams: "Base 82 STATS" rescales the
// real season to 82 games and builds each combined record's (team 999) real line as the sum of his team
// lines; "COMBO PLAYER RATINGS" gives each combined record the minute-weighted ratings of his team
// entries.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct PlayerRecord;
struct StatLine;
struct Program;

namespace ZqMakersToolForm {

inline constexpr int kSeasonGames = 82;
// The team number of a player's combined record.
inline constexpr int kCombinedTeam = 999;

// The counts of a real line times `factor`, each the whole part of (value x factor + 0.5) within its
// field; games and games started at most 82; game-MVP awards unchanged.
void ScaleRealLine(StatLine& line, double factor);
// Adds the counts of `from` to `to` (game-MVP awards and the team text untouched).
void AddRealLine(StatLine& to, const StatLine& from);
// A team's real record of `wins` and `losses` over 82 games: the losses scaled and rounded, the wins the
// rest. `wins` + `losses` must be above 0.
std::pair<int, int> RealRecordOf82(int wins, int losses);

// "Base 82 STATS": refuses once team 1 has played ("Already Done!") and, naming it, a team in use or one
// that has players with no real games; asks "Base 82 Tool?"; scales every league player's real line by
// 82 over the most real games of his teams, builds the combined lines, then loads each team in use,
// scales its real record and saves it (the loader resets the salaries), all under the league journal;
// tells "DONE 82 CREATE COMBOS + RESET SALARY!". Returns whether it ran.
bool Base82StatsCommand_Click(Program& p);

// A correction of a combined record's name: a record whose first name (`matchFull` false) or full name
// ("First Last", `matchFull` true) equals `match` takes the non-empty replacements.
struct NameCorrection {
  bool matchFull = false;
  std::string match, first, last;
};
// The corrections the ratings tool applies to combined records before it matches them; none yet.
const std::vector<NameCorrection>& ComboNameCorrections();
void CorrectComboName(PlayerRecord& r, const std::vector<NameCorrection>& corrections);

// "COMBO PLAYER RATINGS": each combined record takes the minute-weighted averages of his team entries'
// ratings (same first name, last name and age; teams 1..720) and the derived-defence marker 99. A record
// without entries asks "Missing:<first><last>": No ends the run, Yes leaves it as it is and goes on;
// one whose entries have no minutes is left as it is. The records rated are written under the league
// journal and "DONE!" told when the run went to its end, `pointerBack` called just before (the busy
// pointer returns). Returns the records rated, -1 when stopped.
int ComboPlayerRatingsCommand_Click(Program& p,
                                    const std::vector<NameCorrection>& corrections = ComboNameCorrections(),
                                    const std::function<void()>& pointerBack = {});

}  // namespace ZqMakersToolForm
