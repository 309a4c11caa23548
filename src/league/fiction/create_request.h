// The create fictional players window's logic: its list entries, what each opening sets before the
// window shows, what the window fixes at every showing, the create button's caption, and the checks
// that turn the user's choices into the request of p.fiction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Program;

namespace ZqCreateFictionalPlayer {

// Who opened the window. From the main window the players are spread over the league; from the team
// window (the roster screen) they join its team; from the maker's data tools the window stays open
// after each creation for another request.
enum class Opening { MainWindow, TeamWindow, MakersTools };

inline constexpr int kFirstListYear = 1920;
inline constexpr int kLastListYear = 2050;
// A team's season year fixes the year list when it lies within these years.
inline constexpr int kFirstTeamYear = 1920;
inline constexpr int kLastTeamYear = 2100;
inline constexpr int kMaxQuantity = 5000;

inline constexpr const char* kRefusalTitle = "Invalid Choice!";

// The entries of the lists, in list order.
std::vector<std::string> LimitEntries();     // MaxAssignList: "None", "1".."30"
std::vector<std::string> YearEntries();      // TeamYearList: "1920".."2050"
std::vector<std::string> QualityEntries();   // QualityPlayerList
std::vector<std::string> PositionEntries();  // PositionPlayerList: "Mixed Positions", "PG".."C"
std::vector<std::string> QuantityEntries();  // QuantityPlayerList: "1".."99", "100".."5000" by 100

// The main window's command before it opens the window: the counts of the run start at 0 and the
// players go to the league (CurrentTeam 999).
void OpenFromMainWindow(Program& p);
// The team window's command before it opens the window on team `team`: OpenRosterSlots counts the
// empty roster places 1..30 of the team, and the counts of the run start at 0.
void OpenFromTeamWindow(Program& p, int team);

// What every showing of the window sets.
struct ActivationView {
  int fixedYear = 0;            // the season year the year list shows, disabled; 0: the list is free
  bool singleQuantity = false;  // the team window: the quantity list selects "1"; no limit to choose
};

// The team worked on, `team`, when a league team (1..998) whose season year lies within 1920..2100,
// fixes the year: FictionYear becomes it.
ActivationView Activate(Program& p, Opening opening, int team);

// The create button's caption after position `position` (list position, 0 mixed, 1..5 PG..C) is chosen;
// `singleQuantity`: the quantity list has its first entry, "1", selected. Empty for no position.
std::string CreateCaption(int position, bool singleQuantity);

// A typed quantity whose number is below 0 empties the box.
bool EmptiesQuantity(std::string_view typed);

// The choices of the window: list positions (-1 none selected) and the quantity box's text.
struct Choices {
  int limit = 0;
  int year = 0;
  int quality = -1;
  int position = -1;
  std::string quantity;
};

// The quantity the text asks for: its leading number rounded to a whole number, halves to the even
// one; 0 for a text that starts with no number. Numbers past any quantity's reach come back as
// kMaxQuantity + 1.
int QuantityOf(std::string_view text);

// Checks the choices in order (position, quality, quantity, the empty roster places of `team`, the team
// worked on, unless it is the free agents). A refusal returns its message, to be shown with
// kRefusalTitle, and changes nothing; otherwise the request is stored in p.fiction and the result is
// empty.
std::string StoreRequest(Program& p, const Choices& choices, int team);

}  // namespace ZqCreateFictionalPlayer
