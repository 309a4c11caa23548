// The defense window's strategy settings of one game side: the items its lists offer, with the code each
// item stores, the quick-foul list, and its Ok.
#pragma once

#include <string>
#include <vector>

#include "program/side.h"
#include "program/team_slot.h"

struct Program;

namespace ZQDEFENSE {

// A list item and the value choosing it stores.
struct ListItem {
  std::string Text;
  int Code = 0;
  bool operator==(const ListItem&) const = default;
};

// "Man", and the three zones when the league allows zone defense (codes 0..3).
std::vector<ListItem> TypeItems(const Program& p);
// "Very Slow" .. "Very Fast" (0..4); "Quick Shot" (5) in the last period with 2:00 or less left; "Last
// Shot" (6) when the period's time left is at most the shot clock's length and the shot clock is at
// least the time left. Each late item keeps its code whatever row it stands in.
std::vector<ListItem> PaceItems(const Program& p);
// The row of `code` in `items`, -1 when it is not offered.
int RowOf(const std::vector<ListItem>& items, int code);

// The lists whose choice is stored at once into the edited side's setting.
enum class StrategyList { Type, Pressure, Help, CrashBoardsDefense, CrashBoardsOffense, Pace, InsideOffense };
// The items a list offers as the game stands now.
std::vector<ListItem> Items(const Program& p, StrategyList list);
// The stored value of the list's setting of the side in team slot `slot`, and the choice of the item
// with `code`; a slot that holds no game side has none (0, nothing stored).
int StoredCode(const Program& p, TeamSlot slot, StrategyList list);
void StoreChoice(Program& p, TeamSlot slot, StrategyList list, int code);

// "None", "Any Shooter", "Poor Shooter" and the poorest free-throw shooter on court of the opposing
// side among those with more than 9 attempts, named with his ratio ("Smith .612"); " 1.000" without one.
std::vector<std::string> QuickFoulItems(const Program& p, Side side);

// The window's caption: the edited side's team name and " Strategy".
std::string Caption(const Program& p, Side side);

// The check boxes and the quick-foul choice that Ok reads (1 ticked, 0 not).
struct SpecialChoices {
  int QuickFoul = 0;  // position in the quick-foul list
  int StealFoul = 0, NoFouls = 0, LastShot = 0, QuickShot = 0;
  int TimeoutAfterOppPossession = 0, TimeoutAfterScore = 0;
  int AutoSubTired = 0, AutoSubFoulTrouble = 0, UseRotationGrid = 0;
  int ComputerMatchups = 0;
  bool operator==(const SpecialChoices&) const = default;
};
// What the window shows at its opening: the side's stored choices and its team's computer matchups.
SpecialChoices CurrentChoices(const Program& p, Side side);

// The text of the message Ok shows when an opposing court slot has no defender.
inline constexpr const char* kUnguardedSlotMessage =
    "Each position must be defended..check the Defensive Matchups Grid";

// Ok: refuses (the message, nothing written, false; the window beeps) matchups that leave an opposing court
// slot unguarded; otherwise stores the computer matchups of the side's team, the check boxes and the quick
// foul for the side and, unless in fast mode, takes the confirmed copies of both sides' coverage,
// double teams and help. True when the window may close.
bool Ok(Program& p, Side side, const SpecialChoices& choices);

}  // namespace ZQDEFENSE
