// The injury status editor: one player's suspension and injury return date, set by hand in the record
// of the loaded team (nothing is written to a file here).
#pragma once

#include <string>
#include <vector>

struct Program;
struct PlayerRecord;

namespace ZqEditInjuryStatus {

// The lists' entries: "No Injury", then the months (season order) or the days 1..31.
std::vector<std::string> ReturnMonthEntries(const Program& p);
std::vector<std::string> ReturnDayEntries();

// What the window shows when it comes up. A stored month or day outside its list selects nothing (-1).
struct View {
  std::string Caption;         // "Edit Injury Status For " + first and last name
  std::string SuspensionText;  // the games of suspension, digits
  int ReturnMonth = 0;         // entry of ReturnMonthList
  int ReturnDay = 0;           // entry of ReturnDayList
};
View Activate(const PlayerRecord& player);

// "Ok": the suspension (the text's leading number, when 0..99, rounded halves to even; otherwise kept),
// the return month and day (entry indexes; -1 = none chosen, read as "No Injury"), the day limited to
// the month's length (29 in February); "No Injury" in either list clears the injury with its kind.
void Ok(PlayerRecord& player, const std::string& suspensionText, int monthEntry, int dayEntry);

}  // namespace ZqEditInjuryStatus
